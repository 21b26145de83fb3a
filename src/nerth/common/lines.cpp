/*
 * Keeps polylines as lists of points and draws them through engine nodes. The record's points are
 * the truth: an edit changes them, then `Remount` copies them to the node. The editor's point
 * changes pass through `FindEditable`, which gives null, and so ends the call quietly, for an
 * unknown id, during start-up or for a line of another scene.
 */
#include "nerth/common/lines.h"

#include <algorithm>

namespace nerth {
namespace {

bool HasPoint(const LineRecord& line, int number) {
  return number >= 1 && number <= std::ssize(line.points);
}

}  // namespace

void LineRecord::SetAlpha(double alpha) {
  opacity.current = node->alpha = std::clamp(alpha, 0.0, 1.0);
}

void LineRecord::ResetAlpha() {
  if (opacity.current) SetAlpha(opacity.original.value_or(1));
}

// The node's position is the first point, so moving point 1 moves the node too. With the creation
// opacity gone, a later `ResetAlpha` goes to 1.
void LineRecord::Remount() {
  node->points = points;
  node->position = points.front();
  node->ToFront();
  opacity.original.reset();
}

void LineRecord::Reset() {
  points = originalPoints;
  Remount();
}

LineRecord MakeLine(Core& core, const LineDefinition& definition) {
  std::vector<Point> points = definition.points;
  // One point (5, 5) becomes two points at (5, 5), a dot, and an empty list becomes a dot at
  // `kHidePos`.
  if (points.size() < kFewestPoints) {
    points.assign(kFewestPoints, points.empty() ? kHidePos : definition.points.front());
  }

  LineRecord line{.node = core.engine.display.NewPolyline(points),
                  .points = points,
                  .originalPoints = points,
                  .scene = core.scenes.OrCurrent(definition.scene),
                  .opacity = {definition.alpha, definition.alpha}};
  // Applies a configured opacity, clamped. Without one, `current` is empty and the node keeps its
  // own.
  line.ResetAlpha();
  line.node->width = definition.width;
  line.node->color = definition.color;
  line.node->position = kParkPos;
  return line;
}

void LineEditor::AddPoint(std::string_view id, Point point) {
  LineRecord* line = FindEditable(id);
  if (!line) return;
  line->points.push_back(point);
  line->Remount();
}

void LineEditor::SetPoint(std::string_view id, int number, Point point) {
  LineRecord* line = FindEditable(id);
  if (!line) return;
  if (!HasPoint(*line, number)) {
    core_.log("Line:SetPoint() Point not found..");
    return;
  }
  line->points[number - 1] = point;
  line->Remount();
}

void LineEditor::RemovePoint(std::string_view id, int number) {
  LineRecord* line = FindEditable(id);
  if (!line) return;
  // Of three points, number 3 erases index 2; a line of two points refuses any number.
  if (line->points.size() > kFewestPoints && HasPoint(*line, number)) {
    line->points.erase(line->points.begin() + (number - 1));
  } else {
    core_.log("Line:RemovePoint() ID '{}' point not found (points 1&2 can't be override..", id);
  }
  // Runs after a refusal as well, so the line still comes to the front.
  line->Remount();
}

void LineEditor::RemoveLastPoint(std::string_view id) {
  LineRecord* line = FindEditable(id);
  if (!line) return;
  if (line->points.size() > kFewestPoints) {
    line->points.pop_back();
  } else {
    line->points.back() = line->points.front();
  }
  line->Remount();
}

// Unlike the point edits, this also works before start-up is over.
void LineEditor::Reset(std::string_view id) {
  LineRecord* line = Find(lines_, id);
  if (line && line->scene == core_.scenes.current) line->Reset();
}

void LineEditor::Remount(std::string_view id) {
  if (LineRecord* line = Find(lines_, id)) line->Remount();
}

std::optional<int> LineEditor::GetTotal(std::string_view id) const {
  const LineRecord* line = Find(lines_, id);
  return line ? std::optional(static_cast<int>(line->points.size())) : std::nullopt;
}

LineRecord* LineEditor::FindEditable(std::string_view id) {
  LineRecord* line = Find(lines_, id);
  return line && core_.config.finish && line->scene == core_.scenes.current ? line : nullptr;
}

}  // namespace nerth
