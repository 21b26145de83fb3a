#pragma once

#include <gtest/gtest.h>

#include "game/campaign/catalogue.h"
#include "game/campaign/course_content.h"
#include "play.h"

namespace game::campaign {

class CoursePlay : public Play {
 public:
  using Play::Play;

  void Choose(CourseKey key) {
    global.world = key.world;
    global.level = key.level;
    global.part = key.part;
  }

  void Begin(CourseKey key) {
    Choose(key);
    ASSERT_TRUE(nerth.Scene.Load("gameplay"));
  }

  // Runs until the course hands over, and gives the scene that follows. For speed, it looks for
  // placeholders only about once a screen.
  std::string FlyOut(int frames) {
    constexpr int kStride = 50;
    for (; frames > 0 && CurrentScene() == "gameplay"; frames -= kStride) {
      device.RunUntil([this] { return CurrentScene() != "gameplay"; },
                      kStride * 1000.0 / kFramesPerSecond);
      Frames(1);
    }
    return CurrentScene();
  }
};

}  // namespace game::campaign
