/*
 * Turns pictures, sliced frames, polygons, lines and text into coloured triangles and adds them to
 * the draw list. Rectangles, slices and glyphs go through Quad, which drops what cannot show,
 * while lines go through Polygon, which adds its triangles directly. ToVertex applies the
 * transform and alpha to both. Boxes are measured with y up but sprite pages with y down, so the
 * top of a box takes the smaller v. Where a paint hides all beneath it, the blend becomes Opaque,
 * which lets the draw list leave out what lies under it.
 */
#include "engine/draw/painter.h"

namespace {

// The draw list compares a shape's indices with this same order to recognise covers and veils, so
// the two must change together. The first three also serve as a lone triangle.
constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};
// Square canvas units from which the solid middle of a slice is drawn opaque: a smaller one hides
// too little to pay for the batches it takes between the blended ones around it.
constexpr float kLeastOpaque = 400 * 400;

TextureId TextureOf(const Sprite* sprite) { return sprite ? sprite->texture : kNoTexture; }

// From a point across the sprite, y up, to its page.
Vec2 OnPage(const Sprite* sprite, Vec2 uv) {
  return sprite ? glm::mix(sprite->uv.min, sprite->uv.max, Vec2{uv.x, 1 - uv.y}) : Vec2{0};
}

// The gradient's colour at a share of its height.
Color At(const Paint& paint, float height) {
  // A height of 1 gives `color` and 0 gives `lowerColor`. The clamp holds those end colours beyond
  // the range, as for the part of a letter below its baseline.
  return paint.lowerColor ? Mix(*paint.lowerColor, paint.color, std::clamp(height, 0.f, 1.f))
                          : paint.color;
}

}  // namespace

// Merges neighbouring pieces that one quad can draw just as well, until no pair is left to merge.
// The last piece in the list may be joined to the first, as both orders of a pair are tried.
void JoinPieces(SlicePieces& pieces) {
  constexpr float kClose = 1e-4f;
  // The tolerance grows with the value: about 0.0001 near 0, but about 0.1 near 1000.
  const auto near = [](float a, float b) { return std::abs(a - b) <= kClose * (1 + std::abs(a)); };
  const auto same = [&](const Rect& a, const Rect& b, int axis) {
    return near(a.min[axis], b.min[axis]) && near(a.max[axis], b.max[axis]);
  };
  // Whether `b` continues `a` along the axis: it starts where `a` ends, on the box and on the
  // sprite alike, and stretches the sprite as much.
  const auto continues = [&](const SlicePiece& a, const SlicePiece& b, int axis) {
    const int other = 1 - axis;
    // A solid piece may be drawn opaque and the rest not, so they stay apart.
    if (a.solid != b.solid) return false;
    if (!same(a.box, b.box, other) || !same(a.uv, b.uv, other)) return false;
    if (!near(a.box.max[axis], b.box.min[axis]) || !near(a.uv.max[axis], b.uv.min[axis])) {
      return false;
    }
    const float spanA = a.uv.max[axis] - a.uv.min[axis], spanB = b.uv.max[axis] - b.uv.min[axis];
    // An empty span would make the division below meaningless.
    if (spanA <= 0 || spanB <= 0) return false;
    // A border of 20 units over 0.2 of the sprite and a middle of 60 over 0.6 both stretch it 100
    // to 1, so they join; a middle of 120 over 0.6 would not.
    return near((a.box.max[axis] - a.box.min[axis]) / spanA,
                (b.box.max[axis] - b.box.min[axis]) / spanB);
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < pieces.size() && !joined; ++i) {
      for (std::size_t j = 0; j < pieces.size() && !joined; ++j) {
        for (int axis = 0; axis < 2 && !joined && i != j; ++axis) {
          if (!continues(pieces[i], pieces[j], axis)) continue;
          pieces[i].box.max[axis] = pieces[j].box.max[axis];
          pieces[i].uv.max[axis] = pieces[j].uv.max[axis];
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          // Ends all three inner loops, since the erase has shifted the indices, and starts the
          // search again.
          joined = true;
        }
      }
    }
  }
}

Vertex Painter::ToVertex(Vec2 position, Color color, Vec2 uv) const {
  const auto byte = [](float channel) {
    // Rounds to the nearest step, so 0.5 becomes 128. The clamp comes before the cast because a
    // float outside the byte's range has no defined conversion.
    return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5f, 0.f, 255.f));
  };
  return {transform(position),
          {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)},
          uv};
}

void Painter::Quad(TextureId texture, const Rect& box, const Rect& uv, Color top, Color bottom,
                   Blend blend) {
  if (box.min.x == box.max.x || box.min.y == box.max.y || std::max(top.a, bottom.a) * alpha <= 0 ||
      !transform(box).Overlaps(clip)) {
    return;
  }
  // Top left, top right, bottom right, bottom left: the order by which the draw list knows an
  // upright rectangle.
  const std::array corners{ToVertex({box.min.x, box.max.y}, top, uv.min),
                           ToVertex(box.max, top, {uv.max.x, uv.min.y}),
                           ToVertex({box.max.x, box.min.y}, bottom, uv.max),
                           ToVertex(box.min, bottom, {uv.min.x, uv.max.y})};
  list_.Add({texture, blend, clip}, corners, kQuadTriangles);
}

bool Painter::Covers(const Paint& paint) const {
  // The fainter end decides, since a gradient's alpha lies between its two ends: alphas of 1 and
  // 0.5 do not cover.
  return paint.blend != Blend::Add && std::min(At(paint, 1).a, At(paint, 0).a) * alpha >= 1;
}

void Painter::Picture(const Sprite* sprite, const Rect& box, const Paint& paint) {
  const Color top = At(paint, 1), bottom = At(paint, 0);
  const bool solid = (!sprite || sprite->opaque) && Covers(paint);
  if (solid && Upright() && transform(box).Intersection(clip).Contains(view_)) {
    // This must come before the Quad below, which then becomes the first shape in the list, where
    // DrawList::backdrop looks for it.
    list_.Clear();  // nothing drawn so far can be seen
  }
  Quad(TextureOf(sprite), box, sprite ? sprite->uv : Rect{}, top, bottom,
       solid ? Blend::Opaque : paint.blend);
}

void Painter::Covered(const Rect& box, const Paint& paint) {
  // Hide applies to the shape added last and ignores a box that reaches outside its visible
  // bounds. So this must directly follow the drawing it describes, and the box is cut to the clip
  // first.
  if (Upright() && Covers(paint)) list_.Hide(transform(box).Intersection(clip));
}

void Painter::PicturePiece(const Sprite& sprite, const Rect& box, const Rect& piece,
                           const Paint& paint) {
  // Texture and gradient are both placed by the share of the whole box, so pieces drawn apart
  // still line up: the upper half of a box runs from height 1 to 0.5. The box must not be empty.
  const auto share = [&](Vec2 point) { return (point - box.min) / box.Size(); };
  const auto colorAt = [&](float y) { return At(paint, share({0, y}).y); };
  Quad(sprite.texture, piece,
       {OnPage(&sprite, share({piece.min.x, piece.max.y})),
        OnPage(&sprite, share({piece.max.x, piece.min.y}))},
       colorAt(piece.max.y), colorAt(piece.min.y), paint.blend);
}

void Painter::NineSlice(const Sprite& sprite, const Rect& box, const Paint& paint,
                        const Slicing& slicing) {
  const auto [hollow, band, solidMiddle] = slicing;
  const Vec2 size = box.Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  const Vec2 room = size / glm::max(low + high, Vec2{1});
  // Borders too big for the box shrink together: two of 30 in a width of 40 scale by 2/3 to 20
  // each, which leaves no middle.
  const float shrink = std::min({1.f, room.x, room.y});
  // The four lines that bound the columns and rows, from the left and from the bottom; `uv` holds
  // the same lines as shares of the sprite.
  const std::array<Vec2, 4> at{box.min, box.min + low * shrink, box.max - high * shrink, box.max};
  const std::array<Vec2, 4> uv{Vec2{0}, low / sprite.size, 1.f - high / sprite.size, Vec2{1}};
  // Thinner than this, a piece shows nothing.
  const float sliver = 1e-4f * std::max(size.x, size.y);
  SlicePieces pieces;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      SlicePiece piece{{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                       {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}},
                       solidMiddle && row == 1 && column == 1};
      // True for the four edges, but not for the corners.
      if (hollow && band > 0 && (row == 1) != (column == 1)) {
        // Keep the outer `band` of the edge, and the part of the sprite that lies there.
        const int axis = row == 1 ? 0 : 1;
        const bool outerIsLow = (axis == 0 ? column : row) == 0;
        const float length = piece.box.max[axis] - piece.box.min[axis];
        if (band < length) {
          // Box and sprite are cut by the same share, so the picture is not squeezed: a band of 10
          // on an edge 40 deep keeps the outer quarter of both.
          const float cut = band / length;
          if (outerIsLow) {
            piece.box.max[axis] = piece.box.min[axis] + band;
            piece.uv.max[axis] = glm::mix(piece.uv.min[axis], piece.uv.max[axis], cut);
          } else {
            piece.box.min[axis] = piece.box.max[axis] - band;
            piece.uv.min[axis] = glm::mix(piece.uv.max[axis], piece.uv.min[axis], cut);
          }
        }
      }
      const Vec2 extent = piece.box.Size();
      if (extent.x > sliver && extent.y > sliver) pieces.push_back(piece);
    }
  }
  JoinPieces(pieces);
  // Measured over the whole box, so the gradient runs on unbroken from piece to piece.
  const auto colorAt = [&](float y) { return At(paint, (y - box.min.y) / size.y); };
  for (const SlicePiece& piece : pieces) {
    // The size counts as drawn, after the transform: 500 by 400 reaches the limit of 160000, and
    // 300 by 500 does not.
    const Vec2 extent = transform(piece.box).Size();
    const bool opaque = piece.solid && extent.x * extent.y >= kLeastOpaque && Covers(paint);
    Quad(sprite.texture, piece.box,
         {OnPage(&sprite, {piece.uv.min.x, piece.uv.max.y}),
          OnPage(&sprite, {piece.uv.max.x, piece.uv.min.y})},
         colorAt(piece.box.max.y), colorAt(piece.box.min.y), opaque ? Blend::Opaque : paint.blend);
  }
}

void Painter::Polygon(const Sprite* sprite, std::span<const Corner> corners, Blend blend) {
  const auto vertex = [&](const Corner& corner) {
    return ToVertex(corner.position, corner.color, OnPage(sprite, corner.uv));
  };
  // A fan around the first corner, so the corners should go round a convex shape. Five make three
  // triangles, and fewer than three draw nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const std::array triangle{vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])};
    list_.Add({TextureOf(sprite), blend, clip}, triangle, std::span{kQuadTriangles}.first(3));
  }
}

void Painter::Line(const Sprite* sprite, std::span<const Vec2> points, float thickness,
                   const Paint& paint) {
  const auto strip = [&](Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide) {
    // The sprite is sampled down its middle column, so its height spans the line's thickness and
    // nothing repeats along the length. Only the paint's main colour is used.
    const std::array<Corner, 4> corners{{{from - fromSide, paint.color, {0.5f, 0}},
                                         {from + fromSide, paint.color, {0.5f, 1}},
                                         {to + toSide, paint.color, {0.5f, 1}},
                                         {to - toSide, paint.color, {0.5f, 0}}}};
    Polygon(sprite, corners, paint.blend);
  };
  std::optional<Vec2> lastSide;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    // Normalizing a zero length would give no direction. `lastSide` survives the skip, so the bend
    // is still filled at the next distinct point.
    if (from == to) continue;
    const Vec2 along = glm::normalize(to - from);
    // Half the thickness at right angles to the segment: along (1, 0) with thickness 4 it is (0,
    // 2), and the strip reaches 2 to either side.
    const Vec2 side = Vec2{-along.y, along.x} * thickness / 2.f;
    if (lastSide) strip(from, *lastSide, from, side);  // fills the wedge at a bend
    strip(from, side, to, side);
    lastSide = side;
  }
}

void Painter::Letters(const TextLayout& layout, const TextStyle& style) {
  const float em = layout.size;
  // Half an em more on each side leaves room for what letters, outlines and drops paint outside
  // the layout's bounds.
  const Rect reach{layout.bounds.min - em / 2, layout.bounds.max + em / 2};
  if (layout.letters.empty() || !transform(reach).Overlaps(clip)) return;
  const float capHeight = fonts_.CapHeight(style.font);
  const auto pass = [&](float outline, float drop, const auto& paintOf) {
    for (const TextLayout::Letter& letter : layout.letters) {
      const Glyph glyph = fonts_.Raster(style.font, letter.character, em, outline, drop);
      if (glyph.texture == kNoTexture) continue;
      const Paint paint = paintOf(letter);
      // Glyph boxes are in ems from the pen. The gradient runs from the baseline to the capital
      // height, so a glyph top at half that height takes the halfway colour.
      Quad(glyph.texture, {letter.pen + glyph.box.min * em, letter.pen + glyph.box.max * em},
           glyph.uv, At(paint, glyph.box.max.y / capHeight), At(paint, glyph.box.min.y / capHeight),
           Blend::Normal);
    }
  };
  const auto edge = [&](const TextLayout::Letter& letter) {
    // Only the letter's alpha is taken, so an outline fades with its letter but keeps its own
    // colour.
    return Paint{style.outlineColor * kWhite.WithAlpha(letter.color.value_or(kWhite).a)};
  };
  // The outline and its drop are one glyph, so each letter takes two quads at most.
  if (style.outline > 0 || style.drop > 0) pass(style.outline, style.drop, edge);
  // The fills come after all the outlines, so no letter's outline covers its neighbour's fill. A
  // letter with a colour of its own takes no gradient.
  pass(0, 0, [&](const TextLayout::Letter& letter) {
    return letter.color ? Paint{*letter.color} : Paint{style.color, style.lowerColor};
  });
}

void Painter::Words(std::string_view text, const TextStyle& style, const Rect& box) {
  Painter centred = *this;
  // Only the copy's origin moves, so the caller's transform stays as it was while scale and
  // rotation carry over to the text.
  centred.transform.origin = transform(box.Centre());
  centred.Letters(TextLayout::Of(text, style, box.Size(), fonts_), style);
}
