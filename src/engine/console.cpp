/*
 * Sends lines to standard output or standard error, flushing after each one.
 */
#include "engine/console.h"

#include <iostream>

namespace engine {

void StandardConsole::Print(std::string_view line) { std::cout << line << std::endl; }

void StandardConsole::Error(std::string_view line) { std::cerr << line << std::endl; }

}  // namespace engine
