/*
 * Changes the game from inside its own callbacks and checks that the framework can go on
 * afterwards. Play starts a game, arms one upheaval for one named place, and then walks through
 * loading, a tap, frames, a bullet and a pause. The callbacks report their place to Reach, which
 * sets the upheaval off once. The test combines the places with the upheavals and requires that
 * the upheaval came about and that leaving the scene clears everything from the tapped spot and
 * the physics world.
 */
#include "test_game.h"

namespace nerth {
namespace {

// Whatever the framework calls may change anything. Every such place is tried with every kind of
// upheaval; the sanitizers do most of the judging.
class Reentry : public TestGame {
 protected:
  // Long enough to live on the heap, where a dangling view of them is noticed.
  const std::string ship = "a ship with a very long name";
  const std::string rock = "a rock with a very long name";
  const std::string knob = "a button with a very long name";

  Reentry() {
    // Reach comes before Note, so the callback still has work to do after the upheaval, when its
    // object or scene may be gone. The place is copied because the hook outlives this call.
    const auto hook = [this](const std::string& place) {
      return [this, place](auto... arguments) {
        Reach(place);
        Note(place)(arguments...);
      };
    };
    home = {.Loading = [this] { Furnish(); },
            .Initialize = hook("Initialize"),
            .Cache =
                [this] {
                  Reach("Cache");
                  nerth->Cache(Ids{ship, rock, knob});
                },
            .Start = hook("Start"),
            .Loop = hook("Loop"),
            .Touch = hook("Touch"),
            .Movement = hook("Movement"),
            .Button = hook("Button"),
            .Collider =
                [this](std::string_view name, std::string_view other, ContactPhase phase) {
                  // A call that names the bullet first counts as a place of its own, hit. The
                  // mirrored call, with the bullet second, falls under its phase.
                  Reach(name == "shot" ? "hit" : Word(phase));
                  Note("Collider")(name, other);
                },
            .Accelerate = hook("Accelerate"),
            .Pause = hook("Pause")};
  }

  void Furnish() {
    for (const std::string& id : {ship, rock, std::string("coin")}) {
      nerth->Prefab.New({.id = id,
                         .image = "point",
                         .position = kSpot,
                         .animation = {{"default", {.frames = {1}, .delay = 0, .loop = true}}},
                         .touch = true,
                         .physics = PhysicsDefinition{.collider = kTrigger}});
    }
    nerth->Button.New({.id = knob, .image = "button", .position = kSpot});
  }

  void Reach(const std::string& place) {
    // The upheaval is emptied before it runs. A reload, for example, passes the same place again
    // and would otherwise set itself off without end.
    if (place == place_ && upheaval_) std::exchange(upheaval_, nullptr)();
  }

  void StartActions() {
    const auto done = [this](const std::string& place) {
      return [this, place] {
        Reach(place);
        Note(place)();
      };
    };
    // After a switch the coin cannot be spawned, and an empty id takes its place. The times are 0
    // so that the callbacks come within the next few frames.
    for (const std::string& id : {ship, rock, nerth->Prefab.Spawn("coin", kSpot).value_or("")}) {
      nerth->Move.Position(id, kSpot, 0, done("moved"));
      nerth->Transition.Alpha(id, 1, 0, done("faded"));
      nerth->Register.Loop(id, 0, done("waited"), 2);
    }
  }

  // Passes through every place, and gives whether the upheaval came about.
  bool Play(const std::string& place, const Action& upheaval) {
    Start();
    // Armed only after Start, so that the game is up first. The load that follows passes
    // Initialize, Cache and Start again, and may already end in another scene.
    place_ = place;
    upheaval_ = upheaval;
    nerth->Scene.Load("home");
    if (nerth->Scene.GetCurrent() == "home") StartActions();
    device->Tap(kSpot);
    device->RunFrames(3);
    nerth->Bullet.Shoot({.name = "shot", .image = "point", .position = kSpot});
    device->RunFrames(2);
    nerth->Object.Hide(rock);
    device->RunFrames(2);
    nerth->Pause.Set(true);
    nerth->Pause.Set(false);
    device->RunFrames(20);
    // Reach leaves the upheaval empty, so an empty one means that the place was reached. The
    // exchange also disarms one that was not used, before the next game starts.
    return !std::exchange(upheaval_, nullptr);
  }

 private:
  std::string place_;
  Action upheaval_;
};

TEST_F(Reentry, AnyCallbackMayRemoveCancelAddAndSwitch) {
  const std::pair<std::string, Action> upheavals[] = {
      {"switch", [this] { nerth->Scene.Load("away"); }},
      {"reload", [this] { nerth->Scene.Load("home"); }},
      {"fade", [this] { nerth->Scene.Load({.scene = "away", .fade = true}); }},
      {"add", [this] { StartActions(); }},
      {"remove",
       [this] {
         for (const std::string& id : nerth->Info.CachedObjects()) nerth->Object.Remove(id);
         nerth->Object.Remove(knob);
       }},
      {"cancel and rebuild",
       [this] {
         for (const std::string& id : {ship, rock}) {
           nerth->Move.Cancel(id);
           nerth->Transition.CancelAll(id);
           nerth->Wait.Cancel(id);
           nerth->Object.Cache(id);
           nerth->Scale.Set(id, 2);
         }
       }},
  };
  for (const char* place :
       {"Initialize", "Cache", "Start", "Loop", "Touch", "Movement", "Button", "Accelerate",
        "Pause", "start", "stay", "finish", "hit", "moved", "faded", "waited"}) {
    // 16 places and 6 upheavals make 96 games.
    for (const auto& [name, upheaval] : upheavals) {
      SCOPED_TRACE(name + " in " + place);
      EXPECT_TRUE(Play(place, upheaval));
      // Whatever the upheaval did, no picture and no body of `home` may be left after leaving it.
      EXPECT_TRUE(nerth->Scene.Load("away"));
      EXPECT_THAT(SeenAt(kSpot), IsEmpty());
      EXPECT_THAT(device->GetEngine().physics.Outlines(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace nerth
