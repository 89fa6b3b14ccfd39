#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace QX {

// Lends out ready-made instances of templates, so that nothing is created while the reels move.
// A scene's templates end with the scene, so a scene that has any holds a pool of its own.
class QXObjectPool : public Component {
 public:
  // The pool that woke last, else one in the scene, else a new one that is kept across scenes.
  static QXObjectPool& instance(Game& game);

  // Lists a template to be pooled when this component wakes; later is too late.
  void AddPoolItem(const ObjectTemplate& prefab, int size);
  void CreatePool(const ObjectTemplate& prefab, int size);
  // A shown instance, as the last child of `parent`.
  Ref<Object> Spawn(const ObjectTemplate& prefab, Object& parent, Vec2 position = {0, 0},
                    float rotation = 0);
  // Destroys an object that this pool did not lend; passes over an unbound one.
  void Unspawn(const Ref<Object>& spawned);

 protected:
  void OnWake() override;

 private:
  struct PoolItem {
    ObjectTemplate prefab;
    int size;
  };
  using Idle = std::deque<Ref<Object>>;
  struct Loan {
    Ref<Object> object;  // tells the lent object from a later one at its address
    Idle* home;
  };

  Ref<Object> Lend(const ObjectTemplate& prefab);

  std::vector<PoolItem> Pools;
  std::unordered_map<ObjectTemplate, Idle> pooledObjects;
  std::unordered_map<const Object*, Loan> spawnedObjects;
};

}  // namespace QX
