/*
 * Turns a list of points into textured quads and draws them. WorkingPoints adds the cap points and
 * maps everything into the object's box, Geometry widens each segment into a quad, and OnDraw
 * paints the quads afresh on each call.
 */
#include "slot/reels/ui_line_renderer.h"

namespace {

constexpr float kCapLength = 24;

// `whenSame` stands in when the points coincide, where dividing by the length would divide by
// zero.
Vec2 UnitToward(Vec2 from, Vec2 to, Vec2 whenSame) {
  const float length = glm::distance(from, to);
  return length > 0 ? (to - from) / length : whenSame;
}

}  // namespace

// The points with one more inside each end, for the caps, in the object's coordinates.
std::vector<Vec2> UILineRenderer::WorkingPoints() const {
  std::vector<Vec2> points = Points.size() < 2 ? std::vector<Vec2>{{0, 0}, {1, 1}} : Points;
  const auto cap = [](Vec2 end, Vec2 next) {
    return end + kCapLength * UnitToward(end, next, {0, 0});
  };
  // Both caps are computed before either is inserted, so that each is aimed at the neighbour in
  // the original list.
  const Vec2 startCap = cap(points[0], points[1]);
  const Vec2 endCap = cap(points.back(), points[points.size() - 2]);
  points.insert(points.begin() + 1, startCap);
  points.insert(points.end() - 1, endCap);

  const Vec2 margin = UseMargins ? Margin : Vec2{0};
  // With relativeSize, a width of 100 and a margin of 20, x = 0 lands 10 from the left edge and x
  // = 1 lands 90 from it.
  const Vec2 scale = (relativeSize ? object().size : Vec2{1}) - margin;
  const Vec2 offset = object().Box().min + margin / 2.f;
  for (Vec2& point : points) point = point * scale + offset;
  return points;
}

std::vector<UILineRenderer::Quad> UILineRenderer::Geometry() const {
  const std::vector<Vec2> points = WorkingPoints();
  std::vector<Quad> quads;
  for (std::size_t k = 1; k < points.size(); ++k) {
    const Vec2 from = points[k - 1];
    const Vec2 to = points[k];
    const Vec2 along = UnitToward(from, to, {1, 0});
    const Vec2 half = Vec2{-along.y, along.x} * LineThickness / 2.f;
    // There are at least four points here, so the first and the last segment are never the same
    // one.
    const float fromU = k == 1 ? 0 : 0.5f;
    const float toU = k + 1 == points.size() ? 1 : 0.5f;
    const Quad segment{{{from - half, color, {fromU, 0}},
                        {from + half, color, {fromU, 1}},
                        {to + half, color, {toU, 1}},
                        {to - half, color, {toU, 0}}}};
    // The joint spans the previous segment's far edge and this one's near edge, filling the gap at
    // a bend.
    if (k > 1) quads.push_back({quads.back()[2], quads.back()[3], segment[0], segment[1]});
    quads.push_back(segment);
  }
  return quads;
}

void UILineRenderer::OnDraw(Painter& painter) {
  if (color.a <= 0) return;
  for (const Quad& quad : Geometry()) painter.Polygon(m_Texture, quad);
}
