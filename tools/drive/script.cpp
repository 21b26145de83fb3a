#include "tools/drive/script.h"

#include <cstdint>
#include <iostream>
#include <string_view>

#include "nerth/common/nesting.h"
#include "tools/drive/state.h"

namespace drive {

using nerth::Action;

namespace {

constexpr std::size_t kLongestLine = std::size_t{1} << 20;
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// JSON if it reads as JSON, or else the text itself. A value deeper than a save may be is refused.
nerth::Value ReadValue(const std::string& text) {
  if (!nerth::Value::accept(text)) return text;
  return nerth::Value::parse(text, nerth::RefuseDeepNesting);
}

// The word that holds the byte, as the line's words are split.
std::string_view WordAround(std::string_view line, std::size_t at) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  // Near enough for a quote, which is cut short, to show what is there.
  constexpr std::size_t kMostBefore = 20;
  const std::size_t start = std::max(line.find_last_of(kSpaces, at) + 1,  // 0 if there is none.
                                     at > kMostBefore ? at - kMostBefore : 0);
  return line.substr(start, line.find_first_of(kSpaces, at) - start);
}

enum class Read { kLine, kEnd, kTooLong };

// Never holds more than kLongestLine of a line, whatever the script is. A line cut short by a
// failure to read is not one.
Read ReadLine(std::istream& lines, std::string& line) {
  line.clear();
  for (char byte = 0; lines.get(byte);) {
    if (byte == '\n') return Read::kLine;
    if (line.size() == kLongestLine) return Read::kTooLong;
    line += byte;
  }
  return line.empty() || lines.bad() ? Read::kEnd : Read::kLine;
}

}  // namespace

void Script::Run(std::istream& lines) {
  std::string line;
  for (std::uint64_t number = 1; std::cout && !runner_.ExitStatus(); ++number) {
    const Read read = ReadLine(lines, line);
    if (read == Read::kEnd) break;
    if (read == Read::kTooLong) {
      throw BadLine(fmt::format("line {}: it is longer than 1 MiB", number));
    }
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Whatever took the line on would end it there, and the message of an error too.
    if (const auto nul = line.find('\0'); nul != std::string::npos) {
      throw BadLine(fmt::format("line {}: {} holds a NUL byte", number,
                                Readable(Quote(WordAround(line, nul)))));
    }
    Words words(line);
    if (words.AtEnd() || line.starts_with('#')) continue;
    try {
      const Action command = Parse(words);
      if (!words.AtEnd()) throw std::invalid_argument("there are too many arguments");
      command();
    } catch (const std::exception& error) {
      throw BadLine(fmt::format("line {}: {}", number, Readable(error.what())));
    }
  }
  // Whoever reads the states must not take a run whose lines were lost for one that went well.
  if (!std::cout) throw std::runtime_error("cannot write to standard output");
  if (lines.bad()) throw std::runtime_error("cannot read the script");
}

Action Script::Parse(Words& words) {
  using enum engine::TouchPhase;
  const auto frames = [&]() -> Action {
    const int count = words.WholeNumber();
    if (count < 0) throw std::invalid_argument("time does not run backwards");
    return [this, count] { runner_.RunFrames(count); };
  };
  return words.OneOf<std::function<Action()>>({
      {"frames", frames},
      {"tap", [&] { return [this, where = words.Point()] { runner_.Tap(where); }; }},
      {"press", [&] { return ParseTouch(kBegan, words); }},
      {"drag", [&] { return ParseTouch(kMoved, words); }},
      {"release", [&] { return ParseTouch(kEnded, words); }},
      {"tilt", [&] { return ParseTilt(words); }},
      {"event", [&] { return ParseEvent(words); }},
      {"global", [&] { return ParseGlobal(words); }},
      {"load", [&] { return ParseLoad(words); }},
      {"shot", [&] { return [this, file = words.Next()] { runner_.SaveScreenshot(file); }; }},
      {"state", [&] { return [this] { PrintState(); }; }},
  })();
}

Action Script::ParseEvent(Words& words) {
  using enum engine::ApplicationEvent;
  const auto event =
      words.OneOf<engine::ApplicationEvent>({{"suspend", kSuspend}, {"resume", kResume}});
  return [this, event] { runner_.SendApplicationEvent(event); };
}

Action Script::ParseGlobal(Words& words) {
  using game::Global;
  const auto field = words.OneOf<int Global::*>({
      {"world", &Global::world},
      {"level", &Global::level},
      {"part", &Global::part},
      {"popUpAfter", &Global::popUpAfter},
      {"shipLifes", &Global::shipLifes},
      {"shipLooseLifes", &Global::shipLooseLifes},
      {"totalGainedCoins", &Global::totalGainedCoins},
  });
  const std::string name = words.Last();
  return [this, field, value = words.WholeNumberFor(name)] { game_.global.*field = value; };
}

Action Script::ParseLoad(Words& words) {
  nerth::SceneLoadRequest request{.scene = words.Next()};
  if (!game_.nerth.State().core.HasScene(request.scene)) {
    throw std::invalid_argument(fmt::format("the game has no scene {}", Quote(request.scene)));
  }
  // The framework would only log a value that the scene cannot hold, and load the scene without it.
  const nerth::Core& core = game_.nerth.State().core;
  const nerth::Variables& variables =
      core.scenes.Find(core.HeldName(request.scene))->event->variables;
  while (!words.AtEnd()) {
    const std::string pair = words.Next();
    const auto cut = pair.find('=');
    if (cut == 0 || cut == std::string::npos) {
      throw std::invalid_argument(fmt::format("{} is not KEY=VALUE", Quote(pair)));
    }
    const std::string key = pair.substr(0, cut);
    const std::string text = pair.substr(cut + 1);
    nerth::Value value = ReadValue(text);
    if (!variables.Takes(key, value)) {
      throw std::invalid_argument(fmt::format("{} cannot hold {}", Quote(key), Quote(text)));
    }
    request.parameters[key] = std::move(value);
  }
  return [this, request] { game_.nerth.Scene.Load(request); };
}

Action Script::ParseTilt(Words& words) {
  const std::string beyond =
      fmt::format("is beyond the {} g that a device's sensor reports", kStrongestTilt);
  return [this, tilt = words.Point(kStrongestTilt, beyond)] { runner_.Tilt(tilt); };
}

Action Script::ParseTouch(engine::TouchPhase phase, Words& words) {
  return [this, phase, where = words.Point()] { runner_.SendTouch(phase, where); };
}

void Script::PrintState() {
  const auto& alerts = runner_.Alerts();
  Json state = Describe(game_);
  state["alert"] = alerts.size() > alertsReported_ ? Json(alerts.back().message) : Json();
  alertsReported_ = alerts.size();
  std::cout << state.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace drive
