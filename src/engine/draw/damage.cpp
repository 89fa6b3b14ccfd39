#include "engine/draw/damage.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/ranges.h"

namespace {

// How far past the last pair a shape's match is first looked for one by one among the kept: far
// enough to step over what a frame adds or leaves out, such as a few letters of a number.
constexpr std::size_t kLookAhead = 16;
// More damaged shapes than this draw the view whole without joining their boxes.
constexpr std::size_t kMostShapes = 512;
// Canvas units by which boxes closer than this are joined: the edge they share costs more in
// drawing it twice than the gap between them.
constexpr float kNear = 16;

bool Near(const Rect& a, const Rect& b) { return a.Widened(kNear).Overlaps(b); }

}  // namespace

void JoinBoxes(std::vector<Rect>& boxes, std::size_t most) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!Near(boxes[i], boxes[j])) continue;
        boxes[i] = boxes[i].Union(boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        j = i;  // the grown box may now reach those passed over
      }
    }
  }
  while (boxes.size() > most) {
    std::size_t bestI = 0, bestJ = 1;
    float leastGrowth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const float growth = boxes[i].Union(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
        if (growth < leastGrowth) std::tie(leastGrowth, bestI, bestJ) = std::tuple{growth, i, j};
      }
    }
    boxes[bestI] = boxes[bestI].Union(boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
    JoinBoxes(boxes, boxes.size());  // the union may overlap others
  }
}

std::optional<Damage::Found> Damage::Since(std::span<const DrawList::Print> shapes,
                                           const Rect& view) const {
  if (!known_ || view != view_) return std::nullopt;
  // Walks both in step, pairing equal prints. A shape that differs finds its match a little
  // ahead among the kept, or else anywhere after the last pair. The pairs keep their order, and
  // what is left unpaired on either side is damage.
  // The kept, by print; made when first needed.
  std::vector<std::pair<std::uint64_t, std::size_t>> sorted;
  const auto find = [&](std::uint64_t hash, std::size_t from) {
    const std::size_t near = std::min(kept_.size(), from + kLookAhead);
    for (std::size_t at = from; at < near; ++at) {
      if (kept_[at].hash == hash) return at;
    }
    if (sorted.empty()) {
      for (std::size_t at = 0; at < kept_.size(); ++at) sorted.emplace_back(kept_[at].hash, at);
      rng::sort(sorted);
    }
    const auto match = rng::lower_bound(sorted, std::pair{hash, from});
    return match != sorted.end() && match->first == hash ? match->second : kept_.size();
  };
  std::vector<Rect> boxes;
  std::size_t next = 0;  // the first of the kept shapes that is still free to pair
  for (const DrawList::Print& shape : shapes) {
    const std::size_t match = find(shape.hash, next);
    if (match == kept_.size()) {
      boxes.push_back(shape.seen);
      continue;
    }
    for (; next < match; ++next) boxes.push_back(kept_[next].seen);
    next = match + 1;
  }
  for (; next < kept_.size(); ++next) boxes.push_back(kept_[next].seen);
  if (boxes.size() > kMostShapes) return Found{{view}, 1};
  std::erase_if(boxes, [&](const Rect& box) { return !box.Overlaps(view); });
  for (Rect& box : boxes) box = box.Intersection(view);
  JoinBoxes(boxes, kMostBoxes);
  float damaged = 0;
  for (const Rect& box : boxes) damaged += box.Area();
  return Found{std::move(boxes), damaged / view.Area()};
}

void Damage::Keep(std::span<const DrawList::Print> shapes, const Rect& view) {
  kept_.assign(shapes.begin(), shapes.end());
  view_ = view;
  known_ = true;
}

std::optional<DrawList::Print> Damage::last() const {
  if (!known_ || kept_.empty()) return std::nullopt;
  return kept_.back();
}
