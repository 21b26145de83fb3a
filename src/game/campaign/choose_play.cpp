/*
 * Lets the player fly a level whole or pick one of its challenges. Loading makes a hidden button
 * for each known challenge, since the level's own list is only read in Start, which then slides in
 * the ones it names. That list also turns a tapped challenge back into its part number before the
 * intro loads.
 */
#include "game/campaign/choose_play.h"

#include "game/campaign/hand_over.h"
#include "game/campaign/slide_in.h"
#include "game/numbered.h"
#include "game/routes.h"
#include "game/widgets.h"

namespace game::campaign {
namespace {

constexpr int kMostParts = 3;
constexpr Point kFullLevelPos{240, 100};
constexpr Point kRowCenter{240, 200};
constexpr double kRowPitch = 100;
constexpr int kStarOnFrame = 2;

// Ids are shared by all scenes, and the main menu has the plain "play<stem>".
std::string ButtonId(const Challenge& challenge) {
  return fmt::format("play{}Choose", challenge.stem);
}

std::string StarId(int part) { return Numbered("starChoose", part); }

}  // namespace

void ChoosePlay::Loading() {
  CreateBackground(nerth, "chooseBg", "menuBackground");
  nerth.Button.New(BackButton("backToLevels", kBackButtonPos));
  nerth.Button.New(
      {.id = "playMaze",
       .release = "challengeFull",
       .pressed = "challengeFullOff",
       .position = kFullLevelPos + kSlide,
       .text = nerth::CaptionDefinition{.string = "Full Level", .font = kFont, .size = 35}});
  nerth.Text.New(Label("chooseInfo", "Choose Challenge", 35, {155, 40}));
  for (const Challenge& challenge : kChallenges) {
    nerth.Button.New(ChallengeButton(ButtonId(challenge), challenge, nerth::kHidePos));
  }
  for (int part = 1; part <= kMostParts; ++part) {
    nerth.Object.New({.id = StarId(part), .image = "starOff", .frame = {"starOn"}});
  }
}

void ChoosePlay::Start() {
  SlideIn(nerth, "playMaze", kFullLevelPos);
  // Must come before the loop: both its length and the spacing in Offer depend on this list.
  ReadChallenges();
  for (int part = 1; part <= std::ssize(var.challenges); ++part) {
    const Challenge* challenge = FindChallenge(var.challenges[part - 1]);
    // A name that matches no known challenge is skipped, but its place in the row stays empty.
    if (challenge) Offer(*challenge, part);
  }
}

void ChoosePlay::ReadChallenges() {
  // A level without an entry gives an empty list, so just the full-level button slides in.
  const nerth::Value::json_pointer level(
      fmt::format("/world{}/level{}", global.world, global.level));
  var.challenges = global.GetGameInfo().value(level, nerth::Ids{});
}

void ChoosePlay::Offer(const Challenge& challenge, int part) {
  // The row is centred for any number of parts: three stand at x 140, 240 and 340, two at 190 and
  // 290.
  const double middle = static_cast<double>(var.challenges.size() + 1) / 2;
  const Point place = kRowCenter + Point{(part - middle) * kRowPitch, 0};
  SlideIn(nerth, ButtonId(challenge), place);
  SlideIn(nerth, StarId(part), place + kStarOffset);
  const std::string won = fmt::format("star{}{}", part, LevelButtonId(global.level, global.world));
  if (nerth.Button.IsUnlocked(won) == true) nerth.Frame.Set(StarId(part), kStarOnFrame);
}

void ChoosePlay::Button(std::string_view id, bool) {
  if (id == "backToLevels") nerth.Scene.Load(ToLevelSelect());
  if (id == "playMaze") nerth.Scene.Load(ToCourseCard());
  for (const Challenge& challenge : kChallenges) {
    if (id != ButtonId(challenge)) continue;
    global.part = PartOf(challenge);
    nerth.Scene.Load(ToIntroOf(challenge.scene));
  }
}

// The loop can start at 2 because part 1 is also the answer when nothing matches.
int ChoosePlay::PartOf(const Challenge& challenge) const {
  for (int part = 2; part <= std::ssize(var.challenges); ++part) {
    if (var.challenges[part - 1] == challenge.scene) return part;
  }
  return 1;
}

}  // namespace game::campaign
