#pragma once

#include "game/campaign/course_content.h"
#include "game/scene.h"

// Where the courses lead.

namespace game::campaign {

inline CourseKey ChosenCourse(const Global& global) {
  return {global.world, global.level, global.part};
}

inline nerth::SceneLoadRequest ToCourseCard() { return {.scene = "pre-gameplay", .fade = true}; }

// A lost course is offered again. A won one goes on to its challenge, which becomes the shared
// world, so that winning it unlocks a level of that challenge.
void LeaveCourse(const SceneContext& context, bool win);

// Under "world<w>" and then "level<l>", the challenge scene that each part leads to.
nerth::Value ChallengesByLevel();

}  // namespace game::campaign
