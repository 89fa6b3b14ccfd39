// Reads a settings file of any content. It is taken or refused with a message; what is taken
// holds only values of the forms that go into addresses.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/host_error.h"
#include "host/storage/settings_file.h"

namespace {

namespace fs = std::filesystem;

// One path per process: the process id keeps fuzzers running side by side from overwriting each
// other's input, while successive inputs of one process reuse the file.
fs::path File() {
  const fs::path base = fs::exists("/dev/shm") ? fs::path{"/dev/shm"} : fs::temp_directory_path();
  return base / ("zevor-settings-fuzz-" + std::to_string(getpid()) + ".toml");
}

// True of an empty text too, which is why the caller tests the app id for emptiness separately.
bool Spaceless(const std::string& text) {
  return text.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = File();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // ReadSettings opens the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    const Settings settings = ReadSettings(file);
    // The service's address may be empty, the other two may not. The page must be a path on that
    // service: "/timer" passes, but "//other/timer" would name another host when resolved as an
    // address.
    const bool sound = (settings.serviceUrl.empty() || settings.serviceUrl.starts_with("http")) &&
                       Spaceless(settings.serviceUrl) && settings.timerPage.starts_with('/') &&
                       !settings.timerPage.starts_with("//") && Spaceless(settings.timerPage) &&
                       !settings.appId.empty() && Spaceless(settings.appId);
    if (!sound) {
      std::fprintf(stderr, "taken: \"%s\" \"%s\" \"%s\"\n", settings.serviceUrl.c_str(),
                   settings.timerPage.c_str(), settings.appId.c_str());
      std::abort();
    }
  } catch (const HostError& refusal) {
    if (std::string_view{refusal.what()}.find(file.string()) == std::string_view::npos) {
      std::fprintf(stderr, "the refusal does not name the file: %s\n", refusal.what());
      std::abort();
    }
  }
  return 0;
}
