#pragma once

#include <utility>
#include <vector>

#include "host/graphics/coverage.h"
#include "platform/pictures.h"

// Finds room for glyphs on square pages, and keeps their pixels until the screen takes them.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  // Glyph pages are numbered from here, clear of the sprite pages.
  static constexpr TextureId kFirstPage = 1 << 20;

  struct Place {
    TextureId page;
    Pixels corner;
  };
  struct Arrival {
    Place place;
    Coverage pixels;
  };

  Place Add(Coverage glyph);
  std::vector<Arrival> TakeArrivals() { return std::exchange(arrivals_, {}); }
  int pageCount() const {
    return shelves_.empty() ? 0 : shelves_.back().next.page - kFirstPage + 1;
  }

 private:
  // A row of glyphs of about one height, filled from the left.
  struct Shelf {
    Place next;
    int height;
  };

  Shelf& ShelfFor(Pixels size);

  std::vector<Shelf> shelves_;
  std::vector<Arrival> arrivals_;
};
