/*
 * Binds a flag, a text, a number and a pair of integers, then offers them a table of fitting and
 * unfitting values. For each row, Takes and Set must give the same verdict, and Get must show
 * either the new value or the untouched old one. The rows share one set of variables, so each
 * starts from what earlier rows left behind.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "nerth/common/variables.h"

namespace nerth {
namespace {

// JSON text cannot express infinity, so it enters the table as a C++ value and not through parse.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The judge of what a scene's fields take, for the framework and for whoever loads a scene alike.
TEST(Variables, TakeOnlyWhatTheirFieldsCanHold) {
  // The bound variables are declared before the object that refers to them and so outlive it.
  bool flag = false;
  std::string name;
  double time = 0;
  std::array<int, 2> pair{};
  Variables variables;
  variables.Bind("flag", flag);
  variables.Bind("name", name);
  variables.Bind("time", time);
  variables.Bind("pair", pair);

  // The pairs probe the limits of a 32-bit int and one step beyond. 18446744073709551615 would
  // become -1 if it were simply narrowed, and 2.0 passes while 0.5 does not, because only whole
  // numbers fit. The field "loose" is bound to nothing and takes anything.
  const struct {
    const char* name;
    Value value;
    bool takes;
  } cases[] = {
      {"pair", Value::parse("[-2147483648, 2147483647]"), true},
      {"pair", Value::parse("[2.0, -3e2]"), true},
      {"pair", Value::parse("[2147483648, 0]"), false},
      {"pair", Value::parse("[0, -2147483649]"), false},
      {"pair", Value::parse("[18446744073709551615, 0]"), false},
      {"pair", Value::parse("[1e10, -1e10]"), false},
      {"pair", Value::parse("[1, 0.5]"), false},
      {"pair", {1, kInfinity}, false},
      {"pair", Value::parse("[1, 2, 3]"), false},
      {"pair", Value::parse("[1]"), false},
      {"pair", Value::parse("[true, 0]"), false},
      {"pair", Value::parse("{\"a\": 1, \"b\": 2}"), false},
      {"time", 1e300, true},
      {"time", 7, true},
      {"time", true, false},
      {"time", "7", false},
      {"time", kInfinity, false},
      {"flag", true, true},
      {"flag", 1, false},
      {"flag", "x", false},
      {"name", "x", true},
      {"name", 5, false},
      {"loose", "anything", true},
  };
  for (const auto& [field, value, takes] : cases) {
    SCOPED_TRACE(fmt::format("{} = {}", field, value.dump()));
    // Read before Set, to prove that a refusal changes nothing: when [2147483648, 0] is refused,
    // the pair must still be [2, -300].
    const std::optional<Value> before = variables.Get(field);
    EXPECT_EQ(variables.Takes(field, value), takes);
    EXPECT_EQ(variables.Set(field, value), takes);
    EXPECT_EQ(variables.Get(field), takes ? std::optional(value) : before);
  }
}

}  // namespace
}  // namespace nerth
