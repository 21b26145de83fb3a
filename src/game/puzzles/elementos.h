#pragma once

#include <string>
#include <vector>

#include "game/puzzles/puzzle.h"

namespace game {

// Make the target by combining elements two at a time. A pair that makes nothing new costs a try.
class Elementos : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override { var = {}; }
  void Loading() override;
  void Cache() override { nerth.Cache({"elementosBg", "layerElements", "backElements"}); }
  void Start() override;
  void Loop(double milliseconds) override;
  void Touch(Point position, std::string_view id) override;
  void Button(std::string_view id, bool locked) override;
  void System(SystemEvent event) override { global.FullAds(event); }

 private:
  // One of the two places to which picked elements fly.
  struct Pick {
    Point pos;
    const char* nameText;
    std::string element;  // Empty while the place is free.
    bool flying = false;
  };

  void ShowIntro();
  void EndIntro();
  void ResetElementsPos();
  std::string NameOf(std::string_view element);
  Point SlotOf(std::string_view element);

  void SetFirstElement(std::string_view id);
  void SetSecondElement(std::string_view id);
  void Take(Pick& pick, std::string_view id, double flightTime, nerth::Action arrived = {});
  void CheckCombination();
  void Gain(std::string_view element);
  void ResetElements();
  void Return(Pick& pick);
  void ElementsLoad(bool win) { LoadResultOnce(nerth, var.alreadyLoad, win); }

  struct {
    std::string_view final;                    // The target.
    std::vector<std::string_view> myElements;  // In slot order.
    int tries = 0;
    bool canPlay = false;  // The intro is over.
    bool win = false;      // The target is made, so however the stage ends, it is won.
    bool alreadyLoad = false;
    Pick firstCombination{{190, 50}, "elementInfo1"};
    Pick secondCombination{{290, 50}, "elementInfo2"};
  } var;
};

}  // namespace game
