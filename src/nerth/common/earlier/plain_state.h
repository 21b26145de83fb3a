#pragma once

#include <string>
#include <string_view>

#include "nerth/common/earlier/console_text.h"
#include "nerth/common/earlier/picture_factory.h"
#include "nerth/common/earlier/sharing_placement.h"
#include "nerth/common/earlier/start_up.h"
#include "nerth/common/module_state.h"

// "Plain" is what the three oldest revisions have in common: scenes made of objects alone, a switch
// without a fade, and a log without markers.
namespace nerth::earlier {

// The size of an image that covers the whole screen.
inline constexpr std::string_view fullScreen = "#";

// Every line has the label, and the text "blank" gives an empty one.
class PlainLog : public Log {
 public:
  PlainLog(engine::Console& console, const GameConfiguration& config)
      : console_(console), config_(config) {}

  void Line(std::string_view text) override {
    if (!IsLogActive(config_)) return;
    console_.Print(text == kBlank ? "" : fmt::format("{}: {}", kLabel, text));
    consoleText.Append(text);
  }
  void Detail(std::string_view text) override { Line(text); }
  void Blank() override { Line(kBlank); }

  ConsoleText consoleText;

 private:
  static constexpr std::string_view kBlank = "blank";

  engine::Console& console_;
  const GameConfiguration& config_;
};

// All games share one save file.
struct PlainState : ModuleState {
  // The factory, the placement and the callback record are only kept here, so they may be members
  // of the derived state.
  PlainState(engine::Engine& engine, PictureFactory& ownFactory, SharingPlacement& ownPlacement,
             const CallbackRecord& ownCallbacks)
      : ModuleState(engine, log, ownPlacement, ownCallbacks,
                    [] { return fmt::format("{}.crypto", kLabel); }),
        log(engine.console, config),
        factory(ownFactory),
        placement(ownPlacement) {}

  PlainLog log;
  PictureFactory& factory;
  SharingPlacement& placement;
};

}  // namespace nerth::earlier
