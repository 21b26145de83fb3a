/*
 * Creates the background tiles, lists those a course needs and keeps them going round. Lay puts a
 * course's tiles in a row and notes which of them form the ring; Recycle then sends each ring tile
 * to the far end once it is far enough to the left. Other tiles are left behind, except that the
 * metro's lead-in is laid again as a station. TilesOf and Lay both choose the ring through RingOf,
 * so the two agree.
 */
#include "game/campaign/backdrop.h"

#include "game/numbered.h"

namespace game::campaign {
namespace {

constexpr int kRingTiles = 6;
constexpr int kLeadInTiles = 5;
constexpr char kTransition[] = "terraTransition";
constexpr Point kFirstSlot{192, 160};
constexpr double kRecycleAt = -384;
constexpr int kStationAtPass = 5;
constexpr int kPassAfterStation = -4;

void AddTiles(nerth::Ids& ids, std::string_view stem, int count = kRingTiles) {
  for (int number = 1; number <= count; ++number) ids.push_back(Numbered(stem, number));
}

std::string_view RingOf(CourseKey key) {
  if (key.world == kBase) return key.level == 1 ? "tutorial" : "base";
  return key.world == kMetro ? "terra" : "spaceBg";
}

bool HasBackdrop(CourseKey key) { return key.world >= kBase && key.world <= kSpace; }

}  // namespace

void Backdrop::CreateTiles(nerth::NerthAPI& nerth) {
  // The number in an id is the tile's place in the row, not its picture: base3 shows base6, and
  // terra1, terra3 and terra5 share one picture.
  const auto create = [&](std::string_view stem, const nerth::Ids& images) {
    for (int number = 1; const std::string& image : images) {
      nerth.Object.New({.id = Numbered(stem, number++), .image = image});
    }
  };
  create("terra", {"terra1", "terra2", "terra1", "terra3", "terra1", "terra2"});
  create("preTerra", {"preTerra1", "preTerra2", "preTerra3", "preTerra4", "preTerra5"});
  nerth.Object.New({.id = kTransition, .image = kTransition});
  create("base", {"base1", "base2", "base6", "base4", "base5", "base3"});
  create("tutorial", nerth::Ids(kRingTiles, "tutorial"));
  create("spaceBg", {"space1", "space2", "space3", "space4", "space5", "space6"});
}

nerth::Ids Backdrop::TilesOf(CourseKey key) {
  nerth::Ids ids;
  if (HasBackdrop(key)) AddTiles(ids, RingOf(key));
  // Level 1 already has the tutorial tiles as its ring, so only levels 2 and 3 add them to the
  // base ring.
  if (IsTutorial(key) && key.level > 1) AddTiles(ids, "tutorial");
  if (key.world == kMetro) {
    AddTiles(ids, "preTerra", kLeadInTiles);
    ids.push_back(kTransition);
  }
  return ids;
}

// Adds to the ring without clearing it first, so it is meant for one call on each Backdrop.
void Backdrop::Lay(CourseKey key) {
  if (!HasBackdrop(key)) return;
  var.isMetro = key.world == kMetro;
  AddTiles(var.background, RingOf(key));
  if (var.isMetro) LayTiles("preTerra", kLeadInTiles, 0);
  LayTiles(RingOf(key), kRingTiles, var.isMetro ? kLeadInTiles : 0);
  if (IsTutorial(key)) LayTiles("tutorial", key.level == 3 ? 4 : kRingTiles, 0);
}

void Backdrop::LayTiles(std::string_view stem, int count, int firstSlot) {
  for (int tile = 0; tile < count; ++tile) {
    nerth_.Position.Set(Numbered(stem, tile + 1),
                        kFirstSlot + Point{kTileSize.x * (firstSlot + tile), 0});
  }
}

void Backdrop::Recycle() {
  for (const std::string& tile : var.background) {
    const double x = nerth_.Position.Get(tile).value().x;
    if (x > kRecycleAt) continue;
    // The tile moves by the ring's exact length, not to a fixed spot, so an overshoot past the
    // line is kept and no gap opens.
    const double ringEnd = x + kRingTiles * kTileSize.x;
    nerth_.Position.Set(tile, {ringEnd, kFirstSlot.y});
    // The count starts at 2, so the third recycled tile brings the first station. It restarts at
    // -4, so the next takes nine more, enough for the previous station to have passed the line.
    if (var.isMetro && ++var.totalImagesPass == kStationAtPass) LayTransition(ringEnd);
  }
}

// The station covers the ring's last five tiles, and is entered from the tunnel this time.
void Backdrop::LayTransition(double ringEnd) {
  for (int number = 1; number <= kLeadInTiles; ++number) {
    nerth_.Position.Set(number == 1 ? kTransition : Numbered("preTerra", number),
                        {ringEnd - kTileSize.x * (kLeadInTiles - number), kFirstSlot.y});
  }
  var.totalImagesPass = kPassAfterStation;
}

}  // namespace game::campaign
