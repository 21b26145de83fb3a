#pragma once

#include <vector>

#include "game/campaign/course_content.h"

namespace game::campaign {

// In the campaign's order: by world, then level, then part.
std::vector<CourseKey> AllCourses();

// A key that names no course gets an empty one.
CourseContent ContentOf(CourseKey key);

// The n-th course that ends at the codebreaker shows the code of level n, and leads to that level.
int CodebreakerLevel(CourseKey key);

}  // namespace game::campaign
