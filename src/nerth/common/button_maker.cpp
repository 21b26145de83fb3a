/*
 * Builds buttons as image objects, with their frames, touch listener, caption and starting lock. A
 * plain button is one pass through `New`, which checks the id and completes the pictures before it
 * creates anything. A sound button is two such buttons at one position, of which one is hidden.
 * `New` sets the button state before it adds the listener and the caption, since both write into
 * that state.
 */
#include "nerth/common/button_maker.h"

namespace nerth {

void ButtonMaker::New(ButtonDefinition definition) {
  const std::string& id = definition.id;
  if (!core_.scenes.CheckCanLoad("Button:New")) return;
  if (factory_.IsIdTaken(id)) {
    LogIdInUse(core_.log, id);
    return;
  }
  if (!CompleteImages(definition)) return;

  factory_.NewImage(core_.scenes.OrCurrent(definition.scene), id, definition.release,
                    definition.position);
  // `NewImage` returns nothing, so a refusal by the factory shows only as a missing record.
  ObjectRecord* button = Find(core_.objects, id);
  if (!button) return;
  // Frames are added in the order of the constants: the object's own image is `kReleasedFrame` 1,
  // this is `kPressedFrame` 2, and the disabled picture is `kLockedFrame` 3.
  factory_.AddFrame(id, definition.pressed);
  if (!definition.disabled.empty()) factory_.AddFrame(id, definition.disabled);

  button->button = ButtonState{.actsOnPress = definition.exec == "onPress"};
  button->FlipFrames(definition.flip);
  core_.placement.Turn(*button, definition.rotate);
  Listen(*button, definition);
  if (definition.text) AddCaption(*button, *definition.text);
  if (!definition.disabled.empty()) locks_.Lock(id, false);
}

void ButtonMaker::Sound(const SoundButtonDefinition& definition) {
  const std::string whileOff = SoundOffHalf(definition.id);
  const std::string whileOn = SoundOnHalf(definition.id);
  if (core_.objects.contains(whileOff) && core_.objects.contains(whileOn)) {
    core_.log("Can't create sound button with ID '{}+o/i'..", definition.id);
    return;
  }

  const auto makeHalf = [&](const std::string& id, const SoundButtonDefinition::Half& images) {
    // `exec` keeps its default, so a half acts on release. The id "snd" gives the halves "sndo"
    // and "sndi", both with "snd" as `originalId`, from which `ButtonTouches` derives the other
    // half's id.
    New({.id = id,
         .release = images.release,
         .pressed = images.pressed,
         .position = definition.position,
         .event = std::bind_front(&ButtonTouches::onSoundButton, &touches_),
         .originalId = definition.id});
  };
  makeHalf(whileOff, definition.on);
  makeHalf(whileOn, definition.off);
  core_.Hide(whileOn);
}

bool ButtonMaker::CompleteImages(ButtonDefinition& definition) const {
  std::string& release = definition.release;
  std::string& pressed = definition.pressed;
  if (!definition.image.empty()) release = pressed = definition.image;
  // One picture can serve for both states, so after these two lines `release` is empty only if no
  // picture was given.
  if (release.empty()) release = pressed;
  if (pressed.empty()) pressed = release;
  if (release.empty()) {
    core_.log("Release or pressed image for ID '{}' not found..", definition.id);
    return false;
  }

  for (const std::string& image : {release, pressed}) {
    if (factory_.ImageSize(image)) continue;
    LogUnknownImage(core_.log, image);
    return false;
  }
  if (factory_.ImageSize(release) != factory_.ImageSize(pressed)) {
    core_.log("Failed! Image sizes of '{}' and '{}' don't match..", release, pressed);
    return false;
  }
  return true;
}

void ButtonMaker::Listen(ObjectRecord& button, const ButtonDefinition& definition) {
  auto listener = definition.event;
  if (listener) {
    button.button->originalId = definition.originalId;
  } else {
    listener = std::bind_front(&ButtonTouches::onButton, &touches_);
  }
  // The listener and the id are captured by value, because the definition is gone once `New`
  // returns.
  button.onTouch = [listener, id = button.id](const engine::Touch& touch) { listener(touch, id); };
  button.AttachTouch();
}

void ButtonMaker::AddCaption(ObjectRecord& button, const CaptionDefinition& definition) {
  if (!definition.string) {
    core_.log("Failed! Can't find text string on Button '{}'..", button.id);
    return;
  }
  auto caption = core_.engine.display.NewText(*definition.string, definition.font, definition.size);
  caption->position = button.originalPosition + definition.offset;
  caption->outlined = definition.outlined;
  // A color with a part missing is ignored as a whole.
  if (definition.color.IsComplete()) caption->color = definition.color.Over({});
  button.button->caption = std::move(caption);
  button.button->captionOffset = definition.offset;
}

}  // namespace nerth
