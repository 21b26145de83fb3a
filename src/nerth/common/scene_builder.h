#pragma once

#include <optional>
#include <string>

#include "nerth/common/core.h"

namespace nerth {

// What start-up does with each scene: loads its module, lets it create its things, hides them
// again, and finds out which callbacks it has.
class SceneBuilder {
 public:
  virtual ~SceneBuilder() = default;

 protected:
  explicit SceneBuilder(Core& core) : core_(core) {}

  void BuildFirst();
  // Shows and starts the first scene, which is probed only after that.
  void StartFirst();
  // False if the module fails to load.
  bool Build(const std::string& scene);

  void LogSynchronized(const std::string& scene);

  virtual void Probe(const std::string& scene) = 0;
  virtual void BeforeModule() {}
  virtual void ReportFailedModule(const std::string& scene, const std::string& error);
  // Comes just before the scene's `Loading`.
  virtual void MakeTables(const std::string& /*scene*/) {}
  // The last step for each scene but the first.
  virtual void Synchronize(const std::string& scene);

  Core& core_;

 private:
  // Gives the error, if there is one.
  std::optional<std::string> LoadModule(const std::string& module, const std::string& scene);
  void CreateItems(const std::string& scene);
};

}  // namespace nerth
