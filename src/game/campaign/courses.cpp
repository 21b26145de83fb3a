/*
 * Finds the layout function for a course key and runs it on a fresh Layout to get the course's
 * content. Nothing is kept between calls, so numbering a codebreaker lays out each earlier course
 * again.
 */
#include "game/campaign/courses.h"

#include "game/campaign/courses/levels.h"
#include "game/challenges.h"

namespace game::campaign {
namespace {

constexpr const Level* kLevels[kSpace][kLevelCount] = {
    {&kBase1, &kBase2, &kBase3, &kBase4, &kBase5, &kBase6, &kBase7, &kBase8, &kBase9},
    {&kMetro1, &kMetro2, &kMetro3, &kMetro4, &kMetro5, &kMetro6, &kMetro7, &kMetro8, &kMetro9},
    {&kSpace1, &kSpace2, &kSpace3, &kSpace4, &kSpace5, &kSpace6, &kSpace7, &kSpace8, &kSpace9},
};

bool Exists(CourseKey key) {
  // World needs no lower bound of its own: one below 1 leaves no part that fits.
  return key.world <= kSpace && key.level >= 1 && key.level <= kLevelCount && key.part >= 1 &&
         key.part <= key.world;
}

}  // namespace

std::vector<CourseKey> AllCourses() {
  std::vector<CourseKey> keys;
  for (int world = kBase; world <= kSpace; ++world) {
    for (int level = 1; level <= kLevelCount; ++level) {
      for (int part = 1; part <= world; ++part) keys.push_back({world, level, part});
    }
  }
  return keys;
}

CourseContent ContentOf(CourseKey key) {
  key = key.Normalized();
  if (!Exists(key)) return {};
  Layout layout(key);
  kLevels[key.world - 1][key.level - 1]->at(key.part - 1)(layout);
  return layout.Content();
}

// Base level 4 gets 1, and base level 7, the next to end at a codebreaker, gets 2.
int CodebreakerLevel(CourseKey key) {
  int level = 1;
  for (const CourseKey earlier : AllCourses()) {
    if (earlier == key.Normalized()) break;
    level += ContentOf(earlier).Count(kCodeBreaker);
  }
  return level;
}

}  // namespace game::campaign
