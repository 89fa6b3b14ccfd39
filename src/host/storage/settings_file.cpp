/*
 * Turns a TOML file into Settings, starting from the defaults and stopping at the first fault.
 * ReadSettings checks the file's kind, size and nesting before it parses. ApplyTable then walks
 * the tables and joins their names into dotted keys, and Apply looks each key up in `kCounts`,
 * `kFields` or the machine identifiers. A value is stored only after its check has passed, and a
 * fault travels back as text until ApplyTable adds the file, line and key and throws.
 */
#include "host/storage/settings_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/host_error.h"
#include "platform/ranges.h"
#include "platform/toml_nesting.h"

namespace {

enum class Form { Address, Path, Identifier };

// Ties a dotted key to the text it sets. `member` is a function, not a pointer to member, because
// some targets lie inside a nested struct, as `ads.schedulerUnit` does.
struct Field {
  std::string_view key;
  std::string& (*member)(Settings&);
  Form form;
};

// A member's name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZEVOR_SETTING(path) [](Settings& settings) -> std::string& { return settings.path; }
// NOLINTEND(bugprone-macro-parentheses)

constexpr Field kFields[] = {
    {"service.url", ZEVOR_SETTING(serviceUrl), Form::Address},
    {"service.gift_gate", ZEVOR_SETTING(giftGatePage), Form::Path},
    {"service.timer", ZEVOR_SETTING(timerPage), Form::Path},
    {"service.reward_hour", ZEVOR_SETTING(rewardHourPage), Form::Path},
    {"service.utc_time", ZEVOR_SETTING(utcTimePage), Form::Path},
    {"service.privacy", ZEVOR_SETTING(privacyPage), Form::Path},
    {"service.script_deployment", ZEVOR_SETTING(scriptDeployment), Form::Identifier},
    {"app.id", ZEVOR_SETTING(appId), Form::Identifier},
    {"ads.scheduler_unit", ZEVOR_SETTING(ads.schedulerUnit), Form::Identifier},
    {"ads.simple_unit", ZEVOR_SETTING(ads.simpleUnit), Form::Identifier},
    {"ads.live_door_unit", ZEVOR_SETTING(ads.liveDoorUnit), Form::Identifier},
    {"ads.rewarded_unit", ZEVOR_SETTING(ads.rewardedUnit), Form::Identifier},
    {"ads.packs_unit", ZEVOR_SETTING(ads.packsUnit), Form::Identifier},
};
#undef ZEVOR_SETTING

// Whole numbers from 0 to `most`.
struct Count {
  std::string_view key;
  int& (*member)(Settings&);
  int most;
};

// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZEVOR_COUNT(path) [](Settings& settings) -> int& { return settings.path; }
// NOLINTEND(bugprone-macro-parentheses)

constexpr Count kCounts[] = {
    {"screen.safe_top", ZEVOR_COUNT(screen.safeTop), ScreenSettings::kMost},
    {"screen.safe_bottom", ZEVOR_COUNT(screen.safeBottom), ScreenSettings::kMost},
};
#undef ZEVOR_COUNT

constexpr std::string_view kMachineIds = "ads.machine.";

// "ads.machine.7" names machine 7's identifier, for a machine that has one.
std::string* MachineId(const std::string& key, Settings& settings) {
  // The number is compared as text, so it must be written just as std::to_string writes it:
  // "ads.machine.7" finds machine 7, "ads.machine.07" finds none. Machines are never added here;
  // one must already be in `machineIds`.
  if (!key.starts_with(kMachineIds)) return nullptr;
  const std::string number = key.substr(kMachineIds.size());
  for (auto& [machine, identifier] : settings.ads.machineIds) {
    if (number == std::to_string(machine)) return &identifier;
  }
  return nullptr;
}

bool Plain(char c) {
  // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

bool IsAddress(std::string_view text) {
  const bool web = text.starts_with("http://") || text.starts_with("https://");
  return web && !text.ends_with("://") && text.find_first_of(" \t\r\n") == text.npos;
}

// The host of an http:// address, if it is this computer: loopback traffic never leaves it.
bool IsLoopback(std::string_view address) {
  std::string_view host = address.substr(address.find("://") + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (host.find('@') != host.npos) return false;
  // IPv6 is handled before the cut at the first colon, which would leave only "[". After the five
  // characters of "[::1]" only a port may follow.
  if (host.starts_with("[::1]")) return host.size() == 5 || host[5] == ':';
  host = host.substr(0, host.find(':'));
  // Digits and dots alone make it a number address; without this "127.example.org" would pass for
  // loopback by its first four characters.
  const bool isIpv4 = rng::all_of(host, [](char c) { return std::isdigit(c) || c == '.'; });
  return host == "localhost" || (isIpv4 && host.starts_with("127."));
}

// A path on the service; "//" would name another host.
bool IsPath(std::string_view text) {
  return text.starts_with('/') && !text.starts_with("//") &&
         rng::all_of(text, [](char c) { return std::isgraph(static_cast<unsigned char>(c)); });
}

// Such as org.example.game: it goes into an address.
bool IsIdentifier(std::string_view text) { return !text.empty() && rng::all_of(text, Plain); }

// Gives the fault, or an empty text when the value will do. It may also tidy `text`, so the caller
// must store the text as it stands afterwards.
std::string_view Check(Form form, std::string& text) {
  switch (form) {
    case Form::Address:
      // An address may be left empty; a path or an identifier may not.
      if (text.empty()) return {};
      if (!IsAddress(text)) return "must be an http:// or https:// address";
      if (text.starts_with("http://") && !IsLoopback(text)) {
        return "must be an https:// address: plain http:// would send the device's identifier, "
               "which logs the player in, where anyone on the way can read it. Put HTTPS in front "
               "of the service (the README shows how), or use http:// only on this computer "
               "(127.0.0.1 or localhost)";
      }
      if (text.ends_with('/')) text.pop_back();
      return {};
    case Form::Path:
      return IsPath(text) ? "" : "must be a path that starts with one /";
    case Form::Identifier:
      return IsIdentifier(text) ? "" : "must be letters, digits, dots, dashes and underscores";
  }
  return {};
}

std::string ApplyCount(const Count& count, const toml::node& node, Settings& settings) {
  // value_exact converts nothing: 3.0, "3" and true all give no value and are refused like a
  // number out of range.
  const std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
  if (!value || *value < 0 || *value > count.most) {
    return fmt::format("must be a whole number from 0 to {}", count.most);
  }
  // The range check above makes the narrowing to int lossless, as `most` is itself an int.
  count.member(settings) = static_cast<int>(*value);
  return {};
}

// Gives what is wrong with the setting, or nothing.
std::string Apply(const std::string& key, const toml::node& node, Settings& settings) {
  // Counts come first since they take a number; whatever gets past this point must be a text.
  if (const auto* count = rng::find(kCounts, key, &Count::key); count != std::end(kCounts)) {
    return ApplyCount(*count, node, settings);
  }
  const auto* field = rng::find(kFields, key, &Field::key);
  // Null unless the key names a known machine. A key in `kFields` then replaces it, so null below
  // means that neither knows the key.
  std::string* target = MachineId(key, settings);
  if (field != std::end(kFields)) target = &field->member(settings);
  if (!target) return "is not a setting";
  if (!node.is_string()) return "must be a text in quotes";
  // A copy, because Check may alter it and the setting must keep its old value if the check fails.
  std::string text = node.as_string()->get();
  // A machine's identifier has no row in `kFields`, so its form is supplied here.
  const Form form = field != std::end(kFields) ? field->form : Form::Identifier;
  if (const std::string_view fault = Check(form, text); !fault.empty()) return std::string{fault};
  *target = std::move(text);
  return {};
}

// Calls itself for each inner table with a longer prefix: `7 = "x"` under [ads.machine] is reached
// through "ads." and "ads.machine." and arrives at Apply as "ads.machine.7". The depth is bounded
// by the nesting check in ReadSettings.
void ApplyTable(const toml::table& table, const std::string& prefix, const std::string& file,
                Settings& settings) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string{name.str()};
    if (const toml::table* inner = node.as_table()) {
      ApplyTable(*inner, key + ".", file, settings);
    } else if (const std::string fault = Apply(key, node, settings); !fault.empty()) {
      throw HostError{fmt::format("{}:{}: {} {}", file, node.source().begin.line, key, fault)};
    }
  }
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file) {
  constexpr std::uintmax_t kLargest = 64 << 10;  // bytes, many times what every key takes
  std::error_code unknown;
  // With an error code the call does not throw, so a file that cannot be looked at is reported
  // like one that is missing, as a HostError.
  if (!std::filesystem::is_regular_file(file, unknown)) {
    throw HostError{file.string() + ": there is no such settings file"};
  }
  // On failure file_size gives the largest uintmax_t, which also ends here.
  if (std::filesystem::file_size(file, unknown) > kLargest) {
    throw HostError{
        fmt::format("{}: a settings file is at most {} KB", file.string(), kLargest >> 10)};
  }
  std::ostringstream text;
  text << std::ifstream{file, std::ios::binary}.rdbuf();
  // Measured again on what was really read, since the file may have grown after the first look.
  if (text.str().size() > kLargest) {
    throw HostError{
        fmt::format("{}: a settings file is at most {} KB", file.string(), kLargest >> 10)};
  }
  // Done on the raw text, before the parser or ApplyTable can recurse into it.
  if (TomlNesting(text.str()) > kDeepestToml) {
    throw HostError{fmt::format("{}: nested more than {} deep", file.string(), kDeepestToml)};
  }
  Settings settings;
  try {
    // A HostError from ApplyTable passes the handler below untouched; only the parser's own errors
    // need the file and line put in front.
    ApplyTable(toml::parse(text.str(), file.string()), "", file.string(), settings);
  } catch (const toml::parse_error& error) {
    throw HostError{
        fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description())};
  }
  return settings;
}
