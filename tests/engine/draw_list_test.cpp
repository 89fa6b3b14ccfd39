#include <gtest/gtest.h>

#include <random>

#include "engine/draw/painter.h"
#include "support/fakes.h"

namespace {

const Rect kView = Rect::Around({0, 0}, kCanvas);
constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

struct Shape {
  DrawList::State state;
  Rect box;
};

// Each shape carries its number in its texture coordinates, so the order drawn can be read back.
void Add(DrawList& list, const Shape& shape, int number) {
  const auto corner = [&](Vec2 at) {
    return Vertex{at, {255, 255, 255, 255}, Vec2{static_cast<float>(number)}};
  };
  const Rect& box = shape.box;
  const std::array corners{corner({box.min.x, box.max.y}), corner(box.max),
                           corner({box.max.x, box.min.y}), corner(box.min)};
  list.Add(shape.state, corners, kQuad);
}

// The shapes' numbers as they are drawn.
std::vector<int> DrawnOrder(const DrawList& list) {
  std::vector<int> order;
  for (const DrawList::Batch& batch : list.batches()) {
    for (std::size_t index = 0; index < batch.indices.size(); index += kQuad.size()) {
      order.push_back(static_cast<int>(batch.vertices[batch.indices[index]].uv.x));
    }
  }
  return order;
}

TEST(DrawList, AShapeJoinsAnEarlierBatchOnlyPastWhatItDoesNotTouch) {
  const DrawList::State plates{.texture = 1, .clip = kView}, letters{.texture = 2, .clip = kView};
  const Shape left{plates, Rect::Around({-300, 0}, {200, 100})};
  const Shape leftLabel{letters, Rect::Around({-300, 0}, {150, 50})};
  const Shape right{plates, Rect::Around({300, 0}, {200, 100})};
  const Shape overLabel{plates, Rect::Around({-250, 0}, {100, 100})};
  const Shape clipped{{.texture = 1, .clip = Rect::Around({300, 0}, {100, 100})}, right.box};
  struct Case {
    std::vector<Shape> shapes;
    std::vector<int> order;
    std::size_t batches;
  };
  const std::vector<Case> cases{
      {{left, leftLabel, right}, {0, 2, 1}, 2},
      {{left, leftLabel, overLabel}, {0, 1, 2}, 3},
      {{left, leftLabel, right, overLabel}, {0, 2, 1, 3}, 3},
      {{left, leftLabel, clipped}, {0, 1, 2}, 3},
      // Closer than the margin that rounding the clip to pixels needs.
      {{left, leftLabel, {plates, {{-224, -25}, {0, 25}}}}, {0, 1, 2}, 3},
  };
  for (const Case& test : cases) {
    DrawList list;
    for (std::size_t i = 0; i < test.shapes.size(); ++i)
      Add(list, test.shapes[i], static_cast<int>(i));
    EXPECT_EQ(DrawnOrder(list), test.order);
    EXPECT_EQ(list.batches().size(), test.batches);
  }
}

// Whatever the shapes, two that overlap are drawn in the order given, and a clear starts afresh.
TEST(DrawList, KeepsTheOrderOfEveryPairThatOverlaps) {
  std::mt19937 random{7};
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>{low, high}(random);
  };
  DrawList list;
  for (int frame = 0; frame < 20; ++frame) {
    list.Clear();
    std::vector<Shape> shapes;
    for (int i = 0; i < 300; ++i) {
      const Rect clip = i % 7 == 0 ? Rect::Around({0, 0}, {400, 400}) : kView;
      const DrawList::State state{static_cast<TextureId>(random() % 4),
                                  random() % 5 ? Blend::Normal : Blend::Add, clip};
      const Vec2 at{between(-540, 540), between(-960, 960)};
      shapes.push_back({state, Rect::Around(at, {between(4, 300), between(4, 300)})});
      Add(list, shapes.back(), i);
    }
    // A shape wholly outside its clip shows nothing and is left out.
    const auto shows = [&](const Shape& shape) { return shape.box.Overlaps(shape.state.clip); };
    const std::vector<int> order = DrawnOrder(list);
    ASSERT_EQ(order.size(), std::ranges::count_if(shapes, shows));
    std::vector<std::size_t> place(shapes.size());
    for (std::size_t i = 0; i < order.size(); ++i) place[order[i]] = i;
    for (std::size_t a = 0; a < shapes.size(); ++a) {
      const Rect seenA = shapes[a].box.Intersection(shapes[a].state.clip);
      for (std::size_t b = a + 1; b < shapes.size(); ++b) {
        if (shows(shapes[a]) && shows(shapes[b]) &&
            seenA.Overlaps(shapes[b].box.Intersection(shapes[b].state.clip))) {
          ASSERT_LT(place[a], place[b]) << "shapes " << a << " and " << b;
        }
      }
    }
    EXPECT_LT(list.batches().size(), shapes.size() * 3 / 4);
  }
}

// The last veil parts the frame: the base keeps its shapes whole under a cover of the top, and
// neither part's batches hold a shape of the other. A small or opaque tint is no veil.
TEST(DrawList, TheLastVeilPartsTheFrameAndACoverOverItHidesNothingBeneath) {
  const DrawList::State pictures{.texture = 1, .clip = kView};
  const DrawList::State plain{.texture = kNoTexture, .clip = kView};
  const Shape backdrop{pictures, kView};
  const Shape cover{{.texture = 1, .blend = Blend::Opaque, .clip = kView},
                    Rect::Around({0, 0}, {600, 600})};
  const auto tint = [&](float alpha, Vec2 size, int number, DrawList& list) {
    const auto corner = [&](Vec2 at) {
      const auto a = static_cast<std::uint8_t>(alpha * 255);
      return Vertex{at, {0, 0, 0, a}, Vec2{static_cast<float>(number)}};
    };
    const Rect box = Rect::Around({0, 0}, size);
    const std::array corners{corner({box.min.x, box.max.y}), corner(box.max),
                             corner({box.max.x, box.min.y}), corner(box.min)};
    list.Add(plain, corners, kQuad);
  };
  struct Case {
    float alpha;
    Vec2 size;
    std::size_t base;
    float veil;
  };
  const std::vector<Case> cases{
      {0.6f, kCanvas, 2, 0.6f}, {0.6f, {300, 300}, 3, 0}, {1, kCanvas, 3, 0}};
  for (const Case& test : cases) {
    DrawList list;
    Add(list, backdrop, 0);
    tint(test.alpha, test.size, 1, list);
    Add(list, cover, 2);
    EXPECT_EQ(list.baseShapes(), test.base) << test.alpha;
    EXPECT_NEAR(list.veil(), test.veil, 0.01f) << test.alpha;
    const auto batches = list.batches();
    std::vector<int> base;
    for (const DrawList::Batch& batch : batches.first(list.baseBatches())) {
      for (const Vertex& corner : batch.vertices) base.push_back(static_cast<int>(corner.uv.x));
    }
    if (test.base == 2) {
      EXPECT_EQ(base, (std::vector{0, 0, 0, 0, 1, 1, 1, 1}));  // the backdrop whole
    }
  }
}

// Within a box, only the shapes of the base that reach into it, each clipped to it.
TEST(DrawList, TheBaseWithinABoxHoldsOnlyWhatReachesIntoItClippedToIt) {
  DrawList list;
  const DrawList::State plates{.texture = 1, .clip = kView};
  Add(list, {plates, Rect::Around({-300, 0}, {200, 200})}, 0);
  Add(list, {plates, Rect::Around({300, 0}, {200, 200})}, 1);
  Add(list, {plates, Rect::Around({0, 0}, {1000, 100})}, 2);
  const Rect box = Rect::Around({300, 0}, {50, 50});
  std::vector<int> drawn;
  for (const DrawList::Batch& batch : list.BaseWithin(box)) {
    EXPECT_TRUE(box.Contains(batch.state.clip));
    for (std::size_t i = 0; i < batch.indices.size(); i += kQuad.size()) {
      drawn.push_back(static_cast<int>(batch.vertices[batch.indices[i]].uv.x));
    }
  }
  EXPECT_EQ(drawn, (std::vector{1, 2}));
}

// What each point shows, as the shapes that paint it from the last opaque one up: drawn one by
// one in order, or as the batches draw them. A point on no shape's edge tells both apart.
using Stack = std::vector<int>;

void Lay(Stack& stack, int number, bool opaque) {
  if (opaque) stack.clear();
  stack.push_back(number);
}

bool Inside(const Rect& box, Vec2 point) {
  return point.x > box.min.x && point.x < box.max.x && point.y > box.min.y && point.y < box.max.y;
}

Stack InOrder(const std::vector<Shape>& shapes, Vec2 point) {
  Stack stack;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    if (Inside(shape.box.Intersection(shape.state.clip), point)) {
      Lay(stack, static_cast<int>(i), shape.state.blend == Blend::Opaque);
    }
  }
  return stack;
}

Stack AsBatched(const DrawList& list, Vec2 point) {
  Stack stack;
  for (const DrawList::Batch& batch : list.batches()) {
    for (std::size_t index = 0; index < batch.indices.size(); index += kQuad.size()) {
      const Vertex& topLeft = batch.vertices[batch.indices[index]];
      const Vertex& bottomRight = batch.vertices[batch.indices[index + 2]];
      const Rect box{{topLeft.position.x, bottomRight.position.y},
                     {bottomRight.position.x, topLeft.position.y}};
      if (Inside(box.Intersection(batch.state.clip), point)) {
        Lay(stack, static_cast<int>(topLeft.uv.x), batch.state.blend == Blend::Opaque);
      }
    }
  }
  return stack;
}

// Opaque rectangles leave out what they hide wholly and cut holes in large shapes beneath them,
// and still every point shows what strict order would paint there.
TEST(DrawList, WhatOpaqueRectanglesHideIsLeftOutAndTheRestShowsAsBefore) {
  std::mt19937 random{11};
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>{low, high}(random);
  };
  std::size_t hidden = 0, pieces = 0;
  for (int frame = 0; frame < 30; ++frame) {
    DrawList list;
    std::vector<Shape> shapes{{{.texture = 1, .blend = Blend::Opaque, .clip = kView}, kView}};
    for (int i = 0; i < 60; ++i) {
      const Rect clip = i % 5 == 0 ? Rect::Around({100, 0}, {700, 900}) : kView;
      const Blend blend = random() % 3 ? Blend::Normal : Blend::Opaque;
      const Vec2 at{between(-540, 540), between(-960, 960)};
      const Vec2 size = random() % 4 ? Vec2{between(10, 200), between(10, 200)}
                                     : Vec2{between(200, 900), between(200, 900)};
      shapes.push_back(
          {{static_cast<TextureId>(random() % 3), blend, clip}, Rect::Around(at, size)});
      if (i % 7 == 3) {  // two covers that meet, as the halves of a panel do
        Shape& lower = shapes.back();
        lower.state.blend = Blend::Opaque;
        const Rect box = lower.box;
        shapes.push_back({lower.state, {{box.min.x, box.max.y}, {box.max.x, box.max.y + size.y}}});
      }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) Add(list, shapes[i], static_cast<int>(i));
    for (int sample = 0; sample < 3000; ++sample) {
      const Vec2 point{between(-540, 540), between(-960, 960)};
      ASSERT_EQ(AsBatched(list, point), InOrder(shapes, point))
          << "frame " << frame << " at " << point.x << ", " << point.y;
    }
    std::vector<int> drawn = DrawnOrder(list);
    std::ranges::sort(drawn);
    drawn.erase(std::ranges::unique(drawn).begin(), drawn.end());
    hidden += shapes.size() - drawn.size();
    for (const DrawList::Batch& batch : list.batches()) {
      pieces += batch.state.clip != kView && batch.state.clip != shapes[1].state.clip;
    }
  }
  EXPECT_GT(hidden, 0);
  EXPECT_GT(pieces, 0);
}

// A blended picture known to be opaque over a box hides what lies wholly under that box, unless
// it is faded or turned.
TEST(Painter, APictureCoveredOverABoxHidesWhatLiesWhollyUnderIt) {
  BlockFonts fonts;
  const Sprite card{.texture = 3, .size = {500, 400}, .uv = {{0, 0}, {0.5f, 0.5f}}};
  struct Case {
    float alpha;
    float degrees;
    std::vector<int> drawn;
  };
  const std::vector<Case> cases{{1, 0, {1, 2}}, {0.9f, 0, {0, 1, 2}}, {1, 30, {0, 1, 2}}};
  for (const Case& test : cases) {
    DrawList list;
    Painter painter{list, fonts, kView};
    // One wholly under the middle, and one reaching past it.
    painter.Picture(nullptr, Rect::Around({0, 0}, {60, 60}), {Rgb(0xff0000, 0.5f)});
    painter.Picture(nullptr, Rect::Around({230, 0}, {60, 60}), {Rgb(0xff0000, 0.5f)});
    Painter turned = painter;
    turned.transform = Transform::Of({0, 0}, Vec2{1}, test.degrees);
    turned.alpha = test.alpha;
    const Rect box = Rect::Around({0, 0}, card.size);
    turned.Picture(&card, box, {});
    turned.Covered({box.min + 20.f, box.max - 20.f}, {});
    std::vector<int> drawn;  // the squares by their place, and the card as 2
    for (const DrawList::Batch& batch : list.batches()) {
      for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
        if (batch.state.texture == card.texture) {
          drawn.push_back(2);
        } else {
          drawn.push_back(batch.vertices[i].position.x < 100 ? 0 : 1);
        }
      }
    }
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, test.drawn) << test.alpha << " " << test.degrees;
  }
}

// The opaque middle of a large slice hides what lies beneath; a small one stays with the
// blended pieces around it, and a paint that lets light through never hides anything.
TEST(Painter, ASolidMiddleIsOpaqueWhenLargeAndUnfaded) {
  BlockFonts fonts;
  const Sprite disc{
      .texture = 3, .size = {40, 40}, .uv = {{0, 0}, {0.5f, 0.5f}}, .border = {20, 20, 20, 20}};
  struct Case {
    Vec2 size;
    float alpha;
    bool solidMiddle;
    std::size_t opaque;
  };
  const std::vector<Case> cases{
      {{600, 400}, 1, true, 1},
      {{600, 400}, 0.9f, true, 0},
      {{600, 400}, 1, false, 0},
      {{120, 100}, 1, true, 0},
  };
  for (const Case& test : cases) {
    DrawList list;
    Painter painter{list, fonts, kView};
    painter.NineSlice(disc, Rect::Around({0, 0}, test.size), {kWhite.WithAlpha(test.alpha)},
                      {.solidMiddle = test.solidMiddle});
    std::size_t opaque = 0;
    for (const DrawList::Batch& batch : list.batches()) {
      if (batch.state.blend == Blend::Opaque) opaque += batch.vertices.size() / 4;
    }
    EXPECT_EQ(opaque, test.opaque) << test.size.x << " " << test.alpha;
  }
}

// Two pieces that tile a box show what the whole picture shows: the same corners, texture places
// and colours, wherever their vertices fall.
TEST(Painter, PiecesOfAPictureDrawItAsTheWholeWould) {
  BlockFonts fonts;
  const Sprite sprite{.texture = 3, .size = {100, 50}, .uv = {{0.25f, 0.5f}, {0.75f, 0.625f}}};
  const Rect box{{-100, -40}, {60, 20}};
  const Paint paint{Rgb(0xffffff), Rgb(0x000000)};
  const auto vertices = [&](const auto& draw) {
    DrawList list;
    Painter painter{list, fonts, kView};
    draw(painter);
    std::vector<Vertex> all;
    for (const DrawList::Batch& batch : list.batches()) {
      all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    }
    return all;
  };
  const std::vector<Vertex> whole = vertices([&](Painter& p) { p.Picture(&sprite, box, paint); });
  const std::vector<Vertex> pieces = vertices([&](Painter& p) {
    p.PicturePiece(sprite, box, {box.min, {-20, box.max.y}}, paint);
    p.PicturePiece(sprite, box, {{-20, box.min.y}, box.max}, paint);
  });
  ASSERT_EQ(whole.size(), 4);
  ASSERT_EQ(pieces.size(), 8);
  for (const Vertex& corner : whole) {
    const auto same = std::ranges::find(pieces, corner.position, &Vertex::position);
    ASSERT_NE(same, pieces.end());
    EXPECT_EQ(same->uv, corner.uv);
    EXPECT_EQ(same->rgba, corner.rgba);
  }
  const auto seam = std::ranges::find(pieces, Vec2{-20, box.max.y}, &Vertex::position);
  ASSERT_NE(seam, pieces.end());
  EXPECT_FLOAT_EQ(seam->uv.x, 0.5f);  // halfway across the box, so halfway across the sprite
  EXPECT_FLOAT_EQ(seam->uv.y, 0.5f);  // its top edge
}

// A hollow slice painted only in a band along its edges shows, wherever it paints, what the whole
// slice shows there, and leaves the inside of each edge to whatever covers it.
TEST(Painter, ABandedSliceIsTheOuterPartOfTheWholeOne) {
  BlockFonts fonts;
  const Sprite sprite{.texture = 3,
                      .size = {40, 40},
                      .uv = {{0.5f, 0.25f}, {0.75f, 0.5f}},
                      .border = {10, 12, 10, 8}};
  const Rect box{{-100, -60}, {100, 60}};
  const Paint paint{Rgb(0xffffff), Rgb(0x000000)};
  const auto quads = [&](float band) {
    DrawList list;
    Painter painter{list, fonts, kView};
    painter.NineSlice(sprite, box, paint, {.hollow = true, .band = band});
    std::vector<std::array<Vertex, 4>> all;
    for (const DrawList::Batch& batch : list.batches()) {
      for (std::size_t i = 0; i + 4 <= batch.vertices.size(); i += 4) {
        all.push_back({batch.vertices[i], batch.vertices[i + 1], batch.vertices[i + 2],
                       batch.vertices[i + 3]});
      }
    }
    return all;
  };
  // Corners run top left, top right, bottom right, bottom left.
  const auto bounds = [](const std::array<Vertex, 4>& quad) {
    return Rect{quad[3].position, quad[1].position};
  };
  const auto within = [&](const std::vector<std::array<Vertex, 4>>& slice, Vec2 point) {
    return std::ranges::any_of(slice, [&](const auto& quad) {
      const Rect seen = bounds(quad);
      return point.x > seen.min.x && point.x < seen.max.x && point.y > seen.min.y &&
             point.y < seen.max.y;
    });
  };
  const auto whole = quads(0), banded = quads(4);
  ASSERT_EQ(whole.size(), 8);
  ASSERT_EQ(banded.size(), 8);
  for (const auto& quad : banded) {
    const Vec2 centre = bounds(quad).Centre();
    const auto source = std::ranges::find_if(
        whole, [&](const auto& full) { return bounds(full).Contains(bounds(quad)); });
    ASSERT_NE(source, whole.end()) << centre.x << ", " << centre.y;
    const Rect full = bounds(*source);
    for (const Vertex& corner : quad) {
      const Vec2 share = (corner.position - full.min) / full.Size();
      const Vec2 uvLeft = glm::mix((*source)[3].uv, (*source)[0].uv, share.y);
      const Vec2 uvRight = glm::mix((*source)[2].uv, (*source)[1].uv, share.y);
      const Vec2 expected = glm::mix(uvLeft, uvRight, share.x);
      EXPECT_NEAR(corner.uv.x, expected.x, 1e-5f);
      EXPECT_NEAR(corner.uv.y, expected.y, 1e-5f);
      const float grey = glm::mix(static_cast<float>((*source)[3].rgba[0]),
                                  static_cast<float>((*source)[0].rgba[0]), share.y);
      EXPECT_NEAR(corner.rgba[0], grey, 1.f);
    }
  }
  struct Place {
    Vec2 point;
    bool painted;
  };
  // Near each edge, deeper under the cover, in two corners, which stay whole, and in the middle.
  const std::vector<Place> places{{{0, 58}, true},   {{0, 52}, false},  {{-98, 0}, true},
                                  {{-93, 0}, false}, {{-92, 52}, true}, {{92, -54}, true},
                                  {{0, 0}, false}};
  for (const Place& place : places) {
    EXPECT_EQ(within(banded, place.point), place.painted) << place.point.x << ", " << place.point.y;
    const bool middle = place.point == Vec2{0, 0};
    EXPECT_EQ(within(whole, place.point), !middle);
  }
}

// Neighbouring pieces of a slice that show the sprite as one would are drawn as one quad, so a
// disc whose borders meet takes one and a pill three; a sprite with a stretched middle keeps them.
TEST(Painter, ASliceJoinsOnlyPiecesThatMapAlike) {
  BlockFonts fonts;
  const Sprite meeting{
      .texture = 3, .size = {40, 40}, .uv = {{0, 0}, {0.5f, 0.5f}}, .border = {20, 20, 20, 20}};
  const Sprite stretching{
      .texture = 3, .size = {42, 42}, .uv = {{0, 0}, {0.5f, 0.5f}}, .border = {20, 20, 20, 20}};
  struct Case {
    const Sprite* sprite;
    Rect box;
    bool hollow;
    float band;
    std::size_t quads;
  };
  const std::vector<Case> cases{
      {&meeting, {{0, 0}, {40, 40}}, false, 0, 1},   {&meeting, {{0, 0}, {100, 40}}, false, 0, 3},
      {&meeting, {{0, 0}, {100, 40}}, true, 4, 4},  // the middle's two bands stay apart
      {&meeting, {{0, 0}, {100, 100}}, false, 0, 9}, {&stretching, {{0, 0}, {40, 40}}, false, 0, 4},
  };
  for (const Case& test : cases) {
    DrawList list;
    Painter painter{list, fonts, kView};
    painter.NineSlice(*test.sprite, test.box, {}, {.hollow = test.hollow, .band = test.band});
    ASSERT_EQ(list.batches().size(), 1);
    const DrawList::Batch& batch = list.batches().front();
    EXPECT_EQ(batch.vertices.size(), test.quads * 4) << test.box.max.x << " " << test.quads;
    if (test.quads != 1) continue;
    // The whole sprite, corner to corner.
    EXPECT_EQ(batch.vertices[0].position, Vec2(0, 40));
    EXPECT_EQ(batch.vertices[0].uv, Vec2(0, 0));
    EXPECT_EQ(batch.vertices[2].position, Vec2(40, 0));
    EXPECT_EQ(batch.vertices[2].uv, Vec2(0.5f, 0.5f));
  }
}

}  // namespace
