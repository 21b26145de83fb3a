/*
 * Checks buttons from touch to callback, along with their locks and the sound switch. The fixture
 * notes each call of the home scene's Button function, and the tests compare those notes with the
 * pictures seen at a button's spot. Calling Start without a function builds the same buttons
 * again, which is how the tests tell a saved lock from one that only lived in memory.
 */
#include "test_game.h"

namespace nerth {
namespace {

using enum engine::TouchPhase;

class Buttons : public TestGame {
 protected:
  Buttons() { home.Button = Note("Button"); }
};

TEST_F(Buttons, AreReleasedWhereverTheFingerLifts) {
  Start([this] {
    nerth->Button.New({.id = "a",
                       .release = "point",
                       .pressed = "loading",
                       .position = kSpot,
                       .text = CaptionDefinition{.string = "Go"}});
    nerth->Button.New({.id = "b", .image = "button", .position = kOtherSpot});
  });
  for (const Point lift : {kSpot, kOtherSpot, kEmptySpot}) {
    device->SendTouch(kBegan, kSpot);
    // While "a" is held, a touch on "b" is ignored: it neither notes anything nor takes over the
    // release, even when the finger lifts over "b".
    device->SendTouch(kBegan, kOtherSpot);
    EXPECT_THAT(SeenAt(kSpot), ElementsAre("loading", "Go"));
    EXPECT_THAT(notes, IsEmpty());
    device->SendTouch(kEnded, lift);
    EXPECT_THAT(SeenAt(kSpot), ElementsAre("point", "Go"));
    EXPECT_THAT(TakeNotes(), ElementsAre("Button a"));
  }
  nerth->Scene.Load("away");
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
}

TEST_F(Buttons, AnswerAtOnceWhenLockedOrMadeToActOnPress) {
  Start([this] {
    nerth->Button.New({.id = "level", .image = "point", .disabled = "slider", .position = kSpot});
    nerth->Button.New({.id = "fire", .image = "point", .position = kOtherSpot, .exec = "onPress"});
  });
  device->SendTouch(kBegan, kSpot);
  // A locked button does not hold the touch, so this second press gets through to "fire".
  device->SendTouch(kBegan, kOtherSpot);
  EXPECT_THAT(TakeNotes(), ElementsAre("Button level locked", "Button fire"));
  device->SendTouch(kEnded, kSpot);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("slider"));
}

TEST_F(Buttons, KeepASavedUnlockThroughARestart) {
  Start([this] {
    nerth->Button.New({.id = "one", .image = "point", .disabled = "slider", .position = kSpot});
    for (const char* id : {"two", "three"}) {
      // A picture for the disabled state is what gives a button a lock to save; "plain" has none
      // and is absent from the map below.
      nerth->Button.New({.id = id, .image = "point", .disabled = "slider"});
    }
    nerth->Button.New({.id = "plain", .image = "point"});
  });
  nerth->Button.Unlock("one", kSave);
  EXPECT_EQ(Value::parse(*device->GetEngine().documents.Read("Test.NerthAPI")),
            Value::parse(R"({"button": {"one": true, "two": false, "three": false}})"));
  // Once saved, the map goes along with any later save.
  nerth->Button.Unlock("two");
  // This save takes the unlock of "two" along. The unlock of "three" comes after it and is lost in
  // the restart.
  nerth->Function.SetInfo("other", 1);
  nerth->Button.Unlock("three");

  Start();
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  EXPECT_EQ(nerth->Button.IsUnlocked("two"), true);
  EXPECT_EQ(nerth->Button.IsLocked("three"), true);
  EXPECT_EQ(nerth->Button.IsLocked("plain"), true);
  EXPECT_EQ(nerth->Button.IsLocked("nothing"), std::nullopt);
  nerth->Function.LockButton("one", kSave);
  Start();
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("slider"));
}

TEST_F(Buttons, SayWhatIsWrongWithARequest) {
  const std::pair<ButtonDefinition, std::string> cases[] = {
      {{.id = "a"}, "Release or pressed image for ID 'a' not found.."},
      {{.id = "a", .release = "point", .pressed = "x"},
       "Image file 'x' not found in Game:Init() context.."},
      {{.id = "a", .release = "point", .pressed = "slider"},
       "Failed! Image sizes of 'point' and 'slider' don't match.."},
      {{.id = "a", .pressed = "point", .text = CaptionDefinition{}},
       "Failed! Can't find text string on Button 'a'.."}};
  Start([&] {
    // Drops the lines of the start itself, so that each request can be matched with exactly one
    // line.
    TakeLog();
    for (const auto& [definition, line] : cases) {
      nerth->Button.New(definition);
      EXPECT_THAT(TakeLog(), ElementsAre(line));
    }
    nerth->Object.New({.id = "ship", .image = "point"});
  });
  // "ship" exists but is no button, while "x" does not exist at all.
  nerth->Button.Unlock("ship");
  nerth->Function.LockButton("x");
  EXPECT_THAT(TakeLog(), ElementsAre("Button ID 'ship' not found..", "Object ID 'x' not found.."));
}

TEST_F(Buttons, TheSoundPairShowsAndSwitchesTheTrueState) {
  Start([this] {
    nerth->Button.Sound(
        {.id = "sound", .on = {"point", "point"}, .off = {"button", "button"}, .position = kSpot});
  });
  nerth->Sound.Play({.sound = "music", .volume = 0.75, .loop = true});
  // The picture of `on` shows while the music is silent, that of `off` while it is heard. The
  // volume returns to the 0.75 it was played at, not to 1.
  for (const auto& [half, volume] : {std::pair{"point", 0.0}, {"button", 0.75}}) {
    device->Tap(kSpot);
    EXPECT_THAT(SeenAt(kSpot), ElementsAre(half));
    // Keeps the music through the switch, so the rebuilt button has to find out the present state
    // by itself.
    nerth->Scene.Load({.scene = "home", .sound = true});
    EXPECT_THAT(SeenAt(kSpot), ElementsAre(half));
    EXPECT_THAT(Volumes(), ElementsAre(volume));
  }
  EXPECT_THAT(notes, IsEmpty());

  device->SendTouch(kBegan, kSpot);
  // Lifting elsewhere does not switch the sound; the scene's Button function is called instead,
  // with the id "soundi".
  device->SendTouch(kEnded, kEmptySpot);
  EXPECT_THAT(notes, ElementsAre("Button soundi"));
  EXPECT_THAT(Volumes(), ElementsAre(0.75));
}

}  // namespace
}  // namespace nerth
