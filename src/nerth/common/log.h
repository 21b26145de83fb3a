#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace nerth {

// A framework module's debug log, as shared code writes to it.
class Log {
 public:
  virtual ~Log() = default;

  template <typename... Arguments>
  void operator()(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Line(fmt::format(format, std::forward<Arguments>(arguments)...));
  }

  virtual void Line(std::string_view text) = 0;
  // More about the line before, such as the text of an error.
  virtual void Detail(std::string_view text) = 0;
  virtual void Blank() = 0;
};

}  // namespace nerth
