#pragma once

#include <memory>

#include "nerth/common/core.h"
#include "nerth/common/earlier/picture_factory.h"
#include "nerth/common/earlier/turning_placement.h"

namespace nerth::earlier {

// A position record. Copies of the handle are one record, which lives while anyone holds it.
class SharedPoint {
 public:
  SharedPoint(Point point) : point_(std::make_shared<Point>(point)) {}
  SharedPoint(engine::Number auto x, engine::Number auto y) : SharedPoint(Point(x, y)) {}

  Point& operator*() const { return *point_; }
  Point* operator->() const { return point_.get(); }

 private:
  std::shared_ptr<Point> point_;
};

// Keeps the very record that a move is given as the object's position. Whoever changes that record
// changes where the object is taken to be, without moving its picture.
class SharingPlacement : public TurningPlacement {
 public:
  SharingPlacement(Core& core, const PictureFactory& factory) : core_(core), factory_(factory) {}

  virtual void Move(ObjectRecord& object, SharedPoint position);

  void Place(ObjectRecord& object, Point position) override { Move(object, position); }
  void Show(ObjectRecord& object) override;
  void ShowFrame(ObjectRecord& object, int number) override;

  SharedPoint PositionOf(const ObjectRecord& object) { return RecordsOf(object).position; }
  SharedPoint OriginalPositionOf(const ObjectRecord& object) { return RecordsOf(object).original; }
  engine::Box BoxOf(const ObjectRecord& object);
  bool IsOnScreen(const ObjectRecord& object) { return core_.screens.Shows(BoxOf(object)); }

 protected:
  // Takes the record for the object's position, and moves nothing.
  void Adopt(ObjectRecord& object, SharedPoint position);

  Core& core_;

 private:
  struct Records {
    SharedPoint position;
    SharedPoint original;
  };

  Records& RecordsOf(const ObjectRecord& object);

  const PictureFactory& factory_;
  IdMap<Records> records_;
};

}  // namespace nerth::earlier
