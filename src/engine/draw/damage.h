#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"

// Where a frame differs from the one kept, so that only there need it be drawn again. Each place
// that a shape of either frame covers alone is damaged; elsewhere both frames draw the same shapes
// in the same order, which paint the same pixels.
class Damage {
 public:
  // The most boxes given: each one draws again whatever lies under it.
  static constexpr std::size_t kMostBoxes = 32;

  struct Found {
    std::vector<Rect> boxes;  // canvas units, within the view
    float share;              // of the view that they cover
  };

  // Where `shapes` differ from those kept. Nothing when none are kept for this view.
  std::optional<Found> Since(std::span<const DrawList::Print> shapes, const Rect& view) const;
  // The shapes that the pixels now show.
  void Keep(std::span<const DrawList::Print> shapes, const Rect& view);
  void Forget() { known_ = false; }
  // The last of the shapes kept, if any.
  std::optional<DrawList::Print> last() const;

 private:
  std::vector<DrawList::Print> kept_;
  Rect view_;
  bool known_ = false;
};

// Joins the boxes that overlap or nearly touch, then the pairs that grow least, until at most
// `most` are left.
void JoinBoxes(std::vector<Rect>& boxes, std::size_t most);
