/*
 * Checks how Damage tells which parts of a picture differ between two frames. A frame is a list of
 * prints, each a hash with the box it is seen in; Keep stores one with its view, and Since
 * compares another against it. Since gives no answer when it has nothing comparable, otherwise
 * boxes and a share. JoinBoxes is tested on its own.
 */
#include "engine/draw/damage.h"

#include <gtest/gtest.h>

namespace {

const Rect kView = Rect::Around({0, 0}, kCanvas);

DrawList::Print At(std::uint64_t hash, Vec2 centre) {
  return {hash, Rect::Around(centre, {100, 100})};
}

bool Covered(const std::vector<Rect>& boxes, const Rect& shape) {
  return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains(shape); });
}

// Against frame A B C D, far apart: what each change damages, and what it leaves alone.
TEST(Damage, IsWhereAShapeIsDrawnThatTheOtherFrameDoesNotDrawInTheSameOrder) {
  // All are 100 wide and stand clear of each other, so a damaged box need not touch a neighbour:
  // even moved ends at -350, where c begins at -550.
  const auto a = At(1, {-300, 600}), b = At(2, {300, 600}), c = At(3, {-300, -600}),
             d = At(4, {300, -600}), moved = At(6, {-300, -300}), added = At(5, {0, 0});
  struct Case {
    const char* what;
    std::vector<DrawList::Print> frame;
    std::vector<Rect> damaged, untouched;
  };
  // In the swapped case c is in neither list: b must be damaged, and nothing is asked of c.
  const std::vector<Case> cases{
      {"the same", {a, b, c, d}, {}, {a.seen, b.seen, c.seen, d.seen}},
      {"one moved", {a, b, moved, d}, {c.seen, moved.seen}, {a.seen, b.seen, d.seen}},
      {"one added", {a, b, added, c, d}, {added.seen}, {a.seen, b.seen, c.seen, d.seen}},
      {"one gone", {a, c, d}, {b.seen}, {a.seen, c.seen, d.seen}},
      {"two swapped", {a, c, b, d}, {b.seen}, {a.seen, d.seen}},
      {"all new", {added}, {a.seen, b.seen, c.seen, d.seen, added.seen}, {}},
  };
  for (const Case& test : cases) {
    Damage damage;
    damage.Keep(std::vector{a, b, c, d}, kView);
    const auto found = damage.Since(test.frame, kView);
    ASSERT_TRUE(found) << test.what;
    for (const Rect& shape : test.damaged) EXPECT_TRUE(Covered(found->boxes, shape)) << test.what;
    for (const Rect& shape : test.untouched) {
      for (const Rect& box : found->boxes) EXPECT_FALSE(box.Overlaps(shape)) << test.what;
    }
    EXPECT_EQ(found->boxes.empty(), found->share == 0) << test.what;
  }
}

TEST(Damage, KnowsNothingAtFirstAfterForgettingOrInAnotherView) {
  const std::vector frame{At(1, {0, 0})};
  Damage damage;
  EXPECT_FALSE(damage.Since(frame, kView));
  damage.Keep(frame, kView);
  EXPECT_TRUE(damage.Since(frame, kView));
  EXPECT_FALSE(damage.Since(frame, Rect::Around({0, 0}, kTallCanvas)));
  damage.Forget();
  EXPECT_FALSE(damage.Since(frame, kView));
}

// A row of lights, each changing, comes to a few boxes that still hold every light.
TEST(Damage, JoinsManyBoxesIntoFewThatHoldThemAll) {
  std::vector<Rect> lights;
  for (int i = 0; i < 80; ++i) {
    const auto step = static_cast<float>(i);
    // The lights are 8 wide and their centres 12.5 apart across, which leaves 4.5 between
    // neighbours, so no two overlap before the joining.
    lights.push_back(Rect::Around({-500 + 12.5f * step, 800 - 20 * (i % 5) * step}, {8, 8}));
  }
  std::vector<Rect> boxes = lights;
  JoinBoxes(boxes, Damage::kMostBoxes);
  EXPECT_LE(boxes.size(), Damage::kMostBoxes);
  for (const Rect& light : lights) EXPECT_TRUE(Covered(boxes, light));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j]));
  }
}

}  // namespace
