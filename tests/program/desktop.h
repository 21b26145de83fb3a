#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "process.h"

struct _XDisplay;

namespace program {

// An X server of its own that the game's window fills, with a mouse and a keyboard. Positions are
// in the content pixels of the default device.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  const std::string& Name() const { return name_; }

  void Click(engine::Vec2 position);
  void SetKey(const char* name, bool down);
  // As the window's close button does.
  void CloseWindow();
  // Those on the screen: the game's, and a box of its own.
  int CountWindows() const;
  std::vector<engine::Vec2> FindPixels(const std::function<bool(engine::Color)>& matches);

 private:
  unsigned long GameWindow();

  Process server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace program
