#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/storage/folder_lock.h"
#include "host/storage/save_database.h"

class EngineLog;

// Keeps a PreferenceStore on disk. What is there is always the store as it was at some Commit.
class SaveFile {
 public:
  static constexpr const char* kName = "save.db";

  // Fills `store` from the save in `folder`; a damaged one is set aside. Throws a HostError when
  // another copy of the game has the folder, or the save cannot be read.
  SaveFile(const std::filesystem::path& folder, PreferenceStore& store, EngineLog& log);
  // Flushes.
  ~SaveFile();

  // Call between frames. Another thread writes the changes within a quarter of a second.
  void Commit();
  // Commits and waits for the disk; false when it refused. Refused changes are tried again.
  bool Flush();
  // What the player must be told: of a damaged save, or a disk that refuses.
  std::vector<std::string> TakeNotices();

 private:
  void Load();
  void KeepWriting(const std::stop_token& stop);
  void WritePending();
  void ReportRefusal(const std::string& reason);

  PreferenceStore& store_;
  EngineLog& log_;
  FolderLock lock_;
  std::vector<std::string> notices_;
  bool refusalReported_ = false;

  std::mutex writing_;  // held for a whole write; taken before `mutex_`
  SaveDatabase database_;

  std::mutex mutex_;  // guards the next two, and is never held while the disk works
  SaveDatabase::Rows pending_;
  std::string refusal_;  // why the latest write failed; empty when it did not

  std::jthread writer_;
};
