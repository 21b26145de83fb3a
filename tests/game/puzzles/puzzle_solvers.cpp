/*
 * Plays the four puzzles to a win or a loss by reading the screen and tapping. WinPuzzle and
 * LosePuzzle pass a table of players to PlayOut, which picks the one for the current scene, waits
 * for the fade to end, lets it play and waits for the result screen. The players build on the
 * smaller helpers, which the puzzles' own tests use as well. They rely on a puzzle that has just
 * been entered, with its wheels at zero and no dot connected.
 */
#include "puzzles/puzzle_solvers.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "game/numbered.h"
#include "game/puzzles/fuses.h"

namespace game {
namespace {

constexpr int kFramesToResult = 150;
// Bounds the losing loops, so that a counter that never reaches 0 makes PlayOut report a failure
// instead of hanging the test.
constexpr int kMostTries = 20;

void WinCodebreaker(Play& play) { Guess(play, kCodes[LevelIndex(play.global.level)]); }

void LoseCodebreaker(Play& play) { play.Tap("exitCode"); }

void WinElements(Play& play) {
  SitOutElementsIntro(play);
  for (const ElementPair& pair : FewestCombinations(ElementsLevelFor(play.global.level))) {
    CombineByTaps(play, pair);
  }
}

// Every level starts with these two, which make something new only once.
void LoseElements(Play& play) {
  SitOutElementsIntro(play);
  // The first turn makes something new and is free, so the eight tries of level 1 take nine turns.
  for (int turn = 0; turn < kMostTries && play.Text("elementTry") != "0"; ++turn) {
    CombineByTaps(play, {"elementoAgua", "elementoFogo"});
  }
}

void WinFuses(Play& play) {
  for (const int fuse : WatchFuses(play)) {
    // A touch while a fuse is lit is ignored, so wait until the last one has gone dark.
    ASSERT_TRUE(play.FramesUntil([&] { return LitFuses(play).empty(); }, 40));
    play.Tap(Numbered("fuzivel", fuse));
  }
}

void LoseFuses(Play& play) {
  // Takes the fuse after the first of the sequence, wrapping round at the end, which can never be
  // the right one: 2 gives 3, and with five fuses 5 gives 1.
  play.Tap(Numbered("fuzivel", WatchFuses(play).at(0) % kFuseCount + 1));
}

void WinDots(Play& play) {
  // The number of dots depends on the level, so count those on screen up to the first that is
  // missing.
  int count = 0;
  while (play.Shows(Numbered("point", count + 1))) ++count;
  ConnectDots(play, count);
  play.Tap("point1");
}

void LoseDots(Play& play) {
  for (int turn = 0; turn < kMostTries && play.Text("tryChance") != "0"; ++turn) {
    // With no dot connected the first must come next, so this is wrong each time.
    play.Tap("point3");
  }
}

using Player = void (*)(Play&);

void PlayOut(Play& play, const std::map<std::string, Player>& players) {
  const std::string puzzle = play.CurrentScene();
  // An ASSERT leaves this function alone, so callers still have to check the result screen for
  // themselves.
  ASSERT_TRUE(players.contains(puzzle)) << puzzle << " is no puzzle";
  ASSERT_TRUE(play.WaitFor(puzzle));
  players.at(puzzle)(play);
  ASSERT_TRUE(play.WaitFor("endgame", kFramesToResult)) << puzzle << " did not end";
}

}  // namespace

void WinPuzzle(Play& play) {
  PlayOut(play, {{"codebreaker", WinCodebreaker},
                 {"elementos", WinElements},
                 {"fuziveis", WinFuses},
                 {"pontos", WinDots}});
}

void LosePuzzle(Play& play) {
  PlayOut(play, {{"codebreaker", LoseCodebreaker},
                 {"elementos", LoseElements},
                 {"fuziveis", LoseFuses},
                 {"pontos", LoseDots}});
}

void Guess(Play& play, const Code& guess) {
  for (int wheel = 1; wheel <= kCodeLength; ++wheel) {
    const int digit = guess[wheel - 1];
    // Turns each wheel the shorter way: 2 takes two taps up, 9 takes one tap down, and 0 takes
    // none.
    const bool up = digit <= kDigitCount / 2;
    for (int steps = up ? digit : kDigitCount - digit; steps > 0; --steps) {
      play.Tap(Numbered(up ? "arrowUp" : "arrowDw", wheel));
    }
  }
  play.Tap("submitCode");
}

// A breadth-first search over sets of owned elements. Sets reached in fewer steps leave the queue
// first, so the first one that holds the target gives a shortest way. Nothing is used up by a
// combination, so sets only grow, and the search must end.
std::vector<ElementPair> FewestCombinations(const ElementsLevel& level) {
  using Owned = std::set<std::string_view>;
  std::set<Owned> seen;
  std::deque<std::pair<Owned, std::vector<ElementPair>>> queue;
  queue.push_back({Owned(level.init.begin(), level.init.end()), {}});

  for (; !queue.empty(); queue.pop_front()) {
    // These refer into the queue while more is added at its back. A deque keeps such references
    // valid, and the front is popped only after the loops are done with it.
    const auto& [owned, steps] = queue.front();
    if (owned.contains(level.final)) return steps;
    for (auto first = owned.begin(); first != owned.end(); ++first) {
      // Starts after the first, so each pair is tried in one order, and no element is paired with
      // itself.
      for (auto second = std::next(first); second != owned.end(); ++second) {
        const auto result = Combine(*first, *second);
        if (!result || owned.contains(*result)) continue;
        Owned more = owned;
        more.insert(*result);
        // Another order of steps may lead to the same set. The way found earlier is no longer than
        // this one, so it stays.
        if (!seen.insert(more).second) continue;
        queue.emplace_back(more, steps).second.emplace_back(*first, *second);
      }
    }
  }
  return {};
}

void SitOutElementsIntro(Play& play) {
  ASSERT_TRUE(play.FramesUntil([&] { return !play.Shows("layerElements"); }, 70));
}

void CombineByTaps(Play& play, ElementPair pair) {
  play.Tap(pair.first);
  // Lets the first pick arrive, as a touch during its flight would be ignored.
  play.Frames(8);
  play.Tap(pair.second);
  play.FramesUntil([&] { return play.Text("elementInfo2").empty(); }, 30);
}

std::vector<int> LitFuses(const Play& play) {
  std::vector<int> lit;
  for (int fuse = 1; fuse <= kFuseCount; ++fuse) {
    if (play.nerth.Frame.Get(Numbered("fuzivel", fuse)) == kLitFuse) lit.push_back(fuse);
  }
  return lit;
}

// Between two fuses all are dark for one frame. A longer dark ends the showing.
std::vector<int> WatchFuses(Play& play) {
  const auto anyLit = [&] { return !LitFuses(play).empty(); };
  std::vector<int> shown;
  // The first wait has to outlast the countdown of about 90 frames. Later ones allow a single dark
  // frame, so the same fuse lit twice running is counted twice.
  while (play.FramesUntil(anyLit, shown.empty() ? 100 : 1)) {
    shown.push_back(LitFuses(play).front());
    if (!play.FramesUntil(std::not_fn(anyLit), 40)) break;
  }
  return shown;
}

void ConnectDots(Play& play, int last) {
  for (int dot = 1; dot <= last; ++dot) play.Tap(Numbered("point", dot));
}

}  // namespace game
