/*
 * Sends touches to nodes and reads from a log which of them heard it, and in what order. Further
 * tests cover the mapping from window to screen, the sharing of picture files and the measuring of
 * texts. The tests own their nodes through unique pointers, so resetting one takes it off the
 * display.
 */
#include <memory>

#include "engine/viewport.h"
#include "engine_fixture.h"

namespace engine {
namespace {

class Touches : public EngineTest {
 protected:
  std::unique_ptr<Rectangle> Make(const std::string& name, Vec2 size = {20, 20}) {
    auto node = engine.display.NewRectangle(size);
    node->onTouch = Note(name);
    return node;
  }

  std::vector<std::string> Press(Vec2 position) {
    headless.SendTouch(TouchPhase::kBegan, position);
    return TakeLog();
  }
};

TEST_F(Touches, GoToNodesFrontMostFirstAndThenToTheScreen) {
  const auto screen = engine.onTouch.Listen(Note("screen"));
  const auto a = Make("a"), b = Make("b"), hidden = Make("hidden"), clear = Make("clear");
  const auto c = Make("c");
  hidden->visible = false;
  clear->alpha = 0;
  a->ToFront();
  // Later nodes lie in front, so the order was c, b, a until `a` moved forward. Each square
  // reaches 10 from the origin, so 9 hits and 11 misses.
  EXPECT_THAT(Press({9, -9}), ElementsAre("a", "c", "b", "screen"));
  EXPECT_THAT(Press({11, 0}), ElementsAre("screen"));
}

TEST_F(Touches, FollowTurnsScalesAndGroups) {
  const auto bar = Make("bar", {100, 10});
  auto group = engine.display.NewGroup();
  group->Insert(*bar);
  group->onTouch = Note("group");
  group->position = {200, 100};
  group->scale = {-2, 2};
  bar->position = {10, 0};
  bar->rotation = 45;

  // The bar's centre lies at 200 - 2 * 10 = 180. Its turn points along (30, 30) in the group,
  // which the scale of (-2, 2) makes (-60, 60). The mirrored point below misses it.
  EXPECT_THAT(Press({180 - 60, 100 + 60}), ElementsAre("bar", "group"));
  EXPECT_THAT(Press({180 + 60, 100 + 60}), IsEmpty());
  group->visible = false;
  EXPECT_THAT(Press({180, 100}), IsEmpty());
  group.reset();
  // The bar outlives its group and is back at its own position, without the group's scale and
  // offset.
  EXPECT_THAT(Press({10, 0}), ElementsAre("bar"));
}

TEST_F(Touches, MayDestroyAndMakeNodes) {
  const auto back = Make("back");
  auto middle = Make("middle"), front = Make("front");
  std::unique_ptr<Rectangle> made;
  // The handler destroys its own node and then still uses `name`. Forty characters do not fit into
  // a string's usual inline storage, so they would be gone if the handler died with the node.
  front->onTouch = [&, name = std::string(40, 'x')](const Touch&) {
    front.reset();
    middle.reset();
    made = Make("made");
    log.push_back(name.substr(0, 1));
  };
  // Neither the node destroyed during the touch nor the one made during it hears of it.
  EXPECT_THAT(Press({0, 0}), ElementsAre("x", "back"));
  EXPECT_THAT(engine.display.Nodes(), ElementsAre(back.get(), made.get()));
}

TEST(LetterBoxing, MapsAWindowOfAnyShapeOntoTheScreen) {
  const struct {
    DeviceProfile device;
    Vec2 window, point, content;
  } cases[] = {
      {DeviceProfile::kAndroid, {1152, 640}, {0, 0}, {-48, 0}},
      {DeviceProfile::kAndroid, {576, 1000}, {576, 660}, {528, 320}},
      {DeviceProfile::kIPhone, {2000, 960}, {280, 0}, {0, 0}},
      {DeviceProfile::kIPad, {480, 400}, {0, 21.6}, {0, -18.4}},
  };
  for (const auto& [device, window, point, content] : cases) {
    // In the second case the scale is 576 / 576 = 1, which leaves (1000 - 320) / 2 = 340 above the
    // screen. So y is 660 - 340 = 320, and x is 576 - 48 = 528.
    const Vec2 mapped = LetterBox(ScreenOf({.device = device}), window).ToInner(point);
    EXPECT_NEAR(Length(mapped - content), 0, 1e-9) << window.x;
  }
}

using Figures = EngineTest;

TEST_F(Figures, PicturesShareAFileUntilTheLastOneGoes) {
  auto first = engine.display.NewPicture("icon.png", {10, 10});
  const std::size_t bytes = engine.display.TextureBytes();
  auto second = engine.display.NewPicture("icon.png", {20, 20});
  first.reset();
  EXPECT_EQ(engine.display.TextureCount(), 1);
  // The second picture has another size on screen but adds no bytes, and the texture must survive
  // the first one's end.
  EXPECT_EQ(engine.display.TextureBytes(), bytes);
  second.reset();
  EXPECT_EQ(engine.display.TextureBytes(), 0);

  for (const char* file : {"absent.png", "sound-win.mp3", "Fonts"}) {
    EXPECT_FALSE(engine.display.NewPicture(file, {10, 10}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
  }
}

TEST_F(Figures, ATextIsMeasuredAgainWhenItChanges) {
  const auto text = engine.display.NewText("iiii", "no such font", 20);
  const Vec2 narrow = text->Size();
  text->text = "WWWW";
  const Vec2 wide = text->Size();
  EXPECT_GT(wide.x, 2 * narrow.x);
  text->text = "WWWW\ni";
  // The widest line sets the width, so the short second line adds only height.
  EXPECT_EQ(text->Size().x, wide.x);
  EXPECT_NEAR(text->Size().y, 2 * wide.y, 1);
}

}  // namespace
}  // namespace engine
