#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/preference_store.h"

class EngineLog;

// Keeps a PreferenceStore in the browser's storage for the page, whole: each write replaces the
// one entry that holds the whole save in a single step, so a tab closed at any moment leaves the
// save of the last write. Writes follow the changes within half a second, and at once when the
// page is hidden. A second tab on the same save does not write, and says so.
class PageSave {
 public:
  // Fills `store` from the save; a damaged one is set aside under a name of its own.
  PageSave(PreferenceStore& store, EngineLog& log);
  ~PageSave();

  // Call between frames.
  void Commit();
  // Commits and writes now; false when the storage refused.
  bool Flush();
  // What the player must be told: of a damaged save, a second tab, or storage that refuses.
  std::vector<std::string> TakeNotices();

 private:
  using Rows = std::map<std::string, PreferenceStore::Value>;

  void Load();
  void Gather();
  void Write();

  PreferenceStore& store_;
  EngineLog& log_;
  Rows rows_;  // the whole save as it stands
  bool dirty_ = false;
  double lastWrite_ = 0;  // milliseconds of the page's clock
  double started_;        // milliseconds of the page's clock
  std::string loaded_;    // the save as it was read
  bool holding_ = false;  // this tab writes the save
  bool lateLock_ = false;
  bool refused_ = false;
  bool keepOff_ = false;  // the save there is damaged and could not be kept elsewhere
  bool secondTabTold_ = false;
  std::vector<std::string> notices_;
};
