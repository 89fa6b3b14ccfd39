// Opens a damaged or strange save file as the game does at launch. The reader may refuse it, but
// must not crash, and whatever it loads or sets aside, the game must then be able to save and to
// load its save again at the next launch.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/host_error.h"
#include "host/storage/save_file.h"
#include "platform/engine_log.h"

namespace {

namespace fs = std::filesystem;

class SilentLog : public EngineLog {
 public:
  void Write(Level, std::string_view) override {}
};

constexpr Key<int> kProbe{"FuzzProbe"};

// A fresh folder for each input, in memory where the system offers it.
fs::path Folder() {
  const fs::path base = fs::exists("/dev/shm") ? fs::path{"/dev/shm"} : fs::temp_directory_path();
  return base / ("zevor-save-fuzz-" + std::to_string(getpid()));
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = Folder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / SaveFile::kName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  SilentLog log;
  try {
    PreferenceStore store;
    SaveFile save{folder, store, log};
    store.Set(kProbe, store.Get(kProbe) + 1);
    if (!save.Flush()) Fail("a save that was read or set aside cannot be written");
  } catch (const HostError&) {
    // A file that may be sound but cannot be read is refused, and left as it is.
    fs::remove_all(folder);
    return 0;
  }
  PreferenceStore again;
  SaveFile save{folder, again, log};
  if (!save.TakeNotices().empty()) Fail("the game's own save is taken for damaged");
  if (!again.Has(kProbe)) Fail("the game's own save lost a key");
  fs::remove_all(folder);
  return 0;
}
