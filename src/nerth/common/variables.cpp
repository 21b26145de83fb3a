/*
 * Looks a name up among the bound fields first and then among the loose values, so a binding hides
 * a loose value of the same name.
 */
#include "nerth/common/variables.h"

namespace nerth {

bool Variables::Takes(std::string_view name, const Value& value) const {
  const Binding* binding = Find(bound_, name);
  // Passing false tries the conversion without touching the field.
  return !binding || binding->write(value, false);
}

bool Variables::Set(std::string_view name, const Value& value) {
  const Binding* binding = Find(bound_, name);
  if (!binding) {
    loose_[std::string(name)] = value;
    return true;
  }
  return binding->write(value, true);
}

std::optional<Value> Variables::Get(std::string_view name) const {
  if (const Binding* binding = Find(bound_, name)) return std::make_optional(binding->read());
  if (const Value* value = Find(loose_, name)) return std::make_optional(*value);
  return std::nullopt;
}

}  // namespace nerth
