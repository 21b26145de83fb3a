/*
 * Runs an engine with itself as the console and offline services as the outside world, and keeps
 * what both are told in record_.
 */
#include "engine/headless.h"

#include <utility>

namespace engine {

// The members are built in the order they are declared, so services_ exists before engine_ takes
// it.
Headless::Headless(const EngineOptions& options, HeadlessOptions headless)
    : Runner(options),
      echo_(headless.echo),
      services_([this](std::string call) { record_.serviceCalls.push_back(std::move(call)); }),
      engine_(options, MakePlatform(*this, services_.Offer(headless.popUpModule), nullptr)) {}

void Headless::SendAdvertResult(bool isError) {
  CallGuarded(*this, [&] { services_.ReportAdvert(isError); });
}

void Headless::Print(std::string_view line) {
  record_.lines.emplace_back(line);
  if (echo_) StandardConsole::Print(line);
}

void Headless::Error(std::string_view line) {
  record_.errors.emplace_back(line);
  if (echo_) StandardConsole::Error(line);
}

}  // namespace engine
