#include "nerth/api/placeholder_factory.h"

#include "nerth/common/pictures.h"

namespace nerth {

bool PlaceholderFactory::AddImage(const std::string& name, const ImageRecord& image) {
  state_.images[name] = image;
  return true;
}

std::optional<Size> PlaceholderFactory::ImageSize(std::string_view image) const {
  const ImageRecord* record = Find(state_.images, image);
  return record ? std::optional(record->size) : std::nullopt;
}

void PlaceholderFactory::NewImage(const std::string& scene, const std::string& id,
                                  std::string_view image, Point position) {
  const ImageRecord* record = Find(state_.images, image);
  if (!record) return;
  if (IsIdTaken(id)) {
    LogIdInUse(state_.log, id);
    return;
  }

  AddObject(state_.core.objects, id, scene, image, {Placeholder(record->size, position), *record},
            position);
  state_.loading.Define(id, ItemKind::kObject, scene);
}

void PlaceholderFactory::AddFrame(std::string_view id, std::string_view image) {
  ObjectRecord* object = Find(state_.core.objects, id);
  if (!object) {
    state_.log("Image ID '{}' not found..", image);
    return;
  }
  const ImageRecord* record = Find(state_.images, image);
  if (record) object->AddFrame({Placeholder(record->size, kHidePos), *record});
}

void PlaceholderFactory::LoadPictures(ObjectRecord& object) {
  for (ObjectFrame& frame : object.frames) {
    frame.node = PictureAt(state_.core, {frame.image.path, frame.image.size}, kParkPos);
  }
  object.cached = true;
  object.AttachTouch();
}

void PlaceholderFactory::PutPlaceholdersBack(ObjectRecord& object) {
  for (ObjectFrame& frame : object.frames) frame.node = Placeholder(frame.image.size, kParkPos);
}

std::unique_ptr<engine::Node> PlaceholderFactory::Placeholder(Size size, Point position) {
  auto rectangle = state_.core.engine.display.NewRectangle(size);
  rectangle->position = position;
  return rectangle;
}

}  // namespace nerth
