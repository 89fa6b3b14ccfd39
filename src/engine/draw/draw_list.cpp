#include "engine/draw/draw_list.h"

#include <algorithm>

namespace {

// How far back a shape looks for a batch to join; beyond it the search costs more than it saves.
constexpr std::size_t kLookBack = 16;
// Canvas units by which bounds are widened, so that a clip rounded to whole pixels, even on a
// small screen, never lets two shapes share a pixel that the bounds keep apart.
constexpr float kMargin = 2;

Rect BoundsOf(std::span<const Vertex> corners, const Rect& clip) {
  Rect box{corners.front().position, corners.front().position};
  for (const Vertex& corner : corners) {
    box.min = glm::min(box.min, corner.position);
    box.max = glm::max(box.max, corner.position);
  }
  box = box.Intersection(clip);
  return {box.min - kMargin, box.max + kMargin};
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Up to this many shapes, a batch's own are tested one by one: small neighbours such as badges
// and their labels then keep to two batches even though the row of them overlaps.
constexpr std::size_t kFewShapes = 64;

bool Overlaps(const DrawList::Batch& batch, const Rect& bounds) {
  if (!batch.bounds.Overlaps(bounds)) return false;
  if (batch.shapes.size() > kFewShapes) return true;
  return std::ranges::any_of(batch.shapes,
                             [&](const Rect& shape) { return shape.Overlaps(bounds); });
}

}  // namespace

void DrawList::Clear() { used_ = 0; }

DrawList::Batch& DrawList::Open(const State& state, const Rect& bounds) {
  const std::size_t stop = used_ > kLookBack ? used_ - kLookBack : 0;
  for (std::size_t index = used_; index-- > stop;) {
    Batch& batch = batches_[index];
    if (batch.state == state) {
      batch.bounds = Union(batch.bounds, bounds);
      if (batch.shapes.size() <= kFewShapes) batch.shapes.push_back(bounds);
      return batch;
    }
    if (Overlaps(batch, bounds)) break;  // it must stay behind this shape
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.state = state;
  batch.bounds = bounds;
  batch.shapes.assign(1, bounds);
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

void DrawList::Add(const State& state, std::span<const Vertex> corners,
                   std::span<const int> triangles) {
  if (corners.empty()) return;
  Batch& batch = Open(state, BoundsOf(corners, state.clip));
  const int first = static_cast<int>(batch.vertices.size());
  for (const int corner : triangles) batch.indices.push_back(first + corner);
  batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
}
