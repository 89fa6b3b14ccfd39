#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/pictures.h"

// A builder fills the root of a scene that is not yet live; nothing wakes until it has returned.
using SceneBuilder = std::function<void(Ref<Object> root)>;

struct SceneCatalog {
  std::string first;  // where a launch begins
  std::map<std::string, SceneBuilder, std::less<>> builders;
};

// A load in the background. Its progress follows the building of the scene and the loading of its
// pictures, and stays at kReady while activation is held.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

// Loads scenes and finds what is in them. Every change takes effect at the end of the frame.
class SceneService {
 public:
  SceneService(Game& game, SceneCatalog catalog);

  bool Has(std::string_view scene) const { return catalog_.builders.contains(scene); }
  const SceneCatalog& catalog() const { return catalog_; }
  // The name of the scene in play; empty before the first.
  const std::string& current() const { return current_; }
  // The one before it; empty when the present one was the first of the launch.
  const std::string& previous() const { return previous_; }

  // These three throw when there is no such scene. A later load replaces one still under way.
  void Load(const std::string& scene);
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& scene);
  // Lays a scene over the present one; it ends with that one.
  void LoadAdditive(const std::string& scene);
  // Also true from the moment an additive load was asked for.
  bool IsLoaded(std::string_view scene) const;
  // Every object of every scene, the kept ones included.
  void DestroyEverything();

  // An empty live object in the present scene.
  Ref<Object> Create(std::string name);
  // The parent of the objects that are kept across scene loads.
  Object& kept() const { return *kept_; }
  Object& world() const { return *world_; }

  // Live objects only, in drawing order.
  Ref<Object> FindByName(std::string_view name) const;
  Ref<Object> FindByTag(std::string_view tag) const;
  std::vector<Ref<Object>> FindAllByTag(std::string_view tag) const;
  template <class T>
  Ref<T> Find() const {
    const Ref<Object> holder = FindLive([](const Object& o) { return bool{o.Get<T>()}; });
    return holder ? holder->Get<T>() : nullptr;
  }
  // The first live object that passes the test.
  Ref<Object> FindLive(const std::function<bool(Object&)>& test) const;

 private:
  friend class Game;

  struct Change {
    std::string scene;
    std::shared_ptr<SceneLoad> load;  // none: at once
    Ref<Object> root;                 // once built
    std::vector<TextureId> pages;
  };

  void Require(const std::string& scene) const;
  void Begin(Change change);
  void NotePage(TextureId page);
  void ApplyChanges();
  Ref<Object> Build(const std::string& scene);
  bool Advance(Change& change);
  void Activate(const Change& change);
  std::vector<Ref<Object>> SceneRoots() const;

  Game& game_;
  SceneCatalog catalog_;
  std::unique_ptr<Object> world_;
  Ref<Object> loaded_;
  Ref<Object> kept_;
  Ref<Object> root_;
  std::string current_, previous_;
  std::optional<Change> change_;
  std::vector<std::string> additions_;
  std::vector<TextureId> pagesAsked_;  // since the latest build began
};
