#include "engine/draw/draw_list.h"

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::Add(const State& state, std::span<const Vertex> corners,
                   std::span<const int> triangles) {
  if (batches.empty() || batches.back().state != state) {
    batches.push_back(
        {state, static_cast<int>(vertices.size()), 0, static_cast<int>(indices.size()), 0});
  }
  Batch& batch = batches.back();
  for (const int corner : triangles) indices.push_back(batch.vertexCount + corner);
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  batch.vertexCount += static_cast<int>(corners.size());
  batch.indexCount += static_cast<int>(triangles.size());
}
