#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/pictures.h"

enum class Blend { Normal, Add, Opaque };

struct Vertex {
  Vec2 position;                     // canvas units
  std::array<std::uint8_t, 4> rgba;  // multiplies the texture
  Vec2 uv;
};

// One frame as triangles, grouped into as few batches as their order allows. A shape joins the
// latest batch of its state that nothing drawn since overlaps, so the picture is the one that
// strict order gives, with far fewer changes of texture or blending.
//
// An upright rectangle drawn opaque hides what lies wholly under it, which is left out, and a
// large shape under a large one of them is drawn only around it: the same triangles, clipped to
// the pieces of its clip that the cover leaves, so each pixel that shows is painted as before.
class DrawList {
 public:
  struct State {
    TextureId texture = kNoTexture;
    Blend blend = Blend::Normal;
    Rect clip;  // canvas units
    bool operator==(const State&) const = default;
  };
  // Its indices count from its own first vertex.
  struct Batch {
    State state;
    Rect bounds;               // of its triangles within the clip, a little widened
    std::vector<Rect> shapes;  // the same for each shape in it, while there are few
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  // An opaque upright picture over the whole view that the frame begins with.
  struct Backdrop {
    TextureId texture;
    std::span<const Vertex, 4> corners;
  };

  void Clear();
  void Add(const State& state, std::span<const Vertex> corners, std::span<const int> triangles);
  // The shape just added is opaque over this box, as an opaque rectangle would be, though it is
  // blended. It must span the box.
  void Hide(const Rect& box);

  std::span<const Batch> batches() const;
  std::optional<Backdrop> backdrop(const Rect& view) const;

 private:
  struct Shape {
    State state;
    Rect seen;  // its bounds within its clip
    std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    bool cover;  // an opaque upright rectangle
  };
  // What one cover, or a run of covers drawn one after another, paints.
  struct Hole {
    std::size_t shape, last;  // the first cover and the last, by their places in the order drawn
    Rect painted;
    Rect box;  // what it surely paints, a margin inside its edges
  };

  void AddHole(std::size_t shape, const Rect& painted);
  void Group() const;
  // The clips under which the shape is drawn: its own, none when it is hidden, or pieces of it.
  void ClipsOf(std::size_t index, std::vector<Rect>& clips) const;
  Batch& Open(const State& state, const Rect& bounds) const;

  std::vector<Shape> shapes_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Hole> holes_;
  // Grouped when first asked for after a change. The first `used_` batches hold this frame; the
  // rest keep their memory.
  mutable std::vector<Batch> batches_;
  mutable std::size_t used_ = 0;
  mutable bool grouped_ = true;
};
