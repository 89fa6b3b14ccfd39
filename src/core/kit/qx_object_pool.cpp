/*
 * Keeps hidden instances of each template in a queue, lends them through Spawn and takes them back
 * through Unspawn. Waking builds the queues from the listed templates, and a loan record ties each
 * lent object to the queue it came from. An empty queue is met with a fresh instance, which joins
 * the queue when it is returned.
 */
#include "core/kit/qx_object_pool.h"

#include "engine/game.h"
#include "platform/ranges.h"

namespace QX {

QXObjectPool& QXObjectPool::instance(Game& game) {
  Ref<QXObjectPool>& pool = game.Instance<QXObjectPool>();
  if (!pool) pool = game.scenes().Find<QXObjectPool>();
  if (pool) return *pool;
  const Ref<Object> holder = game.scenes().Create("ObjectPool");
  holder->KeepAcrossScenes();
  return *holder->Add<QXObjectPool>();
}

void QXObjectPool::OnWake() {
  game().Instance<QXObjectPool>() = this;
  for (const PoolItem& item : Pools) CreatePool(item.prefab, item.size);
}

void QXObjectPool::AddPoolItem(const ObjectTemplate& prefab, int size) {
  if (rng::find(Pools, prefab, &PoolItem::prefab) == Pools.end()) {
    Pools.push_back({prefab, size});
  }
}

void QXObjectPool::CreatePool(const ObjectTemplate& prefab, int size) {
  // A template that already has a queue is passed over, so a second call does not enlarge it.
  if (!prefab || pooledObjects.contains(prefab)) return;
  Idle& idle = pooledObjects[prefab];
  for (int i = 0; i < size; ++i) idle.push_back(object().Instantiate(prefab, false));
}

Ref<Object> QXObjectPool::Spawn(const ObjectTemplate& prefab, Object& parent, Vec2 position,
                                float rotation) {
  Ref<Object> spawned = Lend(prefab);
  spawned->SetParent(parent);
  spawned->position = position;
  spawned->rotation = rotation;
  // Shown last, so that it does not appear at its former place.
  spawned->SetShown(true);
  return spawned;
}

Ref<Object> QXObjectPool::Lend(const ObjectTemplate& prefab) {
  const auto pool = pooledObjects.find(prefab);
  if (pool == pooledObjects.end()) {
    log().Info("SpawnInstantiate2:" + prefab->name);
    // Without a queue no loan is recorded, so Unspawn will destroy this instance.
    return object().Instantiate(prefab, false);
  }
  Idle& idle = pool->second;
  Ref<Object> lent;
  // Skips instances that have been destroyed while idle; the pop also runs after a live one is
  // found, which takes it off the queue.
  for (; !lent && !idle.empty(); idle.pop_front()) lent = idle.front();
  if (!lent) {
    log().Info("SpawnInstantiate:" + prefab->name);
    lent = object().Instantiate(prefab, false);
  }
  // The queue's address stays valid because an unordered_map does not move its elements when it
  // grows.
  spawnedObjects[lent.get()] = {lent, &idle};
  return lent;
}

void QXObjectPool::Unspawn(const Ref<Object>& spawned) {
  if (!spawned) return;
  // Extracting ends the loan, so an object handed back twice is destroyed the second time.
  const auto loan = spawnedObjects.extract(spawned.get());
  if (!loan || !loan.mapped().object) return spawned->Destroy();
  spawned->SetShown(false);
  spawned->SetParent(object());
  loan.mapped().home->push_back(spawned);
}

}  // namespace QX
