#pragma once

#include "game/challenges.h"
#include "game/scene.h"

namespace game::campaign {

// The part chooser. It offers a level's challenges on their own, or its course.
class ChoosePlay : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override { var = {}; }
  void Loading() override;
  void Start() override;
  void Button(std::string_view id, bool locked) override;
  void System(SystemEvent event) override { global.FullAds(event); }

 private:
  void ReadChallenges();
  void Offer(const Challenge& challenge, int part);
  int PartOf(const Challenge& challenge) const;

  struct {
    nerth::Ids challenges;  // Scene names, in the order of the parts.
  } var;
};

}  // namespace game::campaign
