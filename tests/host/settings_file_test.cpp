#include "host/storage/settings_file.h"

#include <gtest/gtest.h>

#include "host/host_error.h"
#include "scratch_folder.h"

TEST(SettingsFile, SetsPagesAndAppIdAndKeepsTheDefaultsOfTheRest) {
  const ScratchFolder folder;
  const Settings settings = ReadSettings(folder.Write("settings.toml", R"(
[service]
url = "https://games.example/zevor/"
reward_hour = "/hour"
[app]
id = "org.example.zevor"
[ads]
packs_unit = "packs-2"
[ads.machine]
15 = "lagoon"
)"));
  EXPECT_EQ(settings.serviceUrl, "https://games.example/zevor");
  EXPECT_EQ(settings.rewardHourPage, "/hour");
  EXPECT_EQ(settings.appId, "org.example.zevor");
  EXPECT_EQ(settings.giftGatePage, Settings{}.giftGatePage);
  EXPECT_EQ(settings.ads.packsUnit, "packs-2");
  EXPECT_EQ(settings.ads.MachineId(15), "lagoon");
  EXPECT_EQ(settings.ads.MachineId(23), Settings{}.ads.MachineId(7));
}

TEST(SettingsFile, ABadValueOrFileNamesItsFileLineAndKey) {
  const ScratchFolder folder;
  const std::map<std::string, std::string> faults{
      {"[service]\ntimer = \"timer.php\"", ":2: service.timer must be a path"},
      {"[service]\nutc_time = \"//elsewhere/x\"", ":2: service.utc_time must be a path"},
      {"[service]\nscript_deployment = \"a/b\"", ":2: service.script_deployment must be"},
      {"[app]\nid = \"a b\"", ":2: app.id must be letters"},
      {"[app]\nid = \"\"", ":2: app.id must be letters"},
      {"[service]\nprivacy = 3", ":2: service.privacy must be a text"},
      {"[web]\ngate = \"/g\"", ":2: web.gate is not a setting"},
      {"[ads.machine]\n23 = \"x\"", ":2: ads.machine.23 is not a setting"},
      {"[ads]\nsimple_unit = \"a b\"", ":2: ads.simple_unit must be letters"},
      // Damaged files that once stopped the parser itself.
      {"[\n\nP", ":1: "},
      {"\xc3\x8a", ":1: "},
  };
  for (const auto& [text, fault] : faults) {
    const auto file = folder.Write("settings.toml", text);
    try {
      ReadSettings(file);
      ADD_FAILURE() << text;
    } catch (const HostError& error) {
      EXPECT_NE(std::string{error.what()}.find(file.string() + fault), std::string::npos)
          << error.what();
    }
  }
}
