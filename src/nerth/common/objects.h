#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "nerth/common/log.h"
#include "nerth/common/types.h"

namespace nerth {

using TouchListener = std::function<void(const engine::Touch&)>;

enum class Flip { kNone, kHorizontal, kVertical };

// A picture file and the size at which it is shown.
struct ImageRecord {
  std::string path;
  Size size;
};

struct ObjectFrame {
  std::unique_ptr<engine::Node> node;
  ImageRecord image;
};

struct ButtonState {
  bool locked = false;
  bool actsOnPress = false;
  std::string originalId;  // The base id, for a half of a sound pair.
  std::unique_ptr<engine::Text> caption;
  Point captionOffset;
};

struct BodyState {
  std::unique_ptr<engine::Body> body;
  engine::BodyDefinition parameters;
  Size scale{1, 1};
  bool disabled = false;  // Inactive until the object is next positioned.
};

// The opacity last set and the one that a reset returns to; unset means opaque.
struct Opacity {
  double Value() const { return current.value_or(1); }

  std::optional<double> current;
  std::optional<double> original;
};

struct ObjectRecord {
  engine::Node& CurrentNode() const;
  int FrameCount() const { return static_cast<int>(frames.size()); }

  void AddFrame(ObjectFrame frame);
  void RaiseFrames();
  void FlipFrames(Flip direction);
  // An object with a body goes only where its body can.
  bool CanStandAt(Point place) const;
  bool CanTurnTo(double degrees) const;
  // For the record and the body, which must be able to turn so far. The frames are not turned.
  void SetAngle(double degrees);
  void SetScale(Size factors);
  void SetAlpha(double alpha);
  void ResetAlpha();
  // Gives every frame the object's touch listener, if it has one.
  void AttachTouch();
  void PlaceCaption();

  std::string id;
  std::string scene;
  std::string image;
  std::vector<ObjectFrame> frames;  // Never empty.
  int currentFrame = 1;
  Size size;
  Size scale{1, 1};
  double angle = 0;
  Opacity opacity;
  bool hidden = true;
  Point position = kHidePos;
  Point originalPosition = kHidePos;
  Fields info;
  Fields originalInfo;
  TouchListener onTouch;
  bool cached = false;
  std::string prefabOriginalId;
  std::optional<ButtonState> button;
  std::optional<BodyState> physics;
};

using Objects = IdMap<ObjectRecord>;

// Records a new object of one frame, shown at the position.
void AddObject(Objects& objects, const std::string& id, const std::string& scene,
               std::string_view image, ObjectFrame first, Point position);

// Corrects by one turn at most, so 725 gives 365.
double WrapAngle(double degrees);

void LogIdInUse(Log& log, std::string_view id);
void LogUnknownImage(Log& log, std::string_view image);
// False, with a log line, for a number beyond the last frame.
bool CheckHasFrame(Log& log, const ObjectRecord& object, int frame);
// False, with a log line under the operation's name, for what the object's body cannot take.
bool CheckCanStandAt(Log& log, std::string_view operation, const ObjectRecord& object,
                     Point position);
bool CheckCanTurnTo(Log& log, std::string_view operation, const ObjectRecord& object,
                    double degrees);

// How a module moves and turns its objects. Shared code goes through it, so that a module which
// does these its own way is obeyed everywhere.
class Placement {
 public:
  virtual ~Placement() = default;

  // Frames are numbered from 1. A number without a frame shows the first.
  virtual void ShowFrame(ObjectRecord& object, int number);
  // Takes the current frame, the body and the caption along. What the body cannot take moves and
  // turns nothing.
  virtual void Place(ObjectRecord& object, Point position);
  virtual void Turn(ObjectRecord& object, double degrees);
  virtual void Show(ObjectRecord& object);
  virtual void Hide(ObjectRecord& object);
};

}  // namespace nerth
