/*
 * Checks how the pool lends objects: a template listed while the scene is built is made ahead and
 * reused, and one listed later is made on demand.
 */
#include "core/kit/qx_object_pool.h"

#include "support/test_game.h"

namespace QX {
namespace {

class ObjectPoolTest : public TestGame {
 protected:
  const ObjectTemplate coin = MakeTemplate("Coin", [](Ref<Object>) {});
  Ref<Object> root;
};

TEST_F(ObjectPoolTest, LendsWhatItMadeAheadAndGrowsWhenEmpty) {
  Launch([&](Ref<Object> scene) {
    root = scene;
    root->AddChild("Pool")->Add<QXObjectPool>()->AddPoolItem(coin, 1);
  });
  QXObjectPool& pool = QXObjectPool::instance(*game);
  const Ref<Object> first = pool.Spawn(coin, *root);
  EXPECT_TRUE(first->live());
  pool.Unspawn(first);
  EXPECT_FALSE(first->live());
  EXPECT_EQ(pool.Spawn(coin, *root), first);
  // An empty log proves that the object lent was the one made ahead, as growing writes a line.
  EXPECT_TRUE(log.lines.empty());

  pool.Unspawn(first);
  // The returned object dies while the pool still holds it, so the next Spawn must pass over it
  // and make another.
  first->Destroy();
  Frames(1);
  EXPECT_TRUE(pool.Spawn(coin, *root)->live());
  EXPECT_TRUE(log.Has("SpawnInstantiate:Coin"));
}

TEST_F(ObjectPoolTest, ATemplateListedTooLateIsMadeAndDestroyedEachTime) {
  Launch([&](Ref<Object> scene) { root = scene; });
  QXObjectPool& pool = QXObjectPool::instance(*game);
  pool.AddPoolItem(coin, 5);
  const Ref<Object> made = pool.Spawn(coin, *root);
  EXPECT_TRUE(log.Has("SpawnInstantiate2:Coin"));
  // This object belongs to no pool, so returning it destroys it, and the Ref reads as empty a
  // frame later.
  pool.Unspawn(made);
  Frames(1);
  EXPECT_FALSE(made);
}

}  // namespace
}  // namespace QX
