#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/earlier/operations.h"
#include "nerth/common/earlier/plain_state.h"
#include "nerth/common/frame_group.h"
#include "nerth/common/rotation_group.h"

namespace nerth::earlier {

// An `Object` group that holds the frame, position, rotation and scale operations itself. It hands
// out and takes in the records themselves, not copies.
class PlainObjects : public ObjectValues {
 public:
  explicit PlainObjects(PlainState& state) : ObjectValues(state, state.factory), state_(state) {}

  std::optional<int> GetFrame(std::string_view id) const { return frames_.Get(id); }
  std::optional<int> GetTotalFrames(std::string_view id) const { return frames_.Total(id); }
  // A number without a frame shows the first.
  void SetFrame(std::string_view id, int frame) { frames_.Set(id, frame); }

  std::optional<SharedPoint> GetPosition(std::string_view id) const;
  std::optional<SharedPoint> GetOriginalPosition(std::string_view id) const;
  // The record becomes the object's. For a relative move the present position is added into it.
  void SetPosition(std::string_view id, SharedPoint position, bool relative = false);
  // Over the current scene's objects. Buttons stay.
  void SetPositionForAll(Point position, bool relative, const Ids& leaveOut = {});
  std::optional<bool> IsOnScreen(std::string_view id) const;

  std::optional<double> GetRotation(std::string_view id) const { return rotation_.Get(id); }
  void SetRotation(std::string_view id, double angle) { rotation_.Set(id, angle); }
  void Rotate(std::string_view id, double change) { rotation_.Rotate(id, change); }

  std::optional<Size> GetScale(std::string_view id) const;
  // A body keeps its size.
  void SetScale(std::string_view id, Size scale);
  // The image's own record, good for the whole run, or null.
  Size* GetSize(std::string_view id) const;

 protected:
  // The object of a move, or null. It leaves the move's destination in `position`.
  ObjectRecord* PrepareMove(std::string_view id, const SharedPoint& position, bool relative);
  Ids MovableObjects(const Ids& leaveOut) const;

 private:
  PlainState& state_;
  FrameGroup frames_{core_};
  RotationGroup rotation_{core_, {.set = "Object:SetRotation", .rotate = "Object:Rotate"}};
};

}  // namespace nerth::earlier
