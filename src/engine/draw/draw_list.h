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
//
// The last veil, a large plain tint such as the shade under a dialog, parts the frame in two: the
// base, up to and with the veil, which changes little from frame to frame, and the top over it.
// Neither part's batches hold shapes of the other, and a cover in the top hides nothing of the
// base, so the base can be kept from one frame to the next and the top drawn over it.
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
  // One shape in a few words, to tell whether a frame draws it as another did.
  struct Print {
    std::uint64_t hash;  // of its state, corners and triangles
    Rect seen;           // its bounds within its clip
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
  // How many of the batches, and of the shapes, draw the base; the rest draw the top.
  std::size_t baseBatches() const;
  std::size_t baseShapes() const;
  // The batches of the base's shapes that reach into `box`, clipped to it: they paint each pixel
  // of it as all the base would. Valid until the next call.
  std::span<const Batch> BaseWithin(const Rect& box) const;
  // How much the last veil hides of what lies beneath, from 0 (there is none) to 1.
  float veil() const { return veil_; }
  // Of every shape, in the order drawn.
  std::span<const Print> prints() const { return prints_; }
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

  // Batches, of which the first `used` hold a frame and the rest keep their memory.
  struct Grouping {
    std::vector<Batch> batches;
    std::size_t used = 0;
  };

  void AddHole(std::size_t shape, const Rect& painted);
  void Group() const;
  // Groups the shapes from `first` to `last`, each clipped to `within`, after what `into` holds.
  void GroupInto(Grouping& into, std::size_t first, std::size_t last, const Rect& within) const;
  // The clips under which the shape is drawn: its own, none when it is hidden, or pieces of it.
  void ClipsOf(std::size_t index, std::vector<Rect>& clips) const;
  // The latest batch of the state from `first` on that nothing since overlaps, or a new one.
  static Batch& Open(Grouping& into, const State& state, const Rect& bounds, std::size_t first);

  std::vector<Shape> shapes_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Hole> holes_;
  std::vector<Print> prints_;
  std::size_t baseShapes_ = 0;  // the shapes up to the last veil, or none without one
  float veil_ = 0;
  // Grouped when first asked for after a change.
  mutable Grouping grouped_;
  mutable std::size_t baseBatches_ = 0;
  mutable Grouping within_;    // what BaseWithin gave last
  mutable bool fresh_ = true;  // whether `grouped_` holds the shapes as they are
};
