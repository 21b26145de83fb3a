#pragma once

namespace engine {

// Gives each of standard input, output and error that is closed a stand-in which fails as a closed
// one does, so that no file that the program opens later takes its place: read as the script, or
// written over with messages. The first thing that a program does.
void HoldClosedStandardStreams();

}  // namespace engine
