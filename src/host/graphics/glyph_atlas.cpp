/*
 * Packs glyphs left to right on shelves, opening each new shelf below the newest one or on a fresh
 * page, and queues their pixels for upload.
 */
#include "host/graphics/glyph_atlas.h"

GlyphAtlas::Place GlyphAtlas::Add(Coverage glyph) {
  Shelf& shelf = ShelfFor(glyph.size);
  const Place place = shelf.next;
  shelf.next.corner.x += glyph.size.x;
  arrivals_.push_back({place, std::move(glyph)});
  return place;
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(Pixels size) {
  constexpr int kHeightStep = 8;
  // Rounds up in steps of 8, so glyphs 17 and 23 high share shelves 24 high.
  const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.next.corner.x + size.x <= kPageSide) return shelf;
  }
  Place start{kFirstPage, {0, 0}};
  if (!shelves_.empty()) {
    const Shelf& last = shelves_.back();
    start = {last.next.page, {0, last.next.corner.y + last.height}};
  }
  if (start.corner.y + height > kPageSide) start = {start.page + 1, {0, 0}};
  return shelves_.emplace_back(Shelf{start, height});
}
