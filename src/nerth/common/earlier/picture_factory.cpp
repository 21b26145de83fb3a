/*
 * Hands out pictures to objects, each picture to one owner. `Register` loads a picture under a
 * name, and `Take` moves it into an object's frame but leaves the path and size behind. When the
 * picture is gone, `Unused` loads a copy from these.
 */
#include "nerth/common/earlier/picture_factory.h"

namespace nerth::earlier {

bool PictureFactory::AddImage(const std::string& name, const ImageRecord& image) {
  return Register(name, {image.path, std::make_shared<Size>(image.size)});
}

std::optional<Size> PictureFactory::ImageSize(std::string_view image) const {
  const Image* entry = Find(images_, image);
  return entry ? std::optional(*entry->size) : std::nullopt;
}

void PictureFactory::NewImage(const std::string& scene, const std::string& id,
                              std::string_view image, Point position) {
  if (!images_.contains(image)) return LogUnknownImage(core_.log, image);
  const auto name = Unused(image);
  if (!name) return;
  if (IsIdTaken(id)) return LogIdInUse(core_.log, id);
  // The size is shared with the image entry, not copied.
  objectSizes_[id] = images_.at(*name).size;
  AddObject(core_.objects, id, scene, *name, Take(*name), position);
}

void PictureFactory::AddFrame(std::string_view id, std::string_view image) {
  ObjectRecord* object = Find(core_.objects, id);
  if (!object || !images_.contains(image)) return core_.log("Image ID '{}' not found..", image);
  if (const auto name = Unused(image)) object->AddFrame(Take(*name));
}

bool PictureFactory::Register(const std::string& name, Image image) {
  image.picture = core_.engine.display.NewPicture(image.path, *image.size);
  // A failed load leaves the table as it was.
  if (!image.picture) return false;
  image.picture->position = kHidePos;
  images_[name] = std::move(image);
  return true;
}

std::optional<std::string> PictureFactory::Unused(std::string_view image) {
  // The image must be known, which both callers check. The first "ball" gets the picture of "ball"
  // itself; the next finds it taken and gets "ball1".
  return Find(images_, image)->picture ? std::string(image) : CopyImageInstance(image);
}

std::optional<std::string> PictureFactory::CopyImageInstance(std::string_view image) {
  BeforeCopy(image);
  const Image& source = *Find(images_, image);
  // The source's count is not raised, so each of its copies is "<image>1" and replaces the last.
  const int number = source.count + 1;
  std::string name = fmt::format("{}{}", image, number);
  // The copy shares its source's size object and carries the number as its own count.
  if (!Register(name, {source.path, source.size, number})) return std::nullopt;
  core_.log("Copying a new instance of image file '{}'.. done!", image);
  return name;
}

ObjectFrame PictureFactory::Take(const std::string& name) {
  Image& image = images_.at(name);
  // The hook runs before the move, while the entry still owns the picture.
  OnTaken(*image.picture);
  return {std::move(image.picture), {image.path, *image.size}};
}

}  // namespace nerth::earlier
