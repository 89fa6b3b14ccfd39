#pragma once

#include <filesystem>

// Keeps a second copy of the game out of a folder, which it makes if need be. The system lets go of
// the lock however the process ends.
class FolderLock {
 public:
  // Throws a HostError when another copy is there. A folder that cannot be made stays unlocked.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};
