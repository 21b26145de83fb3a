#include "nerth/common/settings.h"

#include <utility>

#include "engine/shown_text.h"
#include "nerth/common/nesting.h"
#include "nerth/common/saved_kinds.h"

namespace nerth {
namespace {

constexpr bool kForGood = true;

// What the player and the log are told of a save that is set aside.
struct SetAsideWords {
  std::string_view told;
  std::string_view next;
  std::string_view reported;
  std::string_view afterwards;
};

constexpr SetAsideWords kUnused{"Your saved progress could not be used", "The game starts afresh",
                                "cannot be used", "the game starts afresh"};
constexpr SetAsideWords kPartlyUnused{"Part of your saved progress could not be used",
                                      "The rest is restored", "cannot be used in full",
                                      "the rest is restored"};

bool IsReserved(std::string_view key) { return key == "items" || key == kUnlockedKey; }

// A file that could be no save of the game's, with the why in full and in a few words.
engine::UnfitFile Damage(const std::string& why, std::string inShort) {
  return engine::UnfitFile(why, std::move(inShort));
}

engine::UnfitFile Damage(const std::string& why) { return Damage(why, why); }

// The reader quotes what it read, which may be the whole file.
std::string Cut(std::string_view text) {
  constexpr std::size_t kLongest = 200;
  return engine::Shortened(text, kLongest);
}

// The library's account without its heading, such as "[json.exception.parse_error.101] ".
std::string_view WithoutHeading(std::string_view what) {
  const std::size_t end = what.find("] ");
  return end == std::string_view::npos ? what : what.substr(end + 2);
}

// Where and why the text stops being JSON, without the library's own heading; in short, where and
// what it found there. It quotes the file, which may hold anything.
engine::UnfitFile NotJson(const Value::parse_error& error) {
  const std::string_view what = WithoutHeading(error.what());
  constexpr std::string_view kHeading = "parse error ";
  const std::string_view why = what.starts_with(kHeading) ? what.substr(kHeading.size()) : what;
  // As "at line 1, column 8: syntax error while parsing object - unexpected end of input; expected
  // '}'".
  constexpr std::string_view kFound = " - ";
  const std::string_view where = why.substr(0, why.find(": "));
  const std::size_t dash = why.find(kFound);
  std::string_view found = dash == std::string_view::npos ? why : why.substr(dash + kFound.size());
  found = found.substr(0, found.find("; "));
  return Damage(Cut(fmt::format("it is not valid JSON {}", why)),
                Cut(fmt::format("it is not valid JSON {}: {}", where, found)));
}

// Any other trouble of the reader's, such as a number too large for the game: "number overflow
// parsing '1e400'", in short without what it read.
engine::UnfitFile Unreadable(const Value::exception& error) {
  const std::string_view what = WithoutHeading(error.what());
  const std::string_view inShort = what.substr(0, std::min(what.find(" parsing"), what.find(" '")));
  return Damage(Cut(fmt::format("it is not valid JSON: {}", what)),
                Cut(fmt::format("it is not valid JSON: {}", inShort)));
}

struct Decoded {
  Fields fields;
  std::vector<std::string> repeated;
};

Decoded Decode(const std::string& text) {
  if (text.empty()) throw Damage("it is empty");
  // The reader would stop there, and a save would lose what follows unseen.
  if (const std::size_t at = text.find('\0'); at != std::string::npos) {
    throw Damage(fmt::format("it holds a NUL byte at byte {}", at + 1));
  }
  RepeatedKeys repeated;
  const auto watch = [&repeated](int depth, Value::parse_event_t event, Value& parsed) {
    repeated.Notice(event, parsed);
    return RefuseDeepNesting(depth, event, parsed);
  };
  Value store;
  try {
    store = Value::parse(text, watch);
  } catch (const Value::parse_error& error) {
    throw NotJson(error);
  } catch (const Value::exception& error) {
    throw Unreadable(error);
  } catch (const std::runtime_error& error) {
    throw Damage(error.what());
  }
  if (!store.is_object()) throw Damage("it is not a JSON object");
  return {store.get<Fields>(), repeated.Found()};
}

}  // namespace

void SettingsDatabase::Save() {
  const std::string name = fileName_();
  if (const auto unlocked = Claim(name)) TellUnsaved(*unlocked, kForGood);
  if (frozen_) return;
  Value store = values_;
  for (const auto& [key, value] : live_) store[key] = *value;
  try {
    core_.engine.documents.Replace(name,
                                   store.dump(-1, ' ', false, Value::error_handler_t::replace));
    failing_ = false;
  } catch (const engine::FileError& error) {
    Report(fmt::format("The game could not be saved: {}", error.what()));
    TellUnsaved(error.Reason(), !kForGood);
  }
}

void SettingsDatabase::Load() {
  const std::string name = fileName_();
  // Before the read, or another run could save a win between the two that this one then loses.
  const std::optional<std::string> unlocked = Claim(name);
  std::optional<engine::UnfitFile> damage;
  bool partly = false;
  try {
    if (lock_) core_.engine.documents.RemoveLeftovers(name);
    // Without a save, the store keeps what it holds.
    if (const auto text = core_.engine.documents.Read(name)) {
      Decoded save = Decode(*text);
      Replace(std::move(save.fields));
      if (const auto unused = TakeUnusable(values_, core_.config.savedFlags, save.repeated)) {
        damage = Damage(*unused);
        partly = true;
      }
    }
  } catch (const engine::UnfitFile& error) {
    Replace({});
    damage = error;
  } catch (const engine::FileError& error) {
    Replace({});
    return LeaveUnread(name, error);
  }
  // A save that cannot be read has said why, and this is most often the same reason.
  if (unlocked) TellUnsaved(*unlocked, kForGood);
  if (damage) SetAside(name, *damage, partly);
  // Told before the first save fails, which may be long after the player's first win.
  if (const auto why = core_.engine.documents.WhyNotKept(name); why && !frozen_) {
    TellUnsaved(*why, !kForGood);
  }
}

void SettingsDatabase::TellPlayer(std::function<void(const std::string&)> tell) {
  tellPlayer_ = std::move(tell);
  for (const std::string& text : std::exchange(untold_, {})) tellPlayer_(text);
}

void SettingsDatabase::Set(const std::string& key, const Value& value, bool bypass) {
  if (!bypass && IsReserved(key)) {
    core_.log("You can't use the key '{}' on settings..", key);
    return;
  }
  live_.erase(key);
  if (value.is_null()) {
    values_.erase(key);
  } else {
    values_[key] = value;
  }
  Save();
}

void SettingsDatabase::Replace(Fields values) {
  live_.clear();
  values_ = std::move(values);
}

void SettingsDatabase::SetLive(const std::string& key, const Value& value) {
  live_[key] = &value;
  Save();
}

std::optional<Value> SettingsDatabase::Find(std::string_view key) const {
  const auto* live = nerth::Find(live_, key);
  const Value* value = live ? *live : nerth::Find(values_, key);
  if (!value || value->is_null() || *value == false) return std::nullopt;
  return std::make_optional(*value);
}

std::optional<Value> SettingsDatabase::Get(std::string_view key) const {
  auto value = Find(key);
  if (!value) core_.log("Setting key '{}' not found..", key);
  return value;
}

std::optional<std::string> SettingsDatabase::Claim(const std::string& name) {
  if (frozen_) return std::nullopt;
  if (lock_) {
    if (!core_.engine.documents.Holds(name, *lock_)) LoseClaim(name);
    return std::nullopt;
  }
  try {
    lock_ = core_.engine.documents.Lock(name);
  } catch (const engine::FileError& error) {
    // Without the lock, another run could save over this one's wins.
    frozen_ = true;
    Report(fmt::format("The game cannot save: {}", error.what()));
    return core_.engine.documents.WhyNotKept(name).value_or(error.Reason());
  }
  if (lock_) return std::nullopt;
  othersFile_ = frozen_ = true;
  Report(fmt::format("Another run of the game is saving into '{}', so this one saves nothing.",
                     PathOf(name)));
  Tell(
      "The game is already running with this saved progress, so nothing that you do in this "
      "window will be saved.");
  return std::nullopt;
}

void SettingsDatabase::LoseClaim(const std::string& name) {
  othersFile_ = frozen_ = true;
  Report(
      fmt::format("The lock on '{}' was removed or replaced while the game ran, so this run saves "
                  "nothing more.",
                  PathOf(name)));
  Tell(
      "Something outside the game took away its hold on your saved progress, so another window "
      "may be saving it now. Nothing more that you do in this window will be saved.");
}

void SettingsDatabase::SetAside(const std::string& name, const engine::UnfitFile& damage,
                                bool partly) {
  const SetAsideWords& words = partly ? kPartlyUnused : kUnused;
  std::string telling = fmt::format("{}: {}. {}", words.told, damage.Reason(), words.next);
  if (frozen_) {
    // It is left for a run that can save to deal with.
    Report(fmt::format("The saved game '{}' {}: {}. It is left as it is.", name, words.reported,
                       damage.what()));
    if (!othersFile_) Tell(telling + ".");
    return;
  }
  std::string outcome;
  try {
    const std::filesystem::path kept = core_.engine.documents.SetAside(name, ".damaged");
    outcome = fmt::format("It is kept as '{}'", kept.string());
    telling += fmt::format(", and the old file is kept as \"{}\".", kept.string());
  } catch (const engine::FileError& error) {
    // A save would destroy what could not be kept.
    frozen_ = true;
    outcome =
        fmt::format("It could not be moved aside ({}), so nothing will be saved", error.what());
    telling += fmt::format(
        ". The old file could not be moved aside ({}), so the game leaves it as it is and saves "
        "nothing until you quit.",
        error.Reason());
  }
  Report(fmt::format("The saved game '{}' {}: {}. {}, and {}.", name, words.reported, damage.what(),
                     outcome, words.afterwards));
  Tell(telling);
  // What it restored would otherwise last only until the game ends.
  if (partly && !frozen_) Save();
}

void SettingsDatabase::LeaveUnread(const std::string& name, const engine::FileError& error) {
  // Whole or not, it is no business of a save to replace it.
  frozen_ = true;
  Report(
      fmt::format("The saved game '{}' cannot be read: {}. It is left as it is, and nothing will "
                  "be saved.",
                  name, error.what()));
  if (othersFile_) return;
  Tell(
      fmt::format("Your saved progress in \"{}\" cannot be read: {}. The game starts afresh, "
                  "touches nothing there and saves nothing until you quit.",
                  PathOf(name), error.Reason()));
}

void SettingsDatabase::TellUnsaved(std::string_view reason, bool forGood) {
  if (std::exchange(failing_, true)) return;
  const engine::Documents& documents = core_.engine.documents;
  if (documents.IsStandIn()) {
    Tell("No folder could be made to save your progress in, so it will be lost when you quit.");
    return;
  }
  Tell(fmt::format("Your progress cannot be saved in \"{}\": {}. {} it will be lost when you quit.",
                   documents.Folder().string(), reason, forGood ? "So" : "Until it can be,"));
}

void SettingsDatabase::Tell(const std::string& text) {
  // Once, whole: names of files and what the reader quotes may hold any bytes.
  std::string shown = engine::Escaped(text);
  if (tellPlayer_) {
    tellPlayer_(shown);
  } else {
    untold_.push_back(std::move(shown));
  }
}

std::string SettingsDatabase::PathOf(const std::string& name) const {
  return (core_.engine.documents.Folder() / name).string();
}

void SettingsDatabase::Report(const std::string& text) {
  core_.engine.console.Error(engine::Escaped(text));
}

}  // namespace nerth
