#pragma once

#include <istream>
#include <stdexcept>

#include "engine/runner.h"
#include "game/game.h"
#include "tools/drive/words.h"

namespace drive {

// In g, on each axis. A sensor reports a few g at most.
inline constexpr double kStrongestTilt = 8;

inline constexpr char kCommandHelp[] = R"(Commands:
  frames N                    run N frames, and the timers between them
  tap X Y                     a touch that begins and ends there
  press|drag|release X Y      one phase of a touch
  tilt X Y                    hold the device so, in g up to 8; level flight is 0 -0.5
  event suspend|resume        an application event
  global KEY NUMBER           set a field of Global, to a whole number up to 1e9 either way
  load SCENE [KEY=VALUE]...   switch scenes without a fade
  shot FILE.png               draw the screen
  state                       print one line of JSON)";

static_assert(kStrongestTilt == 8, "the help gives the bound of a tilt");

// Its text gives the line's number and what is wrong with it.
class BadLine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Obeys commands, one a line. Blank lines and lines that begin with '#' are passed over, and so is
// a byte-order mark at the start. A line longer than 1 MiB is a bad line.
class Script {
 public:
  Script(engine::Runner& runner, game::Game& game) : runner_(runner), game_(game) {}

  // Throws a BadLine, or a runtime_error if the script cannot be read or the output written.
  void Run(std::istream& lines);

 private:
  // Reads the whole command, and gives what carries it out.
  nerth::Action Parse(Words& words);
  nerth::Action ParseEvent(Words& words);
  nerth::Action ParseGlobal(Words& words);
  nerth::Action ParseLoad(Words& words);
  nerth::Action ParseTilt(Words& words);
  nerth::Action ParseTouch(engine::TouchPhase phase, Words& words);
  void PrintState();

  engine::Runner& runner_;
  game::Game& game_;
  std::size_t alertsReported_ = 0;
};

}  // namespace drive
