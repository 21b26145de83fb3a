/*
 * Keeps small values for the player, one text file to a key. Both directions first turn the key
 * into a file name through FileOf, and a refused key ends the call there. File errors stay inside:
 * a failed read looks like a missing value, and a failed write goes to the console.
 */
#include "nerth/common/player_files.h"

#include "engine/shown_text.h"
#include "nerth/common/strings.h"

namespace nerth {
namespace {

// The file does not record a kind, so the text decides it, numbers first: a saved string "12"
// comes back as the number 12.
Value Decode(const std::string& text) {
  if (const auto number = ReadNumber(text)) return *number;
  if (text == "true" || text == "false") return text == "true";
  return text;
}

}  // namespace

std::optional<Value> PlayerFiles::GetPlayerInfo(std::string_view key) const {
  const auto file = FileOf(key);
  if (!file) return std::nullopt;
  try {
    const auto text = core_.engine.documents.Read(*file);
    return text ? std::make_optional(Decode(*text)) : std::nullopt;
  } catch (const engine::FileError&) {
    return std::nullopt;
  }
}

void PlayerFiles::SetPlayerInfo(std::string_view key, const Value& value) {
  const auto file = FileOf(key);
  if (!file) return;
  try {
    // A string is written bare, since dump() would put quotes round it that Decode does not
    // remove.
    core_.engine.documents.Replace(*file,
                                   value.is_string() ? value.get<std::string>() : value.dump());
  } catch (const engine::FileError& error) {
    core_.engine.console.Error(
        engine::Escaped(fmt::format("A player file could not be saved: {}", error.what())));
  }
}

void PlayerFiles::SetPlayerInfo(const Fields& values) {
  for (const auto& [key, value] : values) SetPlayerInfo(key, value);
}

std::optional<std::string> PlayerFiles::FileOf(std::string_view key) const {
  using std::string_view_literals::operator""sv;
  // The sv suffix keeps the null character in the searched set; a plain C string would end before
  // it.
  if (key.find_first_of("/\\\0"sv) != std::string_view::npos) {
    core_.log("You can't use a path as a player info key..");
    return std::nullopt;
  }
  return fmt::format("{}.save", key);
}

}  // namespace nerth
