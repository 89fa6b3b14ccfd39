#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/ranges.h"

namespace {

// How far back a shape looks for a batch to join; beyond it the search costs more than it saves.
constexpr std::size_t kLookBack = 16;
// Canvas units by which bounds are widened, so that a clip rounded to whole pixels, even on a
// small screen, never lets two shapes share a pixel that the bounds keep apart.
constexpr float kMargin = 2;
// Canvas units by which a hole keeps inside its cover, so that no pixel of it is one that the
// cover leaves unpainted, however a renderer rounds its edges: a pixel in the smallest window,
// 270 wide.
constexpr float kHoleMargin = 4;
// Square canvas units that each piece of a cut must keep from being drawn, to pay for its batch.
constexpr float kWorthAPiece = 128 * 128;
// The most pieces into which one shape's clip is cut.
constexpr std::size_t kMostPieces = 24;
// Square canvas units from which a plain tint is a veil: half of the shortest screen.
constexpr float kLeastVeil = 1080 * 960;

constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

Rect Seen(std::span<const Vertex> corners, const Rect& clip) {
  Rect box{corners.front().position, corners.front().position};
  for (const Vertex& corner : corners) {
    box.min = glm::min(box.min, corner.position);
    box.max = glm::max(box.max, corner.position);
  }
  return box.Intersection(clip);
}

// Whether the two rectangles together make one, meeting along the whole of a side.
bool Continues(const Rect& a, const Rect& b) {
  const bool column =
      a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
  const bool row =
      a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
  return column || row;
}

// The parts of `box` outside `hole`: bands above and below it, and beside it between them.
void Subtract(const Rect& box, const Rect& hole, std::vector<Rect>& pieces) {
  if (!box.Overlaps(hole)) {
    pieces.push_back(box);
    return;
  }
  const float low = std::max(box.min.y, hole.min.y), high = std::min(box.max.y, hole.max.y);
  if (hole.max.y < box.max.y) pieces.push_back({{box.min.x, hole.max.y}, box.max});
  if (hole.min.y > box.min.y) pieces.push_back({box.min, {box.max.x, hole.min.y}});
  if (hole.min.x > box.min.x) pieces.push_back({{box.min.x, low}, {hole.min.x, high}});
  if (hole.max.x < box.max.x) pieces.push_back({{hole.max.x, low}, {box.max.x, high}});
}

// Whether the corners run top left, top right, bottom right, bottom left around an upright
// rectangle, as a quad's do.
bool IsUpright(std::span<const Vertex> corners) {
  enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft, kCorners };
  if (corners.size() != kCorners) return false;
  const Rect box{corners[kBottomLeft].position, corners[kTopRight].position};
  return corners[kTopLeft].position == Vec2{box.min.x, box.max.y} &&
         corners[kBottomRight].position == Vec2{box.max.x, box.min.y};
}

// A plain upright rectangle of one colour that lets what lies beneath show through.
bool IsVeil(const DrawList::State& state, std::span<const Vertex> corners,
            std::span<const int> triangles, const Rect& seen) {
  if (state.texture != kNoTexture || state.blend != Blend::Normal || !IsUpright(corners) ||
      !rng::equal(triangles, kQuad) || seen.Area() < kLeastVeil) {
    return false;
  }
  const auto rgba = corners.front().rgba;
  const bool plain = rng::all_of(corners, [&](const Vertex& v) { return v.rgba == rgba; });
  return plain && rgba[3] > 0 && rgba[3] < 255;
}

// Mixes the bytes of a shape, eight at a time.
class Hasher {
 public:
  template <typename T, std::size_t N>
  void Add(std::span<const T, N> values) {
    const auto bytes = std::as_bytes(values);
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, sizeof word);
      Mix(word);
    }
    std::uint64_t rest = 0;
    if (at < bytes.size()) std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    Mix(rest ^ std::uint64_t{bytes.size()} << 56);
  }
  std::uint64_t hash() const { return hash_; }

 private:
  void Mix(std::uint64_t word) {
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;
    hash_ = (hash_ ^ word) * kOdd;
    hash_ ^= hash_ >> 31;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

std::uint64_t HashOf(const DrawList::State& state, std::span<const Vertex> corners,
                     std::span<const int> triangles) {
  Hasher hasher;
  const std::array<float, 4> clip{state.clip.min.x, state.clip.min.y, state.clip.max.x,
                                  state.clip.max.y};
  const std::array<std::int64_t, 2> kind{state.texture, static_cast<std::int64_t>(state.blend)};
  hasher.Add(std::span{clip});
  hasher.Add(std::span{kind});
  hasher.Add(corners);
  hasher.Add(triangles);
  return hasher.hash();
}

// Up to this many shapes, a batch's own are tested one by one: small neighbours such as badges
// and their labels then keep to two batches even though the row of them overlaps.
constexpr std::size_t kFewShapes = 64;

bool Overlaps(const DrawList::Batch& batch, const Rect& bounds) {
  if (!batch.bounds.Overlaps(bounds)) return false;
  if (batch.shapes.size() > kFewShapes) return true;
  return rng::any_of(batch.shapes, [&](const Rect& shape) { return shape.Overlaps(bounds); });
}

}  // namespace

void DrawList::Clear() {
  shapes_.clear();
  vertices_.clear();
  indices_.clear();
  holes_.clear();
  prints_.clear();
  baseShapes_ = 0;
  veil_ = 0;
  fresh_ = false;
}

void DrawList::Add(const State& state, std::span<const Vertex> corners,
                   std::span<const int> triangles) {
  if (corners.empty()) return;
  const bool cover =
      state.blend == Blend::Opaque && IsUpright(corners) && rng::equal(triangles, kQuad);
  const Rect seen = Seen(corners, state.clip);
  if (cover) AddHole(shapes_.size(), seen);
  prints_.push_back({HashOf(state, corners, triangles), seen});
  if (IsVeil(state, corners, triangles, seen)) {
    baseShapes_ = shapes_.size() + 1;
    veil_ = static_cast<float>(corners.front().rgba[3]) / 255;
  }
  shapes_.push_back(
      {state, seen, vertices_.size(), corners.size(), indices_.size(), triangles.size(), cover});
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  indices_.insert(indices_.end(), triangles.begin(), triangles.end());
  fresh_ = false;
}

void DrawList::Hide(const Rect& box) {
  if (shapes_.empty() || !shapes_.back().seen.Contains(box)) return;
  AddHole(shapes_.size() - 1, box);
  fresh_ = false;
}

void DrawList::AddHole(std::size_t shape, const Rect& painted) {
  // A cover that continues the one drawn just before it, as the halves of a strip do, makes one
  // hole with it: what lies under their seam is hidden too.
  if (!holes_.empty() && holes_.back().last + 1 == shape &&
      Continues(holes_.back().painted, painted)) {
    Hole& run = holes_.back();
    run.last = shape;
    run.painted = run.painted.Union(painted);
    run.box = run.painted.Widened(-kHoleMargin);
    return;
  }
  const Rect box = painted.Widened(-kHoleMargin);
  if (box.Area() > 0) holes_.push_back({shape, shape, painted, box});
}

std::span<const DrawList::Batch> DrawList::batches() const {
  if (!fresh_) Group();
  return {grouped_.batches.data(), grouped_.used};
}

std::size_t DrawList::baseBatches() const {
  if (!fresh_) Group();
  return baseBatches_;
}

std::size_t DrawList::baseShapes() const { return baseShapes_ > 0 ? baseShapes_ : shapes_.size(); }

std::optional<DrawList::Backdrop> DrawList::backdrop(const Rect& view) const {
  if (shapes_.empty()) return std::nullopt;
  const Shape& first = shapes_.front();
  if (!first.cover || !first.seen.Contains(view)) return std::nullopt;
  return Backdrop{first.state.texture,
                  std::span<const Vertex, 4>{vertices_.data() + first.firstVertex, 4}};
}

void DrawList::ClipsOf(std::size_t index, std::vector<Rect>& clips) const {
  const Shape& shape = shapes_[index];
  clips.assign(1, shape.state.clip);
  const bool large = shape.seen.Area() >= kWorthAPiece;
  std::vector<std::pair<float, Rect>> cuts;  // what each hides of the shape, and its hole
  // A cover of the top hides nothing of the base, which may be kept without it.
  const auto later = rng::upper_bound(holes_, index, {}, &Hole::shape);
  const auto end = index < baseShapes() ? rng::lower_bound(holes_, baseShapes(), {}, &Hole::shape)
                                        : holes_.end();
  for (auto hole = later; hole < end; ++hole) {
    if (!hole->box.Overlaps(shape.seen)) continue;
    if (hole->box.Contains(shape.seen)) {
      clips.clear();
      return;
    }
    const float hidden = hole->box.Intersection(shape.seen).Area();
    if (large && hidden >= kWorthAPiece) cuts.emplace_back(hidden, hole->box);
  }
  // The largest first, while the pieces stay few.
  rng::sort(cuts, rng::greater{}, &std::pair<float, Rect>::first);
  const Rect reach = shape.seen.Widened(kMargin);  // a piece beyond it holds none of its pixels
  std::vector<Rect> pieces;
  for (const auto& [hidden, hole] : cuts) {
    pieces.clear();
    for (const Rect& clip : clips) Subtract(clip, hole, pieces);
    std::erase_if(pieces, [&](const Rect& piece) { return !piece.Overlaps(reach); });
    const float more = static_cast<float>(pieces.size()) - static_cast<float>(clips.size());
    if (pieces.size() <= kMostPieces && more * kWorthAPiece <= hidden) clips.swap(pieces);
  }
}

void DrawList::Group() const {
  fresh_ = true;
  grouped_.used = 0;
  const Rect everywhere{Vec2{-std::numeric_limits<float>::max()},
                        Vec2{std::numeric_limits<float>::max()}};
  GroupInto(grouped_, 0, baseShapes(), everywhere);
  baseBatches_ = grouped_.used;
  GroupInto(grouped_, baseShapes(), shapes_.size(), everywhere);
}

std::span<const DrawList::Batch> DrawList::BaseWithin(const Rect& box) const {
  within_.used = 0;
  GroupInto(within_, 0, baseShapes(), box);
  return {within_.batches.data(), within_.used};
}

void DrawList::GroupInto(Grouping& into, std::size_t first, std::size_t last,
                         const Rect& within) const {
  const std::size_t firstBatch = into.used;
  std::vector<Rect> clips;
  for (std::size_t index = first; index < last; ++index) {
    const Shape& shape = shapes_[index];
    if (!shape.seen.Overlaps(within)) continue;
    ClipsOf(index, clips);
    const auto corners = std::span{vertices_}.subspan(shape.firstVertex, shape.vertexCount);
    const auto triangles = std::span{indices_}.subspan(shape.firstIndex, shape.indexCount);
    for (const Rect& piece : clips) {
      const Rect clip = piece.Intersection(within);
      if (!clip.Overlaps(shape.seen)) continue;
      const State state{shape.state.texture, shape.state.blend, clip};
      Batch& batch = Open(into, state, Seen(corners, clip).Widened(kMargin), firstBatch);
      const int start = static_cast<int>(batch.vertices.size());
      for (const int corner : triangles) batch.indices.push_back(start + corner);
      batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    }
  }
}

DrawList::Batch& DrawList::Open(Grouping& into, const State& state, const Rect& bounds,
                                std::size_t first) {
  std::size_t& used = into.used;
  const std::size_t stop = std::max(first, used > kLookBack ? used - kLookBack : 0);
  for (std::size_t index = used; index-- > stop;) {
    Batch& batch = into.batches[index];
    if (batch.state == state) {
      batch.bounds = batch.bounds.Union(bounds);
      if (batch.shapes.size() <= kFewShapes) batch.shapes.push_back(bounds);
      return batch;
    }
    if (Overlaps(batch, bounds)) break;  // it must stay behind this shape
  }
  if (used == into.batches.size()) into.batches.emplace_back();
  Batch& batch = into.batches[used++];
  batch.state = state;
  batch.bounds = bounds;
  batch.shapes.assign(1, bounds);
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}
