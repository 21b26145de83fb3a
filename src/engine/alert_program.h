#pragma once

namespace engine {

// The body of the program in which a window shows each alert: a box in a process of its own can be
// taken away at any moment, with that process, when the game has to end. Gives the exit status.
int RunAlertProgram(int argc, char** argv);

}  // namespace engine
