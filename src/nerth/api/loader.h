/*
 * Declares the class that carries out start-up and then owns what must live on after it.
 * FullLoader calls the private overrides; GameGroup derives from this class, so the listeners and
 * pictures live as long as the API's Game member.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nerth/api/framework_state.h"
#include "nerth/api/listeners.h"
#include "nerth/common/full_loader.h"

namespace nerth {

// Start-up only records the images, and ends by entering the first scene.
class Loader : public FullLoader {
 public:
  Loader(NerthAPI& nerth, FrameworkState& state);

 private:
  void CompleteConfiguration() override;
  void MakeTables(const std::string& scene) override;
  void Probe(const std::string& scene) override;
  void Synchronize(const std::string& scene) override;
  void MakeEffectPicture(const ImageRecord& image) override;
  void MakeEffectObject(EffectCopyPlan copy) override;
  void Listen() override { listeners_.emplace(nerth_, state_); }
  void SetUpAdverts() override;
  void Finish() override;

  void MakeDeveloperOverlays();
  void EnterFirstScene();

  NerthAPI& nerth_;
  FrameworkState& state_;
  // Empty until Listen runs, so no event comes through it earlier in start-up.
  std::optional<Listeners> listeners_;
  // Owns the pictures made by MakeEffectPicture.
  std::vector<std::unique_ptr<engine::Node>> effectPictures_;
};

}  // namespace nerth
