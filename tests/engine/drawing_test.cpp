/*
 * Draws nodes without a window, saves the screen as a picture and reads single pixels back.
 * `Shoot` fills `shot`, and `At` looks up a point of the screen in it, so a test must shoot again
 * before it can see a change. Unpainted places are black, which is how the tests tell that
 * something is absent. The flag used as a test picture is itself such a shot.
 */
#include <filesystem>
#include <memory>
#include <set>

#include "engine/sdl/offscreen.h"
#include "engine/sdl/surfaces.h"
#include "engine/viewport.h"
#include "engine_fixture.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public EngineTest {
 protected:
  // Gives the file's path, by which it can be shown as a picture.
  std::string Shoot(const std::string& name = "shot.png") {
    headless.SaveScreenshot(folder.Path() / name);
    shot = DecodePicture(folder.Path() / name);
    return folder.Path() / name;
  }

  Color At(Vec2 point) {
    // Points are given in screen units, so they have to be mapped to the pixels of the shot,
    // whatever its size.
    const Vec2 pixel = LetterBox(ScreenOf({}), shot.Size()).ToOuter(point);
    return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).color;
  }

  // A picture whose left half is red and whose right half is blue.
  std::string MakeFlag() {
    const auto field = engine.display.NewRectangle({2000, 2000});
    const auto hoist = engine.display.NewRectangle({480 * 2, 2000});
    field->paint.fill = kBlue;
    hoist->paint.fill = kRed;
    // The red field now reaches from -240 - 480 = -720 to 240, the middle of a screen that runs
    // from -48 to 528. Both rectangles go when the function returns, so they do not show in later
    // shots.
    hoist->position.x = -240;
    return Shoot("flag.png");
  }

  Bitmap shot;
};

TEST_F(Drawing, PicturesAreMirroredBeforeTheyAreTurnedClockwise) {
  const auto flag = engine.display.NewPicture(MakeFlag(), {100, 40});
  flag->position = {100, 100};
  flag->rotation = 90;
  Shoot();
  // The clockwise turn brings the red left half to the top. The point (60, 100) lay inside the
  // flag before the turn, but the flag is now only 40 wide.
  EXPECT_EQ(At({100, 60}), kRed);
  EXPECT_EQ(At({60, 100}), kBlack);

  flag->scale.x = -1;
  flag->alpha = 0.5;
  Shoot();
  // Mirroring first puts blue on the left, and the turn takes it to the top; the other way round
  // the top would stay red. Half opacity over black gives about 128.
  EXPECT_NEAR(At({100, 60}).blue, 128, 3);
  EXPECT_EQ(At({100, 60}).red, 0);
}

TEST_F(Drawing, TilesLaidEdgeToEdgeLeaveNoSeam) {
  const std::string flag = MakeFlag();
  std::vector<std::unique_ptr<Picture>> tiles;
  for (int i = 0; i < 40; ++i) {
    // A width of 16.05 puts the edges between pixels, where tiles rounded one by one could leave
    // gaps. Forty of them reach from about -58 to 584, beyond both sides of the screen.
    tiles.push_back(engine.display.NewPicture(flag, {16.05, 20}));
    tiles.back()->position = {-50 + i * 16.05, 100};
  }
  Shoot();
  for (int x = -48 * 2; x < 528 * 2; ++x) ASSERT_NE(At({x / 2.0, 100}), kBlack) << x / 2.0;
}

TEST_F(Drawing, ShapesHaveTheirFillStrokeAndCorners) {
  const auto box = engine.display.NewRectangle({100, 60}, 20);
  box->position = {100, 100};
  box->paint = {kRed, kBlue, 4};
  const auto ring = engine.display.NewCircle(30);
  ring->position = {300, 100};
  ring->paint = {std::nullopt, kRed, 4};
  const auto line = engine.display.NewPolyline({{0, 0}, {100, 0}, {100, 50}});
  line->position = {200, 200};
  line->width = 6;
  line->alpha = 0.5;
  Shoot();

  EXPECT_EQ(At({100, 100}), kRed);
  // The stroke of 4 lies half outside the edge at 150, so it reaches 152. The next point is within
  // the box's bounds but outside its rounded corner.
  EXPECT_EQ(At({151, 100}), kBlue);
  EXPECT_EQ(At({149, 129}), kBlack);
  EXPECT_EQ(At({300, 100}), kBlack);
  EXPECT_EQ(At({300, 70}), kRed);
  EXPECT_NEAR(At({300, 240}).red, 128, 3);
  // Where the two segments meet, painting the half-transparent line twice would make it brighter
  // than elsewhere.
  EXPECT_EQ(At({300, 200}), At({250, 200})) << "a join is painted once";
}

// The software renderer would scale each through a surface of its whole size on the screen.
TEST_F(Drawing, FiguresBlownUpFarBeyondTheScreenAreLeftOutAndTheRestIsDrawn) {
  const auto flag = engine.display.NewPicture(MakeFlag(), {20, 20});
  flag->position = {240, 160};
  flag->scale = {2000, 2000};
  const auto box = engine.display.NewRectangle({1e6, 1e6}, 10);
  const auto line = engine.display.NewPolyline({{0, 0}, {1e6, 50}});
  line->width = 1e300;
  const auto shown = engine.display.NewRectangle({20, 20});
  shown->paint.fill = kRed;
  shown->position = {100, 100};
  Shoot();
  EXPECT_EQ(At({100, 100}), kRed);
  // Both the flag and the box would cover this point if they were drawn.
  EXPECT_EQ(At({300, 250}), kBlack);
}

TEST_F(Drawing, AnOutlineSurroundsTheLettersOnBothSides) {
  const auto field = engine.display.NewRectangle({2000, 2000});
  field->paint.fill = kBlue;
  const auto text = engine.display.NewText("I", std::string(kSystemFont), 100);
  text->position = {100, 100};
  text->outlined = true;
  Shoot();
  EXPECT_EQ(At({100, 100}), kWhite);
  // The field behind is blue, so black 8 units from the middle can only be the outline, and 16
  // units away it has ended.
  for (const int x : {92, 108}) EXPECT_EQ(At({x, 100}), kBlack) << x;
  for (const int x : {84, 116}) EXPECT_EQ(At({x, 100}), kBlue) << x;
}

TEST_F(Drawing, AScreenIsDrawnAgainOnlyWhenItLooksDifferent) {
  const auto flag = engine.display.NewPicture(MakeFlag(), {100, 40});
  const auto box = engine.display.NewRectangle({50, 50});
  const auto text = engine.display.NewText("12", std::string(kSystemFont), 20);
  // The changes add up, and hiding comes last because later changes to a hidden flag would not
  // show. The first entry does nothing, since a new screen has yet to be drawn once.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the first frame", [] {}},
      {"a move", [&] { flag->position.x += 1; }},
      {"a turn", [&] { flag->rotation = 180; }},
      {"a flip", [&] { flag->scale.x = -1; }},
      {"a fade", [&] { flag->alpha = 0.5; }},
      {"the order", [&] { flag->ToFront(); }},
      {"a fill", [&] { box->paint.fill = kRed; }},
      {"a text of the same size", [&] { text->color = kBlue; }},
      {"hiding", [&] { flag->visible = false; }},
  };
  Fonts fonts(support::AssetFolder() / "Fonts");
  Offscreen screen(engine, fonts, ScreenOf({}));
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_TRUE(screen.Draw()) << name;
    // Nothing has changed since the draw before, so this one must report no work.
    EXPECT_FALSE(screen.Draw()) << name;
  }
}

TEST_F(Drawing, ADamagedPictureIsNamedOnlyWhenItComesOnScreen) {
  const std::string flag = MakeFlag();
  // The first 60 bytes still hold the PNG header with the size, so the picture can be created, but
  // its pixels cannot be decoded.
  std::filesystem::resize_file(flag, 60);
  const auto picture = engine.display.NewPicture(flag, {50, 50});
  picture->position = {600, 100};
  Shoot();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // At 600 the picture starts at 575, beyond the screen's edge at 528; at 540 it starts at 515 and
  // shows.
  picture->position = {540, 100};
  Shoot();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("flag.png")));
}

TEST_F(Drawing, AScreenshotThatCannotBeWrittenThrows) {
  EXPECT_THROW(Shoot("no/such/folder.png"), FileError);
}

TEST_F(Drawing, HeadersGiveTheSizeThatDecodingGives) {
  namespace fs = std::filesystem;
  std::set<fs::path> kinds;
  for (const auto& entry : fs::recursive_directory_iterator(
           support::AssetFolder(), fs::directory_options::follow_directory_symlink)) {
    const std::optional<PixelSize> size = ReadPictureSize(entry);
    // Files without a readable picture size are passed over, and only the first of each extension
    // is decoded.
    if (!size || !kinds.insert(entry.path().extension()).second) continue;
    EXPECT_EQ(Vec2(size->width, size->height), DecodePicture(entry).Size()) << entry;
  }
  // Without this, a folder with no readable pictures would pass unchecked.
  EXPECT_THAT(kinds, ElementsAre(".jpg", ".png"));
}

}  // namespace
}  // namespace engine
