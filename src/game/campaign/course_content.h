#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/campaign/kinds.h"
#include "game/numbered.h"

// A course runs to the right. Its x counts from the left edge of the opening screen, and its y is
// the screen's.

namespace game::campaign {

inline constexpr int kBase = 1;
inline constexpr int kMetro = 2;
inline constexpr int kSpace = 3;

inline constexpr double kContentWidth = 480;
inline constexpr Size kTileSize{576, 320};

// Each level has as many parts as its world's number.
struct CourseKey {
  bool operator==(const CourseKey&) const = default;
  // The base does not look at the part.
  CourseKey Normalized() const { return {world, level, world == kBase ? 1 : part}; }
  // The second part of a metro level starts inside, a tile further on.
  double HeadStart() const { return world == kMetro && part == 2 ? kTileSize.x : 0; }

  int world = kBase;
  int level = 1;
  int part = 1;
};

struct Placement {
  Kind kind;
  std::string id;  // Of the numbered copy, or of the prefab.
  Point position;
};

struct Message {
  std::string id;
  std::string_view text;
  Point position;
};

// Touching the button in time lets the bomb blow up `explode`.
struct BombLink {
  std::string button;
  std::string bomb;
  std::string explode;
};

struct CourseContent {
  int Count(const Kind& kind) const {
    return static_cast<int>(std::ranges::count(placements, kind, &Placement::kind));
  }

  std::vector<Placement> placements;
  std::vector<Message> messages;
  std::vector<Point> digits;  // Where the codebreaker's digits stand, the smallest first.
  std::vector<BombLink> bomb;
  std::optional<Point> station;

  std::string_view challenge;            // The scene that a win leads to.
  std::optional<std::string> runToItem;  // What the alien walks to. A boss has none.
  double endGameMetters = 99999;         // The end run begins when this x comes on screen.
};

// A long course can be drawn on a canvas in rows, each of which carries on the one above.
constexpr Point ToCoursePosition(Point canvas) {
  constexpr Size kRow{8064, 320};
  while (canvas.y > kRow.y) canvas += {kRow.x, -kRow.y};
  return canvas;
}

inline std::string MessageId(int number) { return Numbered("msg", number); }
inline std::string DigitId(int number) { return Numbered("codebreakerNumber", number); }

inline constexpr int kMessageCount = 5;

}  // namespace game::campaign
