#include "host/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "host/host_error.h"

namespace {

int OpenFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code refused;  // the first write reports it
  // What is saved here logs the player in, so it is theirs alone.
  if (fs::create_directories(folder, refused)) {
    fs::permissions(folder, fs::perms::owner_all, refused);
  }
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(OpenFolder(folder)) {
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw HostError{"another copy of the game is already running on the save in " +
                    folder.string()};
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
