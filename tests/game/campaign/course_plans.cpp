/*
 * Turns hand-written tables, one for each world, into the list of plans that the campaign tests
 * take as their parameters. A table names its object kinds once, as columns, and each row gives a
 * course's key, end, distance and counts by position. Add joins the two into a map from kind id to
 * count and works out which targets the bombs have. The numbers are what the tests expect of the
 * real layouts and flights, so a change to a course needs the same change here.
 */
#include "campaign/course_plans.h"

namespace game::campaign {
namespace {

// Add unpacks the fields by position, so their order here and the names there must change
// together.
struct Row {
  CourseKey key;
  Kind end;
  double distance;
  // One number for each column, in the same order. With a number too few, at() throws; one too
  // many at the end is ignored without a word.
  std::vector<int> counts;
  std::vector<Kind> walls = {};  // In the base, which has two kinds.
};

void Add(std::vector<CoursePlan>& plans, const std::vector<Kind>& columns,
         const std::vector<Row>& rows) {
  for (const auto& [key, end, distance, counts, walls] : rows) {
    // The end counts as one object of its own kind. It must not be a column as well, or that
    // column's number would overwrite this 1.
    CoursePlan plan{key, end, distance, {{end.id, 1}}, walls};
    for (std::size_t column = 0; column < columns.size(); ++column) {
      const Kind& kind = columns[column];
      // Zeros are stored too, so that a kind which should be absent is checked as well. As at()
      // has tested the index, the plain counts[column] below is in range.
      plan.counts[kind.id] = counts.at(column);
      // With one kind of target in a world, the list follows from its count: the five kWallMetro
      // of course 2, 7, 1 give five targets. The base has neither column and keeps the walls of
      // its row.
      if (kind == kWallMetro || kind == kGiantRock) plan.targets.assign(counts[column], kind);
    }
    // This single object has no column of its own. Were it placed in another course, the layout
    // test would expect none there and fail.
    if (key == CourseKey{kBase, 1, 1}) plan.counts[kIPhoneTutorial.id] = 1;
    plans.push_back(plan);
  }
}

// Nine levels of one part each. The walls stand in the order of their bombs, and there must be as
// many as the row's kWall and kWallDoor together, which is also its number of kBotBomba: in the
// last row, 3 + 3 = 6.
void AddBase(std::vector<CoursePlan>& plans) {
  Add(plans,
      {kCoin, kBlackHole, kItemShield, kTutFino, kTutBig, kTutSmall, kBoxBig, kBoxSmall,
       kObstacleUp, kEnergy, kBotBomba, kWall, kWallDoor, kDoor},
      {
          {{1, 1, 1}, kMemoryFuses, 6250, {3, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
          {{1, 2, 1}, kMachine, 8115.5, {4, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0}},
          {{1, 3, 1}, kDogStatic, 7843.5, {4, 2, 1, 0, 1, 1, 1, 1, 1, 5, 1, 1, 0, 0}, {kWall}},
          {{1, 4, 1},
           kCodeBreaker,
           6739,
           {4, 3, 1, 0, 0, 0, 2, 4, 2, 2, 2, 1, 1, 1},
           {kWallDoor, kWall}},
          {{1, 5, 1}, kMachine, 10878.5, {6, 1, 1, 0, 0, 0, 2, 4, 3, 5, 1, 0, 1, 0}, {kWallDoor}},
          {{1, 6, 1},
           kNinjaStatic,
           13699.5,
           {7, 8, 2, 0, 0, 0, 2, 15, 2, 13, 2, 1, 1, 0},
           {kWall, kWallDoor}},
          {{1, 7, 1},
           kCodeBreaker,
           15490,
           {8, 5, 0, 0, 0, 0, 2, 1, 2, 2, 4, 3, 1, 1},
           {kWall, kWall, kWall, kWallDoor}},
          {{1, 8, 1},
           kMachine,
           15976.5,
           {10, 2, 4, 0, 0, 0, 0, 5, 2, 7, 3, 3, 0, 0},
           {kWall, kWall, kWall}},
          {{1, 9, 1},
           kBigHead,
           19471.5,
           {10, 9, 1, 0, 0, 0, 4, 4, 2, 4, 6, 3, 3, 0},
           {kWallDoor, kWall, kWall, kWall, kWallDoor, kWallDoor}},
      });
}

// Two parts to a level. Each row has as many kBotBomba as kWallMetro, since a button is linked to
// one target. A kPoste stands just in the courses that end in kMemoryFuses or kCodeBreaker.
void AddMetro(std::vector<CoursePlan>& plans) {
  Add(plans,
      {kCoin, kBlackHole, kItemShield, kBench, kSodaMachine, kSnackMachine, kTopSign, kTrain,
       kWreckedTrain, kBotBomba, kWallMetro, kPoste},
      {
          {{2, 1, 1}, kMachine, 6244.5, {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
          {{2, 1, 2}, kMemoryFuses, 6310.5, {3, 3, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1}},
          {{2, 2, 1}, kMachine, 11495, {5, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
          {{2, 2, 2}, kNinjaStatic, 11474.5, {5, 2, 1, 2, 2, 2, 1, 0, 1, 1, 1, 0}},
          {{2, 3, 1}, kMachine, 16646.5, {5, 4, 1, 1, 2, 2, 4, 1, 2, 0, 0, 0}},
          {{2, 3, 2}, kDogStatic, 16541.5, {7, 5, 1, 3, 2, 1, 4, 0, 4, 1, 1, 0}},
          {{2, 4, 1}, kMachine, 21822.5, {10, 21, 2, 5, 1, 1, 7, 0, 2, 1, 1, 0}},
          {{2, 4, 2}, kCodeBreaker, 21861, {11, 8, 2, 9, 2, 2, 12, 2, 2, 1, 1, 1}},
          {{2, 5, 1}, kMachine, 27010.5, {24, 9, 2, 9, 2, 2, 12, 1, 3, 1, 1, 0}},
          {{2, 5, 2}, kBigHead, 26914.5, {13, 11, 2, 8, 2, 4, 10, 5, 3, 1, 1, 0}},
          {{2, 6, 1}, kMachine, 32194.5, {15, 16, 3, 7, 5, 5, 25, 2, 5, 2, 2, 0}},
          {{2, 6, 2}, kNinjaStatic, 32141.5, {15, 17, 3, 9, 4, 3, 9, 3, 3, 2, 2, 0}},
          {{2, 7, 1}, kCodeBreaker, 37414, {15, 5, 4, 6, 6, 4, 16, 4, 4, 5, 5, 1}},
          {{2, 7, 2}, kDogStatic, 37382.5, {17, 9, 3, 11, 4, 4, 20, 6, 3, 4, 4, 0}},
          {{2, 8, 1}, kCodeBreaker, 42599, {33, 21, 4, 0, 3, 2, 21, 6, 5, 4, 4, 1}},
          {{2, 8, 2}, kMemoryFuses, 42599.5, {34, 14, 4, 3, 4, 1, 27, 10, 7, 2, 2, 1}},
          {{2, 9, 1}, kMachine, 47762.5, {34, 19, 4, 7, 4, 4, 15, 12, 4, 4, 4, 0}},
          {{2, 9, 2}, kBigHead, 47603.5, {80, 11, 3, 4, 5, 3, 20, 11, 4, 7, 7, 0}},
      });
}

// Three parts to a level. Here kSpaceButton and kGiantRock go in pairs, and kPlaca marks the
// courses that end in kMemoryFuses or kCodeBreaker.
void AddSpace(std::vector<CoursePlan>& plans) {
  Add(plans,
      {kCoin, kBlackHole, kItemShield, kAsteroid1, kAsteroid2, kAsteroid3, kSatellite, kSpaceButton,
       kGiantRock, kPlaca},
      {
          {{3, 1, 1}, kCodeBreaker, 3159, {2, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
          {{3, 1, 2}, kMachine, 4384.5, {2, 0, 0, 1, 0, 1, 1, 0, 0, 0}},
          {{3, 1, 3}, kDogStatic, 4899.5, {3, 2, 0, 0, 2, 1, 0, 0, 0, 0}},
          {{3, 2, 1}, kMachine, 6022.5, {4, 0, 0, 0, 4, 4, 0, 1, 1, 0}},
          {{3, 2, 2}, kMemoryFuses, 6115.5, {4, 2, 0, 2, 1, 3, 0, 0, 0, 1}},
          {{3, 2, 3}, kNinjaStatic, 7159.5, {5, 0, 0, 0, 3, 0, 4, 1, 1, 0}},
          {{3, 3, 1}, kCodeBreaker, 5536.5, {5, 1, 1, 4, 14, 11, 0, 0, 0, 1}},
          {{3, 3, 2}, kMachine, 5481.5, {5, 0, 1, 4, 14, 11, 0, 0, 0, 0}},
          {{3, 3, 3}, kBigHead, 7647.5, {6, 6, 1, 8, 12, 12, 2, 0, 0, 0}},
          {{3, 4, 1}, kMachine, 7761.5, {6, 0, 1, 0, 0, 0, 4, 3, 3, 0}},
          {{3, 4, 2}, kMachine, 13060.5, {7, 7, 1, 9, 10, 5, 2, 2, 2, 0}},
          {{3, 4, 3}, kDogStatic, 15733.5, {8, 4, 1, 12, 12, 11, 7, 2, 2, 0}},
          {{3, 5, 1}, kMemoryFuses, 15857.5, {7, 7, 1, 6, 7, 0, 5, 3, 3, 1}},
          {{3, 5, 2}, kMachine, 18138.5, {8, 6, 1, 4, 12, 14, 7, 5, 5, 0}},
          {{3, 5, 3}, kNinjaStatic, 20351.5, {8, 22, 1, 11, 21, 21, 1, 2, 2, 0}},
          {{3, 6, 1}, kMachine, 20400.5, {8, 6, 2, 10, 6, 7, 6, 7, 7, 0}},
          {{3, 6, 2}, kMemoryFuses, 22692.5, {7, 9, 2, 9, 16, 13, 6, 4, 4, 1}},
          {{3, 6, 3}, kBigHead, 23669.5, {7, 6, 2, 12, 5, 32, 2, 6, 6, 0}},
          {{3, 7, 1}, kCodeBreaker, 23874.5, {9, 10, 2, 10, 11, 12, 10, 4, 4, 1}},
          {{3, 7, 2}, kMachine, 25056.5, {10, 10, 2, 1, 29, 36, 3, 5, 5, 0}},
          {{3, 7, 3}, kMachine, 25604.5, {10, 4, 2, 4, 19, 23, 22, 3, 3, 0}},
          {{3, 8, 1}, kCodeBreaker, 25585, {10, 5, 1, 5, 11, 9, 0, 2, 2, 1}},
          {{3, 8, 2}, kMemoryFuses, 26181, {11, 11, 2, 2, 10, 17, 10, 0, 0, 1}},
          {{3, 8, 3}, kDogStatic, 27832.5, {12, 9, 2, 8, 6, 24, 7, 4, 4, 0}},
          {{3, 9, 1}, kMemoryFuses, 27945.5, {14, 7, 2, 5, 19, 27, 6, 3, 3, 1}},
          {{3, 9, 2}, kNinjaStatic, 27895.5, {13, 11, 1, 8, 44, 53, 4, 0, 0, 0}},
          {{3, 9, 3}, kBigHead, 27781.5, {13, 31, 2, 10, 5, 8, 9, 2, 2, 0}},
      });
}

}  // namespace

// Builds 9 + 18 + 27 = 54 plans afresh at each call, so a caller may change or filter its own
// list. Keys must not repeat, because the tests are named after them.
std::vector<CoursePlan> CoursePlans() {
  std::vector<CoursePlan> plans;
  AddBase(plans);
  AddMetro(plans);
  AddSpace(plans);
  return plans;
}

}  // namespace game::campaign
