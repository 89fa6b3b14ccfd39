/*
 * Writes small settings files into a scratch folder, has ReadSettings read them, and checks the
 * outcome. The first test covers values that replace the defaults, keys left out, and which
 * service addresses are accepted. The second feeds in one broken text after another and expects a
 * HostError that names the file, the place and the reason.
 */
#include "host/storage/settings_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "host/host_error.h"
#include "scratch_folder.h"

namespace {

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += text;
  return repeated;
}

}  // namespace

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
[screen]
safe_top = 0
)"));
  // The file ends this address with a slash, which the reader drops; the page below keeps its
  // leading one.
  EXPECT_EQ(settings.serviceUrl, "https://games.example/zevor");
  EXPECT_EQ(settings.rewardHourPage, "/hour");
  EXPECT_EQ(settings.appId, "org.example.zevor");
  EXPECT_EQ(settings.giftGatePage, Settings{}.giftGatePage);
  EXPECT_EQ(settings.ads.packsUnit, "packs-2");
  EXPECT_EQ(settings.ads.MachineId(15), "lagoon");
  // Machine 23 has no key of its own, as the next test shows, and shares the id of machine 7,
  // which this file leaves at its default.
  EXPECT_EQ(settings.ads.MachineId(23), Settings{}.ads.MachineId(7));
  EXPECT_EQ(settings.screen.safeTop, 0);
  EXPECT_EQ(settings.screen.safeBottom, Settings{}.screen.safeBottom);

  // Plain HTTP only where nothing leaves the computer.
  for (const char* own : {"http://127.0.0.1:8470", "http://localhost", "http://[::1]:9"}) {
    EXPECT_EQ(ReadSettings(folder.Write("own.toml", fmt::format("[service]\nurl = '{}'", own)))
                  .serviceUrl,
              own);
  }
  // The first three only begin like an address of this computer: in the second, localhost stands
  // before the @ and is a user name, not the host. The last is on a private network, which is
  // still another computer.
  for (const char* away : {"http://127.0.0.1.example", "http://localhost@198.51.100.2",
                           "http://[::1].example", "http://10.0.0.5"}) {
    EXPECT_THROW(
        ReadSettings(folder.Write("away.toml", fmt::format("[service]\nurl = '{}'", away))),
        HostError)
        << away;
  }
}

TEST(SettingsFile, ABadValueOrFileNamesItsFileLineAndKey) {
  const ScratchFolder folder;
  // Each fault is what must follow the file's path in the message, often only its beginning. The
  // header of 26,000 repeats takes 52,003 bytes, which is under the size limit, so its depth is
  // what gets it refused; the 70,000 signs are over that limit.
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
      {"[screen]\nsafe_top = 301", ":2: screen.safe_top must be a whole number from 0 to 300"},
      {"[screen]\nsafe_bottom = -1", ":2: screen.safe_bottom must be a whole number"},
      {"[screen]\nsafe_bottom = 1.5", ":2: screen.safe_bottom must be a whole number"},
      {"[screen]\nsafe_top = \"90\"", ":2: screen.safe_top must be a whole number"},
      // Damaged files that once stopped the parser itself, or what reads its tables.
      {"[\n\nP", ":1: "},
      {"\xc3\x8a", ":1: "},
      {"[" + Repeated("a.", 26'000) + "a]", ": nested more than 32 deep"},
      {"x = " + Repeated("[", 40) + Repeated("]", 40), ": nested more than 32 deep"},
      // What looks like nesting in strings and comments is none.
      {"\"y.y\" = '''" + Repeated("[a.", 40) + "\n''' # " + Repeated("[", 40) + "\n",
       ":1: y.y is not a setting"},
      {Repeated("#", 70'000), ": a settings file is at most 64 KB"},
      // Sent in the clear, the device identifier would log anyone in as the player.
      {"[service]\nurl = \"http://192.0.2.7:8470\"", ":2: service.url must be an https:// address"},
  };
  for (const auto& [text, fault] : faults) {
    const auto file = folder.Write("settings.toml", text);
    try {
      ReadSettings(file);
      // Reached when the text was accepted. It records a failure without leaving the loop, so the
      // remaining texts are still tried.
      ADD_FAILURE() << text;
    } catch (const HostError& error) {
      EXPECT_NE(std::string{error.what()}.find(file.string() + fault), std::string::npos)
          << error.what();
    }
  }
}
