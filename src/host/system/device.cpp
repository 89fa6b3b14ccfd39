/*
 * Answers the game's questions about the machine through SDL and uname, and carries out its
 * requests to open a page or copy a text. The identifier is read from its file, or made and
 * written there, once in the constructor.
 */
#include "host/system/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "platform/engine_log.h"

namespace {

std::string KeptDeviceId(const std::filesystem::path& file, EngineLog& log) {
  constexpr std::size_t kDigits = 32;
  std::string id;
  std::ifstream{file} >> id;
  // A missing, shortened or altered file fails this test and gets a new identifier.
  if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
  std::random_device random;
  // Four numbers of eight hexadecimal digits each, padded with zeros, always make the 32 that the
  // test above wants.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  std::ofstream kept{file};
  std::error_code refused;
  using std::filesystem::perms;
  // The file exists by now but is still empty, so the rights are narrowed before the identifier
  // goes in.
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write, refused);
  // endl flushes, so a full disk shows here. The new identifier is then still used, but only for
  // this run.
  if (!(kept << id << std::endl)) log.Error("cannot write " + file.string());
  return id;
}

utsname System() {
  // Zeroed, so that the texts are empty if uname fails.
  utsname system{};
  uname(&system);
  return system;
}

}  // namespace

Device::Device(const std::filesystem::path& dataFolder, const Reachability& service, EngineLog& log)
    : service_(service), log_(log), id_(KeptDeviceId(dataFolder / "device-id", log)) {}

void Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("file:///")) {
    log_.Warning("Not a web address: " + url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    log_.Warning(fmt::format("Cannot open {} ({})", url, SDL_GetError()));
  }
}

void Device::ShareText(const std::string&, const std::string& text) {
  // Sharing means copying to the clipboard here, which has no place for a subject.
  SDL_SetClipboardText(text.c_str());
}

void Device::SetTyping(bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::string Device::DeviceModel() const { return System().machine; }

std::string Device::OperatingSystemText() const {
  const utsname system = System();
  return fmt::format("{} {}", system.sysname, system.release);
}
