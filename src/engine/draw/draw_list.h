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

// One frame as triangles, in order, grouped into as few batches as that order allows.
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
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };

  void Clear();
  void Add(const State& state, std::span<const Vertex> corners, std::span<const int> triangles);

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};
