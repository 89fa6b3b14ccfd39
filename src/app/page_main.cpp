#include <emscripten/emscripten.h>

#include <exception>
#include <memory>

#include "app/application.h"
#include "host/web/page.h"

// The game in a browser's page. The page has fetched the files of the start and the saved folder
// before this runs; the browser then calls each frame.
namespace {

constexpr const char* kDataFolder = "/data";  // kept by the page in the browser's storage

std::unique_ptr<Application> application;

// "?service=https://example.org/zevor" names another service, as the settings file does for the
// desktop game; plain HTTP only to this computer, whose traffic never leaves it.
Settings PageSettings() {
  Settings settings;
  const std::string service = page::AddressValue("service");
  constexpr std::string_view kPlain = "http://";
  std::string host = service.starts_with(kPlain) ? service.substr(kPlain.size()) : "";
  host = host.substr(0, host.find_first_of(":/?#@"));
  const bool here =
      service.find('@') == std::string::npos && (host == "localhost" || host == "127.0.0.1");
  if (service.starts_with("https://") || here) settings.serviceUrl = service;
  return settings;
}

}  // namespace

// Called by the page as it is hidden or closed, when whatever has not been saved must be.
extern "C" EMSCRIPTEN_KEEPALIVE void zevor_page_hidden() {
  if (application) application->Flush();
}

int main() {
  try {
    application = std::make_unique<Application>(
        Application::Options{kDataFolder, PageSettings(), page::AddressValue("scene")});
  } catch (const std::exception& error) {
    page::ShowFailure(error.what());
    return 1;
  }
  page::RunFrames(
      [](float seconds) {
        try {
          return application->Step(seconds);
        } catch (const std::exception& error) {
          page::ShowFailure(error.what());
          return false;
        }
      },
      [] {
        application->End();
        page::Leave();
      });
  return 0;
}
