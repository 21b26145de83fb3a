#pragma once

#include "game/campaign/course_content.h"
#include "game/scene.h"

namespace game::campaign {

// The tiles behind a course: a ring of six that goes round for ever, and some that are seen once.
class Backdrop {
 public:
  explicit Backdrop(nerth::NerthAPI& nerth) : nerth_(nerth) {}

  static void CreateTiles(nerth::NerthAPI& nerth);
  static nerth::Ids TilesOf(CourseKey key);

  void Lay(CourseKey key);
  // Moves the tiles that have left the screen to the far end of the ring.
  void Recycle();

 private:
  void LayTiles(std::string_view stem, int count, int firstSlot);
  void LayTransition(double ringEnd);

  nerth::NerthAPI& nerth_;
  struct {
    nerth::Ids background;  // The ring.
    bool isMetro = false;
    int totalImagesPass = 2;  // Recycled tiles, counted toward the metro's next station.
  } var;
};

// The base's first levels teach the game, in a room of their own.
constexpr bool IsTutorial(CourseKey key) {
  return key.world == kBase && key.level >= 1 && key.level <= 3;
}

inline bool HasMetroEntrance(CourseKey key) { return key.world == kMetro && key.HeadStart() == 0; }

}  // namespace game::campaign
