/*
 * Runs one set of tests against four revisions of the module, from the newest, EarlierLoader, to
 * the oldest, EarlierCollider. The fixture template derives from each revision's own fixture and
 * hides the differences in calls and file names behind a few helpers and constants. Tests set up
 * scenes, options and configuration first and then call StartUp or Play, which put them to use.
 * The last two tests run no game: they ask the compiler which operations and state each revision
 * has.
 */
#include <concepts>
#include <fstream>

#include "revisions.h"

namespace nerth::earlier {
namespace {

// The base class depends on the template parameter, so its members are found only through
// `this->`, in the helpers as well as in the tests.
template <typename Revision>
class EarlierRevision : public Revision {
 protected:
  // Known at compile time, so `if constexpr` can drop a branch that would not compile for the
  // revision at hand.
  static constexpr bool kIsNewest = std::same_as<Revision, EarlierLoader>;
  static constexpr bool kIsOldest = std::same_as<Revision, EarlierCollider>;
  static constexpr auto kPopUpType = kIsNewest ? "popupservice" : "popup";
  static constexpr auto kSaveFile = kIsNewest ? "Trial.NerthAPI" : "NerthAPI.crypto";

  // An animated ship at `kSpot`, and a fixed gate to its right.
  void MakeShipAndGate() {
    auto& objects = this->nerth->Object;
    objects.New({.id = "ship",
                 .image = "point",
                 .frame = {"loading"},
                 .position = kSpot,
                 .animation = {{"default", {.frames = {1, 2}, .delay = 50, .loop = true}}}});
    objects.New({.id = "gate", .image = "slider", .position = kOtherSpot});
    GiveBodies();
  }

  // Kept apart from the making of the objects, because one test gives the bodies anew from inside
  // a callback. Only the oldest revision has SetCollider; the others take the same wish through
  // SetPhysics.
  void GiveBodies() {
    auto& objects = this->nerth->Object;
    if constexpr (kIsOldest) {
      objects.SetCollider("ship", "trigger");
      objects.SetCollider("gate");
    } else {
      objects.SetPhysics("ship", {.collider = "trigger"});
      objects.SetPhysics("gate", {.gravity = false});
    }
  }

  void Launch() {
    if constexpr (kIsNewest) {
      this->nerth->Animation.Set("ship", "default");
    } else {
      this->nerth->Object.SetAnimation("ship", "default");
    }
  }

  // One flight step of 20 to the right, relative to where the ship is. The tests call it on each
  // Loop note, which carries the ship into the gate.
  void FlyOn() {
    if constexpr (kIsNewest) {
      this->nerth->Position.Set("ship", {20, 0}, kRelative);
    } else {
      this->nerth->Object.SetPosition("ship", {20, 0}, kRelative);
    }
  }
};

using Revisions = testing::Types<EarlierLoader, EarlierEffects, EarlierAnimation, EarlierCollider>;
// Instantiates each TYPED_TEST below once for each of the four types.
TYPED_TEST_SUITE(EarlierRevision, Revisions);

TYPED_TEST(EarlierRevision, PlaysASmallGameAndKeepsItsUnlock) {
  this->home.has = {"Button"};
  this->home.Loading = [&] {
    this->nerth->Button.New({.id = "play", .image = "button", .position = kSpot});
    this->nerth->Button.New(
        {.id = "bonus", .image = "button", .disabled = "loading", .position = kOtherSpot});
  };
  this->home.answer = [&](const std::string& note) {
    // The comma drops whatever Load returns and makes the answer true, but only for the play
    // button.
    return note == "Button play" && (this->nerth->Scene.Load("away"), true);
  };
  this->away.has = {"Loop", "Collider"};
  this->away.Loading = [&] { this->MakeShipAndGate(); };
  this->away.Start = [&] {
    this->Launch();
    this->nerth->Sound.Play({.sound = "music", .volume = 0.5});
  };
  bool won = false;
  this->away.answer = [&](const std::string& note) {
    if (note == "Loop") this->FlyOn();
    if (note.starts_with("Collider ship gate")) won = true;
    return false;
  };
  this->StartUp();
  // Discards the notes of the start, so that the taps below are compared alone.
  this->TakeNotes();

  // The locked button goes first, since the tap on "play" leaves the scene.
  this->device->Tap(kOtherSpot);
  this->device->Tap(kSpot);
  EXPECT_THAT(this->TakeNotes(), ElementsAre("Button bonus locked", "Button play"));
  EXPECT_THAT(this->SeenAt(kOtherSpot), ElementsAre("slider"));
  EXPECT_THAT(this->Volumes(), ElementsAre(0.5));
  EXPECT_THAT(this->FramesOf("ship", 30, 3), Contains(2));
  // The ship must not have reached the gate yet, or the wait below would prove nothing about the
  // flight.
  EXPECT_FALSE(won);
  ASSERT_TRUE(this->device->RunUntil([&] { return won; }, 500));

  // Unlocks a button of the home scene while "away" is current. Going back shows it unlocked, and
  // the second StartUp shows that the unlock was read from the save.
  this->nerth->Function.UnlockButton("bonus", kSave);
  this->nerth->Scene.Load("home");
  EXPECT_THAT(this->Volumes(), IsEmpty());
  EXPECT_THAT(this->SeenAt(kOtherSpot), ElementsAre("button"));
  EXPECT_TRUE(std::filesystem::exists(this->folder.Path() / this->kSaveFile));

  this->StartUp();
  this->TakeNotes();
  this->device->Tap(kOtherSpot);
  EXPECT_THAT(this->TakeNotes(), ElementsAre("Button bonus"));
}

// The sanitizers do most of the judging.
TYPED_TEST(EarlierRevision, LetsAnyCallbackSwitchHideRebuildAndRemove) {
  // Refers to the member itself, so the lambdas use whatever module it holds at the time they run.
  auto& module = this->nerth;
  const Action upheavals[] = {
      [&] { module->Scene.Load("away"); },
      [&] { module->Scene.Load("home"); },
      [&] { module->Object.Hide("ship"); },
      [&] { this->GiveBodies(); },
      [&] {
        // Only the newest revision can remove objects; for the others this upheaval does nothing.
        if constexpr (TestFixture::kIsNewest) {
          for (const char* id : {"ship", "gate", "go"}) module->Object.Remove(id);
        }
      },
  };
  this->home.has = {"Loop", "Collider", "Touch", "Button"};
  // Four callbacks times five upheavals make twenty games for each revision.
  for (const std::string& callback : this->home.has) {
    // Taken by value, because each round empties its own copy.
    for (Action upheaval : upheavals) {
      this->Play([&] {
        this->MakeShipAndGate();
        module->Object.SetTouch("ship");
        // The button lies on the touchable ship, so a single tap brings both the Touch and the
        // Button note.
        module->Button.New({.id = "go", .image = "button", .position = kSpot, .exec = "onPress"});
      });
      this->home.answer = [&](const std::string& note) {
        // The upheaval is emptied before it is called, so a callback that it sets off cannot run
        // it a second time.
        if (upheaval && note.starts_with(callback)) std::exchange(upheaval, nullptr)();
        if (note == "Loop") this->FlyOn();
        return false;
      };
      this->Launch();
      this->device->Tap(kSpot);
      this->device->RunFrames(10);
      // An upheaval that is still set means that its callback never came, and the round would have
      // tested nothing.
      EXPECT_FALSE(upheaval) << callback;
      // The lambda above refers to this round's `upheaval` and must be gone before that variable
      // is.
      this->home.answer = this->away.answer;
      module->Scene.Load("away");
      EXPECT_THAT(this->SeenAt(kOtherSpot), IsEmpty()) << callback;
    }
  }
}

TYPED_TEST(EarlierRevision, GivesEachFurtherUseOfAnImageACopyOfOneName) {
  this->home.Loading = [&] {
    this->nerth->Object.New({.id = "a", .image = "point", .position = kSpot});
    this->nerth->Object.New({.id = "b", .image = "point", .position = kOtherSpot});
    // The missing frame does not keep the object from being made: "c" is seen at its spot. Its
    // image is a second copy, yet it has the same name as the copy for "b", "point1" and not
    // "point2".
    this->nerth->Object.New({.id = "c", .image = "point", .frame = {"none"}, .position = kCenter});
    this->nerth->Object.New({.id = "d", .image = "none"});
  };
  this->StartUp();

  EXPECT_EQ(this->nerth->Object.GetImage("a"), "point");
  EXPECT_EQ(this->nerth->Object.GetImage("b"), "point1");
  EXPECT_EQ(this->nerth->Object.GetImage("c"), "point1");
  for (const Point spot : {kSpot, kOtherSpot, kCenter}) {
    EXPECT_THAT(this->SeenAt(spot), ElementsAre("point"));
  }
  const Strings log = this->TakeLog();
  EXPECT_THAT(log, Contains("Copying a new instance of image file 'point'.. done!").Times(2));
  EXPECT_THAT(log, IsSupersetOf({"Image ID 'none' not found..",
                                 "Image file 'none' not found in Game:Init() context.."}));
}

TYPED_TEST(EarlierRevision, KeepsGameValuesAcrossSwitches) {
  this->Play([&] {
    this->nerth->Object.New({.id = "a", .image = "point", .info = {{"life", 3}}});
  });
  // A missing value counts as 0, which differs from both 3 and 1 and fails the comparison.
  EXPECT_EQ(this->nerth->Object.GetInfo("a", "life").value_or(0), 3);
  this->nerth->Object.SetInfo("a", "life", 1);
  this->nerth->Scene.Load("away");
  // The value set by the game wins over the 3 in the object's definition.
  this->nerth->Scene.Load("home");
  EXPECT_EQ(this->nerth->Object.GetInfo("a", "life").value_or(0), 1);
}

TYPED_TEST(EarlierRevision, TakesItsDeviceFromTheConfigurationOnADesktop) {
  this->options.simulator = true;
  this->StartUp();
  EXPECT_THAT(this->TakeLog(), Contains("Missing device info, setting game as 'iPhone' device."));
  EXPECT_EQ(this->nerth->Game.GetScreen().x, 480);

  // Configuration changes take effect at the next StartUp.
  this->config.device = "iPad";
  this->StartUp();
  EXPECT_DOUBLE_EQ(this->nerth->Game.GetScreen().y, 356.8);

  this->options.simulator = false;
  this->StartUp();
  EXPECT_EQ(this->nerth->Game.GetScreen().limit.left, -48);
  EXPECT_FALSE(this->nerth->Game.GetInfo("platform"));
}

TYPED_TEST(EarlierRevision, ShowsAdvertsOnADeviceOnly) {
  // Only the first and the last entry reach a service. The second is meant for another device,
  // "inmob" is logged as unsupported, and "InnerActive" in this spelling leads to no call.
  this->config.ads = {{this->kPopUpType, "k"},
                      {this->kPopUpType, "x", "iPad"},
                      {"inmob"},
                      {"InnerActive", "unread"},
                      {"inneractive", "b"}};
  this->StartUp();
  EXPECT_THAT(this->TakeServiceCalls(),
              ElementsAre("PopUpModule.registerInstall(k)", "PopUpModule.showPopup(k)",
                          "AdvertLibrary.Init(inneractive, b)",
                          this->kIsNewest ? "AdvertLibrary.ShowBanner(-43, 270, 60)"
                                          : "AdvertLibrary.ShowBanner(0, 270, 60)"));
  EXPECT_THAT(this->TakeLog(), Contains("Advertisement 'inmob' not supported yet.."));

  this->options.simulator = true;
  this->StartUp();
  EXPECT_THAT(this->TakeServiceCalls(), IsEmpty());
  // In the simulator the newest revision alone shows something where the banner would be.
  EXPECT_EQ(this->SeenAt({150, 295}).empty(), !this->kIsNewest);
}

TYPED_TEST(EarlierRevision, StartsWithoutItsPopUpModuleItsFirstSceneOrAReadableSave) {
  this->headless.popUpModule = false;
  this->config.ads = {{this->kPopUpType, "k"}};
  this->config.modules["home"] = [] { throw std::runtime_error("broken"); };
  // The text breaks off in the middle, so it cannot be parsed. The stream is a temporary and
  // closes at the end of the statement, which puts the text on disk before StartUp reads it.
  std::ofstream(this->folder.Path() / this->kSaveFile) << "{\"button\": ";
  const auto kept = this->folder.Path() / (std::string(this->kSaveFile) + ".damaged");
  // The first name for a damaged save is already taken, so the new one has to go to ".damaged.2"
  // and leave this file as it is.
  std::ofstream(kept) << "kept before";
  this->StartUp();
  // Frames and touches have to work even with no scene loaded.
  this->device->RunFrames(2);
  this->device->Tap(kSpot);

  EXPECT_THAT(std::exchange(this->device->Recorded().errors, {}),
              ElementsAre(HasSubstr(".damaged.2'")));
  EXPECT_EQ(support::ReadFile(kept), "kept before");
  const Strings log = this->TakeLog();
  EXPECT_THAT(log, Contains("Default Scene failed to load.."));
  EXPECT_THAT(log, Contains(HasSubstr("Advertisement module")));
  // The failed first scene does not block the others.
  this->nerth->Scene.Load("away");
  EXPECT_EQ(this->nerth->State().core.scenes.current, "away");
}

TYPED_TEST(EarlierRevision, KnowsThreeLeaderboardProviders) {
  // The first entry lacks a board and is only logged, the second starts, and the third is refused
  // because a provider is already running.
  this->config.ranking = {{.type = "papaya", .key = "k"},
                          {.type = "papaya", .key = "k", .board = "top"},
                          {.type = "gamecenter"}};
  this->StartUp();
  this->nerth->Ranking.SetHighscore(7);
  EXPECT_THAT(this->TakeServiceCalls(),
              ElementsAre("Leaderboards.Start(papaya, [k])", "Leaderboards.Submit(top, 7)"));
  EXPECT_THAT(this->TakeLog(),
              IsSupersetOf({"Missing default 'board' in 'papaya' ranking..",
                            "Ranking provider is already running, you can't call two times.."}));

  this->config.ranking = {{.type = "gamecenter"}};
  this->StartUp();
  // For this provider the score goes to "org.example.trial", although the call names "top".
  this->nerth->Ranking.SetHighscore(7, "top");
  EXPECT_THAT(this->TakeServiceCalls(), Contains("Leaderboards.Submit(org.example.trial, 7)"));
}

TYPED_TEST(EarlierRevision, LogsAndKeepsTheConsoleTextUnlessBuiltForADevice) {
  struct Case {
    bool build;
    bool simulator;
    std::string text;
  };
  this->config.isBuild = true;
  for (const Case& c : {Case{true, true, "one\n"}, Case{true, false, ""}}) {
    this->config.build = c.build;
    this->options.simulator = c.simulator;
    this->StartUp();
    this->TakeLog();
    // The start may leave text of its own, so the test looks only at what is added to it.
    const std::string before = this->nerth->State().log.consoleText.text;
    EXPECT_THAT(before, Not(HasSubstr("starting up")));
    this->nerth->debug("one");
    // An empty expected text stands for silence in both places: no log line and an unchanged
    // console.
    EXPECT_EQ(this->TakeLog().empty(), c.text.empty());
    EXPECT_EQ(this->nerth->State().log.consoleText.text, before + c.text);
  }
}

TYPED_TEST(EarlierRevision, RefusesTheTwentySeventhScene) {
  // 25 letters join "home" and "away", which makes 27 scenes. The limit is 26 with the default
  // one, so "z" is refused and "y" is the last to get in.
  for (char name = 'b'; name <= 'z'; ++name) {
    this->config.scenes.emplace_back(1, name);
    this->config.modules[std::string(1, name)] = this->ModuleOf(this->away);
  }
  this->StartUp();
  const Strings log = this->TakeLog();
  EXPECT_THAT(log, Contains("You can't load more than 25 (+default) scenes..").Times(1));
  EXPECT_THAT(log, Contains(std::string(kDoubleSceneLoading)).Times(this->kIsNewest ? 1 : 0));

  this->nerth->Scene.Load("away");
  // Compares addresses: "away" and "y" come from the same module and share one set of variables.
  EXPECT_EQ(&this->nerth->Scene.Callback()->variables, this->nerth->Scene.GetInfo("y"));
}

// What each revision has, from the newest to the oldest.
#define EXPECT_OFFERS(call, ...) \
  EXPECT_EQ(Offers([](auto& nerth) -> decltype(void(call)) {}), (Four{__VA_ARGS__})) << #call

using Four = std::array<bool, 4>;

// Only the type of the lambda matters; it is never called. Its return type contains the tested
// expression, so where a revision lacks the operation the substitution fails and `invocable` is
// false instead of the build breaking.
template <typename Call>
Four Offers(Call) {
  return {std::invocable<Call, before_new_loader::NerthAPI&>,
          std::invocable<Call, before_new_effects::NerthAPI&>,
          std::invocable<Call, before_new_animation::NerthAPI&>,
          std::invocable<Call, before_new_collider::NerthAPI&>};
}

TEST(EarlierRevisions, OfferOnlyTheirOwnOperations) {
  EXPECT_OFFERS(nerth.Button.Unlock(""), 0, 0, 0, 0);
  EXPECT_OFFERS(nerth.Move.Cancel(""), 0, 0, 0, 0);
  EXPECT_OFFERS(nerth.Scale.Set("", 2), 0, 0, 0, 0);
  EXPECT_OFFERS(nerth.Object.Remove(""), 1, 0, 0, 0);
  EXPECT_OFFERS(nerth.System.Exit(), 1, 0, 0, 0);
  EXPECT_OFFERS(nerth.Function.GetInfo("", kIgnoreMissing), 1, 0, 0, 0);
  EXPECT_OFFERS(nerth.Object.New({.frames = {}}), 1, 0, 0, 0);
  EXPECT_OFFERS(nerth.Object.ToFront(""), 1, 1, 0, 0);
  EXPECT_OFFERS(nerth.Object.IsHided(""), 1, 1, 0, 0);
  EXPECT_OFFERS(nerth.Game.GetResolution(), 1, 1, 0, 0);
  EXPECT_OFFERS(nerth.Object.IsColliding(""), 1, 1, 1, 0);
  EXPECT_OFFERS(nerth.Object.SetFrame("", 1), 0, 1, 1, 1);
  EXPECT_OFFERS(nerth.Object.SetCollider(""), 0, 0, 0, 1);
  EXPECT_OFFERS(nerth.Switch(std::optional(1), {}), 1, 0, 0, 0);
}

// The oldest has no probes, no contacts to turn on after a switch, and no frame delay for `Loop`.
// None of them is kept where every revision would have it.
TEST(EarlierRevisions, KeepOnlyTheirOwnState) {
  EXPECT_OFFERS(nerth.State().probes.Runs("", Callback::kLoop), 1, 1, 1, 0);
  EXPECT_OFFERS(nerth.State().contacts, 1, 1, 1, 0);
  EXPECT_OFFERS(nerth.State().delay.Milliseconds(), 1, 1, 1, 0);
  // These paths compile in none of the four, the oldest included.
  EXPECT_OFFERS(nerth.State().core.scenes.Find("")->eventsRunning, 0, 0, 0, 0);
  EXPECT_OFFERS(nerth.State().core.scenes.collide, 0, 0, 0, 0);
  EXPECT_OFFERS(nerth.State().time.Delay(), 0, 0, 0, 0);
}

}  // namespace
}  // namespace nerth::earlier
