/*
 * Decides where the player goes after a course, and lists the challenge of each course by world
 * and level. A win leads to the intro of the course's challenge; a loss, or a course without a
 * known challenge, leads back to the course card.
 */
#include "game/campaign/hand_over.h"

#include "game/campaign/courses.h"
#include "game/challenges.h"
#include "game/numbered.h"
#include "game/routes.h"

namespace game::campaign {

void LeaveCourse(const SceneContext& context, bool win) {
  const CourseKey key = ChosenCourse(context.global);
  const CourseContent content = ContentOf(key);
  const Challenge* challenge = FindChallenge(content.challenge);
  if (!win || !challenge) {
    context.nerth.Scene.Load(ToCourseCard());
    return;
  }
  context.global.world = challenge->world;
  // The key was copied before the world changed, so the level still derives from the course just
  // played.
  if (content.Count(kCodeBreaker) > 0) context.global.level = CodebreakerLevel(key);
  context.nerth.Scene.Load(ToIntroOf(challenge->scene));
}

nerth::Value ChallengesByLevel() {
  nerth::Value info;
  for (const CourseKey key : AllCourses()) {
    info[Numbered("world", key.world)][Numbered("level", key.level)].push_back(
        ContentOf(key).challenge);
  }
  return info;
}

}  // namespace game::campaign
