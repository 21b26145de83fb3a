#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "support/folders.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A headless engine, and a log in which callbacks note that they ran.
class EngineTest : public testing::Test {
 protected:
  // A callback, for any event, that notes its name.
  auto Note(std::string name) {
    return [this, name = std::move(name)](const auto&...) { log.push_back(name); };
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
  std::vector<std::string> TakeErrors() { return std::exchange(headless.Recorded().errors, {}); }

  void TearDown() override { EXPECT_THAT(TakeErrors(), IsEmpty()); }

  support::TemporaryFolder folder;
  Headless headless{{.assets = support::AssetFolder(), .documents = folder.Path()}};
  Engine& engine = headless.GetEngine();
  std::vector<std::string> log;
};

}  // namespace engine
