#include <gmock/gmock.h>

#include <set>

#include "engine/sdl/surfaces.h"
#include "game/picture_catalogue.h"
#include "play.h"
#include "support/folders.h"

namespace game {
namespace {

TEST(PictureCatalogue, EveryRowHasADecodableFileAtTwiceItsSize) {
  constexpr PictureSize kWidestScreen{576, 320};
  std::set<std::string_view> names;
  for (const auto& [name, file, size] : PictureCatalogue()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "the name has two rows";
    const engine::Bitmap bitmap = engine::DecodePicture(support::AssetFolder() / file);
    const PictureSize drawn = size == kFullScreen ? kWidestScreen : size;
    EXPECT_EQ(bitmap.width, 2 * drawn.width);
    EXPECT_EQ(bitmap.height, 2 * drawn.height);
  }
}

// The framework passes over an unknown picture in silence, so a misspelt name would only show as
// an object or a frame that is not there.
TEST(PictureCatalogue, HoldsExactlyThePicturesThatTheScenesUse) {
  const Play play({.game = {.extraScenes = {"choose-play"}}});
  std::set<std::string> used;
  for (const auto& [id, object] : play.nerth.State().core.objects) {
    for (const nerth::ObjectFrame& frame : object.frames) used.insert(frame.image.path);
  }

  std::vector<std::string_view> unused;
  for (const Picture& picture : PictureCatalogue()) {
    if (!used.contains(std::string(picture.file))) unused.push_back(picture.name);
  }
  // The shot is only ever a bullet.
  EXPECT_THAT(unused, testing::UnorderedElementsAre("bground1", "bground2", "bground3", "bground4",
                                                    "dogFire"));
}

}  // namespace
}  // namespace game
