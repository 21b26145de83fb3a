/*
 * Looks up the size of a kind's picture and spells the ids of its copies.
 */
#include "game/campaign/kinds.h"

#include <algorithm>

#include "game/picture_catalogue.h"

namespace game::campaign {

Size Kind::PictureSize() const {
  const auto pictures = PictureCatalogue();
  const auto picture = std::ranges::find(pictures, image, &Picture::name);
  // A picture that is not in the catalogue counts as zero by zero.
  return picture == pictures.end() ? Size{} : Size{picture->size.width, picture->size.height};
}

std::string Kind::CopyId(int copy) const {
  std::string copyId(id);
  // Copy 3 of "wall" is "wall copy copy".
  for (; copy > 1; --copy) copyId += " copy";
  return copyId;
}

}  // namespace game::campaign
