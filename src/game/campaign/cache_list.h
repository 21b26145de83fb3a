#pragma once

#include "game/campaign/course_content.h"
#include "game/scene.h"

namespace game::campaign {

// What gets its pictures in a course, besides the pause panel and the lane's rails.
nerth::Ids CacheList(CourseKey key, int shipLifes);

}  // namespace game::campaign
