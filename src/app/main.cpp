/*
 * Turns the command line into the options of one Application, runs it until the player quits, and
 * reports an escaped exception on the error stream with a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/application.h"
#include "host/storage/settings_file.h"
#include "host/system/folders.h"

namespace {

Settings ChooseSettings(const std::string& given) {
  if (!given.empty()) return ReadSettings(given);
  const std::filesystem::path usual = folders::Config() / "settings.toml";
  // Only the usual file may be absent, and then the defaults hold.
  return std::filesystem::exists(usual) ? ReadSettings(usual) : Settings{};
}

int Play(int argc, char** argv) {
  std::string data = folders::Data().string(), config, scene;
  CLI::App command{"Orvik Zevor, a play-money slot-machine game.", "zevor"};
  command.set_version_flag("--version", "Orvik Zevor " ZEVOR_VERSION);
  // CLI11 leaves `data` as it is when the option is absent, so the value set above is both the
  // default and the one that the help shows.
  command.add_option("--data", data, "Folder of the saved game (default: " + data + ")")
      ->type_name("DIR");
  command
      .add_option("--config", config,
                  "Settings (default: settings.toml in " + folders::Config().string() + ")")
      ->type_name("FILE");
  command.add_option("--scene", scene, "Skip the start-up and open this scene, as a guest")
      ->type_name("NAME");
  // Returns from Play here on --help, --version or a bad argument, before the Application is made.
  CLI11_PARSE(command, argc, argv);

  Application{{data, ChooseSettings(config), scene}}.Run();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed socket or a file size limit is an error to report, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Play(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "zevor: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
