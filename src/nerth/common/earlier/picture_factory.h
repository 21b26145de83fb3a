#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/core.h"
#include "nerth/common/object_factory.h"

namespace nerth::earlier {

// Makes one picture of each image at start-up, and gives it to the first frame that names the
// image. Every further frame gets a copy. All pictures live as long as their objects.
class PictureFactory : public ObjectFactory {
 public:
  explicit PictureFactory(Core& core) : core_(core) {}

  bool AddImage(const std::string& name, const ImageRecord& image) override;
  std::optional<Size> ImageSize(std::string_view image) const override;
  bool IsIdTaken(std::string_view id) const override { return core_.objects.contains(id); }
  void NewImage(const std::string& scene, const std::string& id, std::string_view image,
                Point position) override;
  void AddFrame(std::string_view id, std::string_view image) override;

  // The one size record of the object's image, its copies and all objects made from them.
  Size& SizeOf(const ObjectRecord& object) const { return *objectSizes_.at(object.id); }

 protected:
  virtual void BeforeCopy(std::string_view /*image*/) {}
  virtual void OnTaken(engine::Node& picture) { picture.ToFront(); }

  Core& core_;

 private:
  struct Image {
    std::string path;
    std::shared_ptr<Size> size;
    int count = 0;
    std::unique_ptr<engine::Node> picture;  // Null once a frame is using it.
  };

  bool Register(const std::string& name, Image image);
  // The name of the image itself or, if that is in use, of a new copy. Nothing if none can be made.
  std::optional<std::string> Unused(std::string_view image);
  std::optional<std::string> CopyImageInstance(std::string_view image);
  ObjectFrame Take(const std::string& name);

  IdMap<Image> images_;
  IdMap<std::shared_ptr<Size>> objectSizes_;
};

// Never restacks a picture, so objects are drawn in the order in which their pictures were made.
class FixedOrderFactory : public PictureFactory {
 public:
  using PictureFactory::PictureFactory;

 private:
  void BeforeCopy(std::string_view image) override {
    core_.log("Failed! Image file '{}' is already using!", image);
  }
  void OnTaken(engine::Node&) override {}
};

}  // namespace nerth::earlier
