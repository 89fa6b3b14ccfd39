#include "scenes/catalog.h"

#include "scenes/kit/panels.h"

namespace scenes {

SceneCatalog Catalog() {
  SceneCatalog catalog{.first = "Consent"};

  for (auto& entry : catalog.builders) {
    entry.second = [build = entry.second](const Ref<Object>& root) {
      build(root);
      ui::NoticeBoard(root);
    };
  }
  return catalog;
}

}  // namespace scenes
