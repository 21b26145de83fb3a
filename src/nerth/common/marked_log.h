#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "nerth/common/configuration.h"
#include "nerth/common/log.h"

namespace nerth {

inline constexpr std::string_view kWithoutLabel = "MOD:WITHOUT";
inline constexpr std::string_view kBlankLine = "MOD:BLANK";

// The log that understands the "MOD:" markers and can stamp its lines with the time of day.
class MarkedLog : public Log {
 public:
  MarkedLog(engine::Engine& engine, const GameConfiguration& config, std::string label,
            std::function<bool()> isActive);

  virtual void Write(std::string_view text, std::string_view mode);

  void Line(std::string_view text) override { Write(text, {}); }
  void Detail(std::string_view text) override { Write(text, kWithoutLabel); }
  void Blank() override { Write(kBlankLine, {}); }

 protected:
  bool IsActive() const { return isActive_(); }

 private:
  engine::Engine& engine_;
  const GameConfiguration& config_;
  std::string label_;
  std::function<bool()> isActive_;
};

}  // namespace nerth
