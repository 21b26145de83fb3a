#pragma once

#include <initializer_list>
#include <string_view>

#include "game/campaign/course_content.h"

namespace game::campaign {

inline constexpr double kFloorY = 288;
inline constexpr double kRailsY = 306;
// A train has rushed this far from its place when it passes a ship that has not steered sideways.
inline constexpr double kTrainRush = 315;

enum class Side { kHigh, kLow };
using enum Side;

// The figures from which a course is composed. Positions are centres, and a bare number is an x.
// Numbered copies and bomb links are given out in the order of the calls.
class Layout {
 public:
  using Kinds = std::initializer_list<Kind>;

  explicit Layout(CourseKey key) : key_(key) {}

  // Single things. A wreck stands on the rails.
  void OnFloor(const Kind& kind, double x);
  void FromCeiling(const Kind& kind, double x);
  void Floating(const Kind& kind, Point position);

  // Piled up from the floor, the lowest first.
  void Stack(double x, Kinds kinds);
  // Shoulder to shoulder, the first at `x`.
  void FloorRow(double x, Kinds kinds);
  void CeilingRow(double x, Kinds kinds);
  // One from the ceiling over one on the floor.
  void Gate(double x, const Kind& above, const Kind& below);
  // Two that float, with `gap` between their pictures.
  void Gate(Point middle, double gap, const Kind& above, const Kind& below);
  // A row from the ceiling over a row on the floor, both centred on `x`.
  void Corridor(double x, Kinds above, Kinds below);
  // High and low in turn: from the ceiling, on the floor, or floating across that half of the lane.
  void Slalom(double x, double spacing, Side first, Kinds kinds);
  // Floating at even steps from one point to the other: a belt, a slope or a column.
  void Line(Point from, Point to, Kinds kinds);
  // Floating above and below the way from one point to the other in turn, leaving `gap` free.
  void Channel(Point from, Point to, double gap, Kinds kinds);

  void Coin(Point position) { Floating(kCoin, position); }
  void CoinTrail(Point from, Point to, int count) { CoinArc(from, to, 0, count); }
  // Its middle is `rise` higher than a straight trail's.
  void CoinArc(Point from, Point to, double rise, int count);
  void Shield(Point position) { Floating(kItemShield, position); }

  // A button on the floor, and the wall that it blows up.
  void Bomb(double buttonX, const Kind& wall, double wallX);
  // A floating button, and the rock that it blows up.
  void SpaceBomb(Point button, double rockX);
  // `x` is where it passes the ship. It needs the floor free from x - 195 to x + 535.
  void Train(double x) { OnFloor(kTrain, x + kTrainRush); }
  void LampPost(double x) { Across(kPoste, x); }

  void Say(int number, std::string_view text, Point position);
  // The next of the codebreaker's four digits.
  void Digit(Point position);
  // The end object or the boss, with the scenery that goes with it in this world.
  void EndAt(const Kind& kind, double distance);

  const CourseContent& Content() const { return content_; }

 private:
  std::string Place(const Kind& kind, Point position);
  std::string Across(const Kind& kind, double x);
  void AtSide(Side side, const Kind& kind, double x);
  void Row(Side side, double left, Kinds kinds);
  void Link(std::string button, std::string target);

  CourseKey key_;
  CourseContent content_;
};

}  // namespace game::campaign
