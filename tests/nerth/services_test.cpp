/*
 * Checks the game's side of sound, adverts, rankings, score and achievements against a pretend
 * device that records calls to outside services. Tests fill `config` and `options` before Start(),
 * since providers are chosen while the game starts. They then call the game's functions and
 * compare TakeServiceCalls(), the log and the alerts. In the simulator the adverts and rankings
 * reach no service: an advert is drawn on screen and a ranking raises an alert instead.
 */
#include "test_game.h"

namespace nerth {
namespace {

using Services = TestGame;
using enum engine::DeviceProfile;
using testing::IsSupersetOf;

TEST_F(Services, SoundStaysOffUntilItIsEnabledAgain) {
  Start();
  nerth->Sound.Play({.sound = "music", .volume = 0.75, .loop = true});
  nerth->Sound.Disable();
  // Sounds played while disabled still start, at volume 0, and get their own volume once enabled.
  // The unknown one adds no entry.
  nerth->Sound.Play({.sound = "music", .volume = 0.5});
  nerth->Sound.Play({.sound = "unknown"});
  EXPECT_THAT(Volumes(), ElementsAre(0, 0));
  nerth->Sound.Enable();
  EXPECT_THAT(Volumes(), ElementsAre(0.75, 0.5));
  // After five minutes the sound without a loop has ended and the looping one remains.
  device->RunFor(300'000);
  EXPECT_THAT(Volumes(), ElementsAre(0.75));
}

TEST_F(Services, TheBannerIsShownOnTheDevicesThatItIsFor) {
  const std::tuple<engine::DeviceProfile, std::optional<std::string>, std::string> cases[] = {
      {kAndroid, std::nullopt, "-43, 270"},
      {kKindleFire, "KindleFire", "-33, 270"},
      {kIPad, "iPhone/iPad", "0, 708"},
      {kIPhone, "iPad/iPhone", "0, 270"}};
  for (const auto& [profile, only, position] : cases) {
    options.device = profile;
    // The first entry fits the device, or names none; the second fits no device, so one Init is
    // expected. "iPhone/iPad" and "iPad/iPhone" show that a name may stand anywhere in the list.
    config.ads = {{"inneractive", "KEY", only}, {"inneractive", "OTHER", "Toaster"}};
    Start();
    EXPECT_THAT(TakeServiceCalls(), ElementsAre("AdvertLibrary.Init(inneractive, KEY)",
                                                "AdvertLibrary.ShowBanner(" + position + ", 60)"));
  }
  device->SendAdvertResult(/*isError=*/false);
  device->SendAdvertResult(/*isError=*/true);
  EXPECT_THAT(TakeLog(), ElementsAre("Failed! You can't load 'inneractive' advertisement.."));

  options.simulator = true;
  // The simulator shows its test advert although "Toaster" matches no device.
  config.ads = {{"inneractive", "KEY", "Toaster"}};
  Start();
  EXPECT_THAT(TakeServiceCalls(), IsEmpty());
  EXPECT_THAT(SeenAt({150, 295}), ElementsAre("rectangle", "Test Advertisement"));
}

TEST_F(Services, TheAdvertClientWorksUnlessAdvertsWereRemovedDuringStartUp) {
  // The later "revmob" entry wins, and its key serves both systems. The name is matched by case,
  // so "RevMob" is passed over.
  config.ads = {{"revmob", "OLD"}, {"revmob", "K"}, {"RevMob", "IGNORED"}};
  Start();
  // Removing adverts after the start hides the banner but leaves the client working. Done during
  // the start, as below, it keeps the client from working at all.
  nerth->Ads.Remove();
  nerth->Ads.ShowPopUp();
  nerth->Ads.ShowBanner({.y = 10});
  EXPECT_THAT(
      TakeServiceCalls(),
      ElementsAre("AdvertLibrary.Hide()", "AdvertClient.ShowPopUp({Android=K, iPhone OS=K})",
                  "AdvertClient.ShowBanner({Android=K, iPhone OS=K}, 240, 10, 300, 40)"));

  Start([this] { nerth->Ads.Remove(); });
  nerth->Ads.ShowFullScreen();
  nerth->Ads.OpenUrl();
  EXPECT_THAT(TakeLog(), ElementsAre("Ads:ShowFullScreen() RevMob not working.",
                                     "Ads:OpenUrl() RevMob not working."));
}

TEST_F(Services, ScoresGoToTheFirstProviderThatIsComplete) {
  // The type is matched whatever its case: "OpenFeint" starts openfeint. An entry with just a key
  // is incomplete, so the third case falls through to gamecenter.
  const RankingEntry complete{"OpenFeint", "K", "S", "I", "B"};
  const std::pair<std::vector<RankingEntry>, Strings> cases[] = {
      {{}, {}},
      {{complete, {"gamecenter"}},
       {"Leaderboards.Start(openfeint, [K, S, Test, I])", "Leaderboards.Submit(B, 5, 5 pts)",
        "Leaderboards.Submit(top, 6, 6%)", "Leaderboards.Show()"}},
      {{{"openfeint", "K"}, {"gamecenter"}},
       {"Leaderboards.Start(gamecenter, [])", "Leaderboards.Submit(org.example.test, 5)",
        "Leaderboards.Submit(top, 6)", "Leaderboards.Show(AllTime)"}}};
  for (const auto& [ranking, calls] : cases) {
    config.ranking = ranking;
    for (const bool simulator : {false, true}) {
      options.simulator = simulator;
      Start();
      // Without a board the default is used: "B" from the entry, or the app's own name for
      // gamecenter.
      nerth->Ranking.SetHighscore(5);
      nerth->Ranking.SetHighscore(6, "top", "%");
      nerth->Ranking.Leaderboard();
      EXPECT_EQ(TakeServiceCalls(), simulator ? Strings{} : calls);
      EXPECT_EQ(device->Alerts().size(), simulator && !ranking.empty());
      // With no ranking, each of the three calls above logs one line.
      EXPECT_EQ(TakeLog(), Strings(ranking.empty() ? 3 : 0, "Ranking is currently not enabled.."));
    }
  }
}

TEST_F(Services, TheLogTellsOfEachEntryButOfNoKeyOrSecret) {
  config.ads = {{"revmob", "HUSH"}, {"inneractive", "HUSH"}, {"inmob", "HUSH", "iPad"}};
  config.ranking = {{.type = "openfeint", .key = "HUSH", .id = "HUSH"},
                    {"openfeint", "HUSH", "HUSH", "HUSH", "board"},
                    {"gamecenter"}};
  // Launched in two steps to catch the lines logged during the start.
  Launch();
  FinishStartUp();
  const Strings log = TakeLog();
  EXPECT_THAT(log, Not(Contains(HasSubstr("HUSH"))));
  EXPECT_THAT(log,
              IsSupersetOf({"You can't load 'inmob' on 'Android' device..",
                            "Default system 'Advertisement' is already inserted!",
                            "Starting loading ranking modules..",
                            "Missing default 'secret' in 'openfeint' ranking..",
                            "Missing default 'board' in 'openfeint' ranking..",
                            "Ranking module 'openfeint' is already inserted!",
                            "Ranking provider is already running, you can't call two times.."}));
}

TEST_F(Services, TheScoreStaysThroughSwitchesAndNeverFallsBelowZero) {
  Start();
  nerth->Game.EnableScore(kSpot, 20, "system");
  nerth->Game.AddScore(30);
  // A negative score is refused, not cut to 0, so 30 remains. Taking 50 from 30 below does stop at
  // 0.
  nerth->Game.SetScore(-5);
  nerth->Scene.Load("away");
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("30"));
  nerth->Game.RemoveScore(50);
  nerth->Game.SetScorePosition(kOtherSpot);
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("0"));
}

TEST_F(Services, OnlyKnownAchievementsCount) {
  Start();
  for (const char* name : {"test", "test", "other"}) nerth->Achievements.Add(name, 3);
  // A record counts only if it beats the total: 3 + 3 makes 6, and 2 leaves it there.
  nerth->Achievements.Add("test", 2, /*record=*/true);
  EXPECT_EQ(nerth->Achievements.Get("test"), 6);
  EXPECT_FALSE(nerth->Achievements.Get("other"));
}

}  // namespace
}  // namespace nerth
