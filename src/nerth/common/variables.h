#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/whole_numbers.h"
#include "nerth/common/types.h"

namespace nerth {

template <typename T>
inline constexpr bool kIsArray = false;
template <typename T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// The value as a field of type T, or nothing if the field cannot hold it. Each kind comes only from
// its own, where a plain `get` would make 1.0 of true and cast a number that does not fit: a number
// must be finite, and whole and within range for a whole field, and an array must be of T's length.
template <typename T>
std::optional<T> FieldValue(const Value& value) {
  if constexpr (std::same_as<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::integral<T>) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (std::in_range<T>(number)) return static_cast<T>(number);
    } else if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (std::in_range<T>(number)) return static_cast<T>(number);
    } else if (value.is_number_float()) {
      return engine::Whole<T>(value.get<double>());
    }
  } else if constexpr (std::same_as<T, double>) {
    if (value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
  } else if constexpr (std::same_as<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if constexpr (kIsArray<T>) {
    if (!value.is_array() || value.size() != std::tuple_size_v<T>) return std::nullopt;
    T array{};
    for (std::size_t at = 0; at < array.size(); ++at) {
      auto element = FieldValue<typename T::value_type>(value[at]);
      if (!element) return std::nullopt;
      array[at] = std::move(*element);
    }
    return array;
  } else {
    static_assert(!sizeof(T), "a field of this type has no checked conversion");
  }
  return std::nullopt;
}

// A scene's variables by name, which is how parameters reach them. A bound name stands for a typed
// field of the scene; a value under any other name is kept as it is.
class Variables {
 public:
  template <typename T>
  void Bind(std::string name, T& field) {
    bound_[std::move(name)] = {[&field] { return Value(field); },
                               [&field](const Value& value, bool write) {
                                 std::optional<T> held = FieldValue<T>(value);
                                 if (held && write) field = std::move(*held);
                                 return held.has_value();
                               }};
  }

  // Whether Set would take the value.
  bool Takes(std::string_view name, const Value& value) const;
  // False, and nothing changes, if the value does not fit the bound field.
  bool Set(std::string_view name, const Value& value);
  std::optional<Value> Get(std::string_view name) const;

 private:
  struct Binding {
    std::function<Value()> read;
    // False if the field cannot hold the value; it is written only if asked and it can.
    std::function<bool(const Value&, bool write)> write;
  };

  IdMap<Binding> bound_;
  Fields loose_;
};

// Writes through to a scene's variables, and cannot be read.
class WriteProxy {
 public:
  // With `written`, the name of each write is noted there.
  explicit WriteProxy(Variables& variables, std::set<std::string>* written = nullptr)
      : variables_(variables), written_(written) {}

  void Set(std::string_view name, const Value& value) {
    if (variables_.Set(name, value) && written_) written_->emplace(name);
  }

 private:
  Variables& variables_;
  std::set<std::string>* written_;
};

}  // namespace nerth
