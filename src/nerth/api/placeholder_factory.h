#pragma once

#include "nerth/api/framework_state.h"
#include "nerth/common/object_factory.h"

namespace nerth {

// Makes objects whose frames are plain rectangles until their scene is entered, so that only the
// current scene's pictures are in memory.
class PlaceholderFactory : public ObjectFactory {
 public:
  explicit PlaceholderFactory(FrameworkState& state) : state_(state) {}

  bool AddImage(const std::string& name, const ImageRecord& image) override;
  std::optional<Size> ImageSize(std::string_view image) const override;
  bool IsIdTaken(std::string_view id) const override { return state_.NamesObjectOrLine(id); }
  void NewImage(const std::string& scene, const std::string& id, std::string_view image,
                Point position) override;
  void AddFrame(std::string_view id, std::string_view image) override;

  // Both leave the new frames at the parking position.
  void LoadPictures(ObjectRecord& object);
  void PutPlaceholdersBack(ObjectRecord& object);

 private:
  std::unique_ptr<engine::Node> Placeholder(Size size, Point position);

  FrameworkState& state_;
};

}  // namespace nerth
