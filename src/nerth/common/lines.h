#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/core.h"

namespace nerth {

inline constexpr std::size_t kFewestPoints = 2;

struct LineDefinition {
  std::string id;
  std::vector<Point> points;
  double width = 1;
  Color color = engine::kWhite;
  std::optional<double> alpha;
  std::string scene;
};

struct LineRecord {
  void SetAlpha(double alpha);
  void ResetAlpha();
  // Draws the line anew from its points, in front. It forgets its creation opacity.
  void Remount();
  // Back to the creation points.
  void Reset();

  std::unique_ptr<engine::Polyline> node;
  std::vector<Point> points;  // Never fewer than two.
  std::vector<Point> originalPoints;
  std::string scene;
  Opacity opacity;
};

using Lines = IdMap<LineRecord>;

// The line waits off screen until its scene is entered.
LineRecord MakeLine(Core& core, const LineDefinition& definition);

// The edits of lines. Points are numbered from 1. An edit acts only on a line of the current scene,
// once start-up is over, and leaves the line in front.
class LineEditor {
 public:
  LineEditor(Core& core, Lines& lines) : core_(core), lines_(lines) {}

  void AddPoint(std::string_view id, Point point);
  void SetPoint(std::string_view id, int number, Point point);
  void RemovePoint(std::string_view id, int number);
  // A line of two points shrinks to a dot.
  void RemoveLastPoint(std::string_view id);
  void Reset(std::string_view id);
  void Remount(std::string_view id);
  std::optional<int> GetTotal(std::string_view id) const;

 protected:
  LineRecord* FindEditable(std::string_view id);

 private:
  Core& core_;
  Lines& lines_;
};

}  // namespace nerth
