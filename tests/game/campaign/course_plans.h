#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "game/campaign/course_content.h"

namespace game::campaign {

// What a course is to hold, wherever its layout puts it.
struct CoursePlan {
  CourseKey key;
  Kind end;
  double distance;
  std::map<std::string_view, int> counts;  // By kind.
  std::vector<Kind> targets;               // Of its bombs, in order.
};

std::vector<CoursePlan> CoursePlans();

// A test of each course, named like "Metro_2_1" so that one course or level can be picked.
using EveryCourse = testing::TestWithParam<CoursePlan>;

inline std::string CourseName(const testing::TestParamInfo<CoursePlan>& info) {
  constexpr const char* kWorlds[] = {"Base", "Metro", "Space"};
  const CourseKey key = info.param.key;
  return fmt::format("{}_{}_{}", kWorlds[key.world - 1], key.level, key.part);
}

inline void PrintTo(const CoursePlan& plan, std::ostream* out) {
  *out << plan.key.world << '-' << plan.key.level << '-' << plan.key.part;
}

}  // namespace game::campaign
