#pragma once

#include <array>
#include <cstdint>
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

  void Clear();
  void Add(const State& state, std::span<const Vertex> corners, std::span<const int> triangles);

  std::span<const Batch> batches() const { return {batches_.data(), used_}; }

 private:
  Batch& Open(const State& state, const Rect& bounds);

  std::vector<Batch> batches_;  // the first `used_` hold this frame; the rest keep their memory
  std::size_t used_ = 0;
};
