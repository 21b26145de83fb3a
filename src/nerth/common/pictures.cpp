/*
 * Makes a node for a picture and one for a black screen cover, both already placed and owned by
 * the caller.
 */
#include "nerth/common/pictures.h"

namespace nerth {

std::unique_ptr<engine::Node> PictureAt(Core& core, const PictureFile& file, Point position) {
  std::unique_ptr<engine::Node> node = core.engine.display.NewPicture(file.path, file.size);
  // The rectangle takes the picture's size, so layout does not depend on the file.
  if (!node) node = core.engine.display.NewRectangle(file.size);
  node->position = position;
  return node;
}

std::unique_ptr<engine::Node> MakeCurtain(Core& core) {
  auto curtain = core.engine.display.NewRectangle(core.screens.Full());
  curtain->paint.fill = engine::kBlack;
  curtain->position = core.screens.Center();
  curtain->alpha = 0;
  return curtain;
}

}  // namespace nerth
