/*
 * Works out where the things of a course stand and records them as its content. The figures reduce
 * to single placements, which all pass through Place, where ids are given out and positions become
 * course positions. Heights come from the picture sizes, and y grows downwards, so higher means a
 * smaller y. Bombs also record which button blows up which target, and the ending sets the
 * challenge and the distance at which the course is over.
 */
#include "game/campaign/layout.h"

#include "game/challenges.h"

namespace game::campaign {
namespace {

constexpr double kRowSpace = 6;
constexpr double kHighLane = 85;
constexpr double kLowLane = 225;

// Ties an end object to the challenge that follows it. EndAt looks it up by kind.
struct Ending {
  Kind kind;
  std::string_view challenge;
  double margin = 0;  // How far beyond the end distance it stands.
};

constexpr Ending kEndings[] = {
    {kMemoryFuses, "fuziveis"}, {kMachine, "pontos"},          {kCodeBreaker, "codebreaker"},
    {kDogStatic, "chefaoDog"},  {kNinjaStatic, "chefaoNinja"}, {kBigHead, "chefaoHead", 100},
};

constexpr double kDoorBeyondEnd = 105;
constexpr double kStationBeforeEnd = 250;
constexpr double kSignAboveEnd = 10;

// The centre's y: a picture 40 high on the floor at 288 gets 268.
double Standing(const Kind& kind) {
  return (kind.support == kRails ? kRailsY : kFloorY) - kind.PictureSize().y / 2;
}

double Width(Layout::Kinds row) {
  // It starts one space below zero because the loop adds a space for every kind, one more than
  // there are gaps. Widths 50 and 30 give 86.
  double width = -kRowSpace;
  for (const Kind& kind : row) width += kind.PictureSize().x + kRowSpace;
  return width;
}

// How far along its figure an item is, from 0 to 1.
double Share(int index, std::size_t count) {
  // Of three items the shares are 0, 0.5 and 1. A single one stays at the start, which also avoids
  // a division by zero.
  return count > 1 ? index / static_cast<double>(count - 1) : 0;
}

// Where a thing floats that leaves `gap` free about a point.
Point Beside(Point middle, double gap, Side side, const Kind& kind) {
  // Half the gap plus half the picture: a gap of 100 and a height of 40 put the centre 70 away,
  // and the near edge 50.
  const double distance = (gap + kind.PictureSize().y) / 2;
  return middle + Point{0, side == kHigh ? -distance : distance};
}

Side Opposite(Side side) { return side == kHigh ? kLow : kHigh; }

}  // namespace

void Layout::OnFloor(const Kind& kind, double x) { Place(kind, {x, Standing(kind)}); }

void Layout::FromCeiling(const Kind& kind, double x) { Place(kind, {x, kind.PictureSize().y / 2}); }

void Layout::Floating(const Kind& kind, Point position) { Place(kind, position); }

void Layout::Stack(double x, Kinds kinds) {
  double top = kFloorY;
  for (const Kind& kind : kinds) {
    const double height = kind.PictureSize().y;
    Place(kind, {x, top - height / 2});
    top -= height;
  }
}

// Row wants a left edge, so half the first kind's width is taken off to centre that kind on `x`.
// The list must not be empty.
void Layout::FloorRow(double x, Kinds kinds) { Row(kLow, x - Width({*kinds.begin()}) / 2, kinds); }

void Layout::CeilingRow(double x, Kinds kinds) {
  Row(kHigh, x - Width({*kinds.begin()}) / 2, kinds);
}

void Layout::Gate(double x, const Kind& above, const Kind& below) { Corridor(x, {above}, {below}); }

void Layout::Gate(Point middle, double gap, const Kind& above, const Kind& below) {
  // With both ends the same, the two share one middle. The first goes above it and the second
  // below.
  Channel(middle, middle, gap, {above, below});
}

void Layout::Corridor(double x, Kinds above, Kinds below) {
  Row(kHigh, x - Width(above) / 2, above);
  Row(kLow, x - Width(below) / 2, below);
}

void Layout::Slalom(double x, double spacing, Side first, Kinds kinds) {
  for (Side side = first; const Kind& kind : kinds) {
    // Energy needs no support but still goes right up to the ceiling or down to the floor.
    if (kind.support == kNone && kind != kEnergy) {
      Place(kind, {x, side == kHigh ? kHighLane : kLowLane});
    } else {
      AtSide(side, kind, x);
    }
    x += spacing;
    side = Opposite(side);
  }
}

void Layout::Line(Point from, Point to, Kinds kinds) {
  for (int index = 0; const Kind& kind : kinds) {
    Place(kind, from + (to - from) * Share(index++, kinds.size()));
  }
}

void Layout::Channel(Point from, Point to, double gap, Kinds kinds) {
  for (int index = 0; const Kind& kind : kinds) {
    const Point middle = from + (to - from) * Share(index, kinds.size());
    Place(kind, Beside(middle, gap, index++ % 2 == 0 ? kHigh : kLow, kind));
  }
}

void Layout::CoinArc(Point from, Point to, double rise, int count) {
  for (int index = 0; index < count; ++index) {
    const double share = Share(index, count);
    // The factor 4 * share * (1 - share) is 0 at both ends and 1 in the middle. With a rise of 40,
    // five coins are lifted by 0, 30, 40, 30 and 0.
    Coin(from + (to - from) * share - Point{0, 4 * rise * share * (1 - share)});
  }
}

void Layout::Bomb(double buttonX, const Kind& wall, double wallX) {
  Link(Place(kBotBomba, {buttonX, Standing(kBotBomba)}), Across(wall, wallX));
}

void Layout::SpaceBomb(Point button, double rockX) {
  Link(Place(kSpaceButton, button), Across(kGiantRock, rockX));
}

void Layout::Say(int number, std::string_view text, Point position) {
  content_.messages.push_back({MessageId(number), text, ToCoursePosition(position)});
}

// A head start moves the objects but not the texts, so these are placed that much earlier.
void Layout::Digit(Point position) {
  content_.digits.push_back(ToCoursePosition(position) - Point{key_.HeadStart(), 0});
}

void Layout::EndAt(const Kind& kind, double distance) {
  // The search result is used unchecked, so the kind must be one of kEndings.
  const Ending& ending = *std::ranges::find(kEndings, kind, &Ending::kind);
  // The margin moves the object but not the end of the course: at distance 1000, kBigHead stands
  // at 1100 and the course still ends at 1000.
  const Point position{distance + ending.margin, Standing(kind)};
  const std::string id = Place(kind, position);
  content_.challenge = ending.challenge;
  content_.endGameMetters = distance;
  // A boss leaves this unset.
  if (!FindChallenge(ending.challenge)->isBoss) content_.runToItem = id;

  if (key_.world == kBase && kind == kCodeBreaker) OnFloor(kDoor, position.x + kDoorBeyondEnd);
  if (key_.world != kSpace) return;
  content_.station = {position.x - kStationBeforeEnd, kTileSize.y / 2};
  if (kind == kCodeBreaker || kind == kMemoryFuses) {
    Place(kPlaca, position - Point{0, kSignAboveEnd});
  }
}

std::string Layout::Place(const Kind& kind, Point position) {
  // Spawned kinds all share the plain id. Others take the next copy number, so the count has to be
  // read before the new placement is added.
  std::string id = kind.CopyId(kind.copies == kSpawned ? 1 : content_.Count(kind) + 1);
  content_.placements.push_back({kind, id, ToCoursePosition(position)});
  return id;
}

std::string Layout::Across(const Kind& kind, double x) { return Place(kind, {x, kTileSize.y / 2}); }

void Layout::AtSide(Side side, const Kind& kind, double x) {
  if (side == kHigh) {
    FromCeiling(kind, x);
  } else {
    OnFloor(kind, x);
  }
}

void Layout::Row(Side side, double left, Kinds kinds) {
  for (const Kind& kind : kinds) {
    const double width = kind.PictureSize().x;
    // From a left edge of 100, widths 50 and 30 give centres 125 and 171.
    AtSide(side, kind, left + width / 2);
    left += width + kRowSpace;
  }
}

void Layout::Link(std::string button, std::string target) {
  // The first link takes "itemBomba", the second "itemBomba copy".
  const int number = static_cast<int>(content_.bomb.size()) + 1;
  content_.bomb.push_back({std::move(button), kItemBomba.CopyId(number), std::move(target)});
}

}  // namespace game::campaign
