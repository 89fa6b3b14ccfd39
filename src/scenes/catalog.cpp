#include "scenes/catalog.h"

namespace scenes {

SceneCatalog Catalog() {
  SceneCatalog catalog{.first = "Consent"};
  return catalog;
}

}  // namespace scenes
