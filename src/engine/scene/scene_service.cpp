/*
 * Keeps all objects in one world tree with two branches: the roots of scenes, and the kept objects
 * that outlast scene loads. A load request only records a pending change or an addition.
 * ApplyChanges later builds the scene under a hidden root, waits over several calls for its
 * pictures if the load is asynchronous, and then swaps it in for the old roots.
 */
#include "engine/scene/scene_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/game.h"
#include "engine/scene/lifecycle.h"
#include "platform/ranges.h"

namespace {

// The share of a load's progress that building the objects stands for; pictures are the rest.
constexpr float kBuilt = 0.3f;

// Depth first, a parent before its children. An object that is not live hides its whole subtree
// from the search.
Object* FirstLive(Object& object, const std::function<bool(Object&)>& test) {
  if (!object.live()) return nullptr;
  if (test(object)) return &object;
  for (const auto& child : object.children()) {
    if (Object* found = FirstLive(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

SceneService::SceneService(Game& game, SceneCatalog catalog)
    : game_(game), catalog_(std::move(catalog)), world_(std::make_unique<Object>(game, "")) {
  game.lifecycle().Refresh(*world_);
  loaded_ = world_->AddChild("");
  kept_ = world_->AddChild("");
}

void SceneService::Require(const std::string& scene) const {
  if (!Has(scene)) throw std::invalid_argument("there is no scene \"" + scene + "\"");
}

void SceneService::Begin(Change change) {
  // Checked first, so that an unknown name throws and leaves the pending load untouched.
  Require(change.scene);
  // A replaced load may already have a hidden root waiting for its pictures.
  if (change_ && change_->root) change_->root->Destroy();
  change_ = std::move(change);
}

void SceneService::Load(const std::string& scene) { Begin({scene}); }

std::shared_ptr<SceneLoad> SceneService::LoadAsync(const std::string& scene) {
  Begin({scene, std::make_shared<SceneLoad>()});
  return change_->load;
}

void SceneService::LoadAdditive(const std::string& scene) {
  Require(scene);
  additions_.push_back(scene);
}

bool SceneService::IsLoaded(std::string_view scene) const {
  return rng::find(additions_, scene) != additions_.end() ||
         rng::any_of(SceneRoots(), [&](const auto& root) { return root->name == scene; });
}

std::vector<Ref<Object>> SceneService::SceneRoots() const {
  std::vector<Ref<Object>> roots;
  // The root of a pending change is left out, so a scene that is built but not yet activated does
  // not count as loaded.
  for (const auto& root : loaded_->children()) {
    if (!change_ || change_->root.get() != root.get()) roots.emplace_back(root.get());
  }
  return roots;
}

void SceneService::DestroyEverything() {
  // Walks loaded_ itself rather than SceneRoots, which would miss the hidden root of a pending
  // load.
  for (const auto& root : loaded_->children()) root->Destroy();
  for (const auto& object : kept_->children()) object->Destroy();
}

Ref<Object> SceneService::Create(std::string name) {
  // Until the first scene is activated, or once its root is gone, root_ tests false and the object
  // goes under kept_ instead.
  return (root_ ? root_ : kept_)->AddChild(std::move(name));
}

void SceneService::NotePage(TextureId page) {
  if (rng::find(pagesAsked_, page) == pagesAsked_.end()) pagesAsked_.push_back(page);
}

// If the builder throws, the half-filled root is destroyed at once and the returned Ref tests
// false, which is how ApplyChanges learns of the failure.
Ref<Object> SceneService::Build(const std::string& scene) {
  Ref<Object> root = loaded_->AddChild(scene);
  root->SetShown(false);
  pagesAsked_.clear();
  try {
    catalog_.builders.at(scene)(root);
  } catch (const std::exception& error) {
    game_.ReportFault("scene \"" + scene + "\"", error.what());
    game_.Notify("This screen could not be opened: " + std::string{error.what()});
    game_.lifecycle().DestroyNow(*root);
  }
  return root;
}

// True when the scene is to be activated now.
bool SceneService::Advance(Change& change) {
  if (!change.load) return true;
  Pictures& pictures = game_.platform().pictures;
  // Asks for every page on each call, not just up to the first that is not ready.
  const auto ready = rng::count_if(change.pages, [&](int p) { return pictures.Prepare(p); });
  if (ready < std::ssize(change.pages)) {
    // With 5 of 10 pages ready the progress is 0.3 + 0.6 * 0.5 = 0.6. A scene without pages never
    // gets here, so there is no division by zero.
    const float share = static_cast<float>(ready) / static_cast<float>(change.pages.size());
    change.load->progress = kBuilt + (SceneLoad::kReady - kBuilt) * share;
    return false;
  }
  change.load->progress = SceneLoad::kReady;
  return change.load->allowActivation;
}

void SceneService::Activate(const Change& change) {
  // Drops additions meant for the old scene. Those that the new one asks for as it starts come
  // later and survive.
  additions_.clear();
  for (const Ref<Object>& root : SceneRoots()) {
    // ApplyChanges has emptied change_ by now, so SceneRoots includes the new root, which must be
    // spared.
    if (root != change.root) game_.lifecycle().DestroyNow(*root);
  }
  root_ = change.root;
  previous_ = std::exchange(current_, change.scene);
  if (change.load) *change.load = {1, true, true};
  // An additive build may have overwritten the list while this scene waited for its pictures.
  // Pages noted from here on join it before KeepOnly.
  pagesAsked_ = change.pages;
  root_->SetShown(true);
  game_.lifecycle().StartNewcomers();
  game_.platform().pictures.KeepOnly(pagesAsked_);
}

void SceneService::ApplyChanges() {
  // Builds once; on later calls the root is bound and only Advance runs.
  if (change_ && !change_->root) {
    change_->root = Build(change_->scene);
    change_->pages = pagesAsked_;
  }
  if (change_ && !change_->root) {
    // It could not be built. Starting the present scene afresh lifts its loading screen.
    const std::string failed = std::exchange(change_, {})->scene;
    // A scene that fails while it is itself the current one is not retried, or it would fail again
    // without end.
    if (!current_.empty() && current_ != failed) Load(current_);
  } else if (change_ && Advance(*change_)) {
    // Emptied before activation, so that a load asked for while the new scene starts becomes a
    // fresh change instead of destroying this root.
    Activate(*std::exchange(change_, {}));
  }
  // The list is taken out first, since building or showing a scene may add to it; such additions
  // wait for the next call.
  for (const std::string& scene : std::exchange(additions_, {})) Show(Build(scene));
}

Ref<Object> SceneService::FindLive(const std::function<bool(Object&)>& test) const {
  return FirstLive(*world_, test);
}

Ref<Object> SceneService::FindByName(std::string_view name) const {
  return FindLive([&](const Object& object) { return object.name == name; });
}

Ref<Object> SceneService::FindByTag(std::string_view tag) const {
  return FindLive([&](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> SceneService::FindAllByTag(std::string_view tag) const {
  std::vector<Ref<Object>> found;
  FindLive([&](Object& object) {
    if (object.tag == tag) found.emplace_back(&object);
    // Never accepts an object, so the search visits every live one.
    return false;
  });
  return found;
}
