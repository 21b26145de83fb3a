/*
 * Lists the ids of what a course needs loaded. CacheList joins the background tiles, the ship with
 * its shield, the scenery, the course's own content, a table of extras and the life icons. Many of
 * the ids come from the constants and helpers that the catalogue also creates objects with, while
 * the extras are spelled out by hand and have to be kept in step.
 */
#include "game/campaign/cache_list.h"

#include "game/campaign/backdrop.h"
#include "game/campaign/catalogue.h"
#include "game/campaign/courses.h"

namespace game::campaign {
namespace {

struct Spare {
  CourseKey key;
  std::string_view id;
};

// Loaded, though the course does not place them.
constexpr Spare kSpares[] = {
    {{kBase, 5, 1}, "botBomba copy"},
    {{kBase, 5, 1}, "itemBomba copy"},
    {{kMetro, 1, 1}, "codeBreaker"},
    {{kMetro, 2, 1}, "codeBreaker"},
    {{kMetro, 2, 1}, "poste"},
    {{kMetro, 4, 1}, "blackHole"},
    {{kMetro, 4, 2}, "placa"},
    {{kMetro, 7, 2}, "wreckedTrain copy copy copy"},
    {{kMetro, 8, 1}, "wallMetro copy copy copy copy"},
    {{kMetro, 9, 2}, "topSign"},
};

void AddContent(nerth::Ids& ids, const CourseContent& content) {
  for (const Placement& placement : content.placements) {
    if (placement.kind.copies != kSpawned) ids.push_back(placement.id);
  }
  for (const BombLink& link : content.bomb) ids.push_back(link.bomb);
  // The blasts are listed once however many bombs there are, because the bombs share them.
  if (!content.bomb.empty()) {
    for (const ItemAt& blast : kBlasts) ids.push_back(blast.id);
  }
  for (int number = 1; number <= std::ssize(content.digits); ++number) {
    ids.push_back(DigitId(number));
  }
  if (content.runToItem) ids.push_back(kAlien);
}

void AddScenery(nerth::Ids& ids, CourseKey key) {
  if (IsTutorial(key)) {
    for (int number = 1; number <= kMessageCount; ++number) ids.push_back(MessageId(number));
  }
  if (HasMetroEntrance(key)) ids.push_back(kMetroEntrance);
  if (key.world == kSpace) ids.insert(ids.end(), {kEstacao1.CopyId(1), kEstacao2.CopyId(1)});
}

}  // namespace

nerth::Ids CacheList(CourseKey key, int shipLifes) {
  nerth::Ids ids = Backdrop::TilesOf(key);
  ids.insert(ids.end(), {kShip, kShield, kShieldButton});
  AddScenery(ids, key);
  AddContent(ids, ContentOf(key));
  for (const Spare& spare : kSpares) {
    // The rows are compared with the normalized key, so they must be written in that form. A
    // course may match several rows, as two courses here do.
    if (spare.key == key.Normalized()) ids.emplace_back(spare.id);
  }
  for (int life = 1; const ItemAt& icon : kLifeIcons) {
    // Two lives list the first two icons, and zero lives list none.
    if (shipLifes >= life++) ids.push_back(icon.id);
  }
  return ids;
}

}  // namespace game::campaign
