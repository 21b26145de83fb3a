/*
 * Turns accelerometer readings, or the place of a dragged knob, into tilt for the scenes. Listen
 * chooses one source, and both end in Send. With the knob, the touch handlers set dragging_ and
 * move it, while the frame handler works out the tilt and eases the knob back when it is not held.
 * The knob exists only after ListenToKnob, so the public knob methods test for it.
 */
#include "nerth/common/tilt.h"

#include <algorithm>
#include <cmath>

#include "nerth/common/pictures.h"

namespace nerth {
namespace {

constexpr Point kKnobParkPos{-100, -100};
constexpr double kEasing = 0.1;

// Eases one axis of the knob unless it is held, and gives the tilt along that axis.
double StepAxis(double& knob, double center, bool held) {
  const double distance = std::abs(knob - center);
  if (!held) {
    // A knob within a pixel would overshoot and be put back, and so tilt for ever.
    const double step = std::min(std::ceil(distance * kEasing), distance);
    knob += knob < center ? step : -step;
  }
  // The distance dates from before the easing step. With the centre at 160 and a free knob at 240,
  // the knob moves 8 to 232 and the tilt is -0.5, from 80 / 160. Beyond twice the centre the
  // strength stays at 1.
  const double strength = std::min(distance / center, 1.0);
  // A knob that reaches the centre in this step gives no tilt, even though its strength was still
  // above zero.
  if (knob == center) return 0;
  return knob < center ? strength : -strength;
}

}  // namespace

void Tilt::Listen(double readingsPerSecond) {
  if (core_.config.simulator) {
    core_.log("Default system 'Accelerometer' catastrophic failed!");
    ListenToKnob();
    core_.log("Default system 'Accelerometer' loading in simulator mode.. done!");
    return;
  }
  core_.engine.SetAccelerometerRate(readingsPerSecond);
  listeners_.push_back(
      core_.engine.onAccelerometer.Listen(std::bind_front(&Tilt::onAccelerometer, this)));
  core_.log("Default system 'Accelerometer' is already inserted!");
}

void Tilt::RaiseKnob() {
  if (knob_) knob_->ToFront();
}

void Tilt::ParkKnobFor(std::string_view scene) {
  if (knob_ && !core_.scenes.Runs(scene, Callback::kAccelerate)) knob_->position = kKnobParkPos;
}

void Tilt::ListenToKnob() {
  knob_ = PictureAt(core_, kKnobImage, core_.screens.Center());
  knob_->onTouch = std::bind_front(&Tilt::onAccelerateKnobTouch, this);
  ParkKnobFor(core_.scenes.current);
  listeners_.push_back(core_.engine.onFrame.Listen([this](double) { onAccelerateSimulation(); }));
  listeners_.push_back(core_.engine.onTouch.Listen(std::bind_front(&Tilt::onAccelerateDrag, this)));
}

void Tilt::onAccelerometer(const engine::Acceleration& reading) {
  const Point gravity = reading.gravity;
  if (reading.isShake) core_.dispatcher.Send(Callback::kShake, &BasicScene::Shake);
  // Landscape swaps the axes, so gravity (0.2, 0.7) is sent as (0.7, 0.2).
  Send(core_.config.IsLandscape() ? Point{gravity.y, gravity.x} : gravity);
}

void Tilt::onAccelerateKnobTouch(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::kBegan) dragging_ = true;
}

void Tilt::onAccelerateDrag(const engine::Touch& touch) {
  if (!core_.dispatcher.Runs(Callback::kAccelerate)) return;
  if (dragging_) knob_->position = touch.position;
  if (touch.phase == engine::TouchPhase::kEnded) dragging_ = false;
}

void Tilt::onAccelerateSimulation() {
  // While nothing runs Accelerate, the knob neither eases back nor sends tilt.
  if (!core_.dispatcher.Runs(Callback::kAccelerate)) return;
  const Point center = core_.screens.Center();
  Send({StepAxis(knob_->position.x, center.x, dragging_),
        StepAxis(knob_->position.y, center.y, dragging_)});
}

void Tilt::Send(Point tilt) {
  core_.dispatcher.Send(Callback::kAccelerate,
                        [tilt](BasicScene& scene) { scene.Accelerate(tilt); });
}

}  // namespace nerth
