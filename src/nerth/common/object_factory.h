#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/objects.h"

namespace nerth {

// How a module turns configured images into objects.
class ObjectFactory {
 public:
  virtual ~ObjectFactory() = default;

  // Called by start-up for each configured image. False if it is of no use.
  virtual bool AddImage(const std::string& name, const ImageRecord& image) = 0;
  // Nothing for an image that is not configured.
  virtual std::optional<Size> ImageSize(std::string_view image) const = 0;
  virtual bool IsIdTaken(std::string_view id) const = 0;
  virtual void NewImage(const std::string& scene, const std::string& id, std::string_view image,
                        Point position) = 0;
  virtual void AddFrame(std::string_view id, std::string_view image) = 0;
};

}  // namespace nerth
