#pragma once

#include <functional>
#include <optional>
#include <string>

#include "nerth/common/button_locks.h"
#include "nerth/common/button_touches.h"
#include "nerth/common/core.h"
#include "nerth/common/object_factory.h"

namespace nerth {

struct CaptionDefinition {
  std::optional<std::string> string;
  std::string font{engine::kSystemFont};
  double size = 16;
  Point offset;
  PartialColor color;  // Counts only when all three parts are given.
  bool outlined = false;
};

struct ButtonDefinition {
  std::string id;
  std::string image;  // Stands for both `release` and `pressed`.
  std::string release;
  std::string pressed;
  std::string disabled;  // A button that has this picture starts locked.
  Point position = kHidePos;
  std::string exec = "onRelease";  // Or "onPress".
  Flip flip = Flip::kNone;
  double rotate = 0;
  std::optional<CaptionDefinition> text;
  std::string scene;
  // Hears the button's touches in place of the usual listener.
  std::function<void(const engine::Touch&, const std::string& id)> event;
  std::string originalId;
};

struct SoundButtonDefinition {
  struct Half {
    std::string release;
    std::string pressed;
  };

  std::string id;
  Half on;   // Releasing it turns sound on.
  Half off;  // Releasing it turns sound off.
  Point position = kHidePos;
};

// The two operations that make buttons.
class ButtonMaker {
 public:
  ButtonMaker(Core& core, ObjectFactory& factory, ButtonLocks& locks, ButtonTouches& touches)
      : core_(core), factory_(factory), locks_(locks), touches_(touches) {}

  void New(ButtonDefinition definition);
  void Sound(const SoundButtonDefinition& definition);

 private:
  bool CompleteImages(ButtonDefinition& definition) const;
  void Listen(ObjectRecord& button, const ButtonDefinition& definition);
  void AddCaption(ObjectRecord& button, const CaptionDefinition& definition);

  Core& core_;
  ObjectFactory& factory_;
  ButtonLocks& locks_;
  ButtonTouches& touches_;
};

}  // namespace nerth
