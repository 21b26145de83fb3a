#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/offline_services.h"
#include "engine/options.h"
#include "engine/runner.h"

namespace engine {

struct HeadlessOptions {
  bool echo = false;  // Also writes the console to the real streams.
  bool popUpModule = true;
};

// What a headless game has sent out, oldest first. A test may clear it.
struct Record {
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::vector<std::string> serviceCalls;  // As OfflineServices describes them.
};

// An engine on a virtual clock, with no display and no sound device. Time passes only on request.
class Headless final : public Runner, private StandardConsole {
 public:
  explicit Headless(const EngineOptions& options, HeadlessOptions headless = {});

  Engine& GetEngine() override { return engine_; }
  Record& Recorded() { return record_; }
  // Tells the advert library's listener how a banner fared.
  void SendAdvertResult(bool isError);

 private:
  void WaitUntil(double time) override { AdvanceClock(time); }
  void Print(std::string_view line) override;
  void Error(std::string_view line) override;

  bool echo_;
  Record record_;
  OfflineServices services_;
  Engine engine_;
};

}  // namespace engine
