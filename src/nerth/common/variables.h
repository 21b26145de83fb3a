#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "nerth/common/types.h"

namespace nerth {

// A scene's variables by name, which is how parameters reach them. A bound name stands for a typed
// field of the scene; a value under any other name is kept as it is.
class Variables {
 public:
  template <typename T>
  void Bind(std::string name, T& field) {
    bound_[std::move(name)] = {[&field] { return Value(field); },
                               [&field](const Value& value) { field = value.get<T>(); }};
  }

  // False, and nothing changes, if the value does not fit the bound field.
  bool Set(std::string_view name, const Value& value);
  std::optional<Value> Get(std::string_view name) const;

 private:
  struct Binding {
    std::function<Value()> read;
    std::function<void(const Value&)> write;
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
