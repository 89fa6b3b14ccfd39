#include "host/storage/settings_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>

#include "host/host_error.h"

namespace {

enum class Form { Address, Path, Identifier };

struct Field {
  std::string_view key;
  std::string Settings::*member;
  Form form;
};

constexpr Field kFields[] = {
    {"service.url", &Settings::serviceUrl, Form::Address},
    {"service.gift_gate", &Settings::giftGatePage, Form::Path},
    {"service.timer", &Settings::timerPage, Form::Path},
    {"service.reward_hour", &Settings::rewardHourPage, Form::Path},
    {"service.utc_time", &Settings::utcTimePage, Form::Path},
    {"service.privacy", &Settings::privacyPage, Form::Path},
    {"service.script_deployment", &Settings::scriptDeployment, Form::Identifier},
    {"app.id", &Settings::appId, Form::Identifier},
};

bool Plain(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

bool IsAddress(std::string_view text) {
  const bool web = text.starts_with("http://") || text.starts_with("https://");
  return web && !text.ends_with("://") && text.find_first_of(" \t\r\n") == text.npos;
}

// A path on the service; "//" would name another host.
bool IsPath(std::string_view text) {
  return text.starts_with('/') && !text.starts_with("//") && std::ranges::all_of(text, [](char c) {
           return std::isgraph(static_cast<unsigned char>(c));
         });
}

// Such as org.example.game: it goes into an address.
bool IsIdentifier(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, Plain);
}

std::string_view Check(Form form, std::string& text) {
  switch (form) {
    case Form::Address:
      if (text.empty()) return {};
      if (!IsAddress(text)) return "must be an http:// or https:// address";
      if (text.ends_with('/')) text.pop_back();
      return {};
    case Form::Path:
      return IsPath(text) ? "" : "must be a path that starts with one /";
    case Form::Identifier:
      return IsIdentifier(text) ? "" : "must be letters, digits, dots, dashes and underscores";
  }
  return {};
}

// Gives what is wrong with the setting, or nothing.
std::string_view Apply(const std::string& key, const toml::node& node, Settings& settings) {
  const auto* field = std::ranges::find(kFields, key, &Field::key);
  if (field == std::end(kFields)) return "is not a setting";
  if (!node.is_string()) return "must be a text in quotes";
  std::string text = node.as_string()->get();
  if (const std::string_view fault = Check(field->form, text); !fault.empty()) return fault;
  settings.*field->member = std::move(text);
  return {};
}

void ApplyTable(const toml::table& table, const std::string& prefix, const std::string& file,
                Settings& settings) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string{name.str()};
    if (const toml::table* inner = node.as_table()) {
      ApplyTable(*inner, key + ".", file, settings);
    } else if (const std::string_view fault = Apply(key, node, settings); !fault.empty()) {
      throw HostError{fmt::format("{}:{}: {} {}", file, node.source().begin.line, key, fault)};
    }
  }
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file) {
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(file, unknown)) {
    throw HostError{file.string() + ": there is no such settings file"};
  }
  Settings settings;
  try {
    ApplyTable(toml::parse_file(file.string()), "", file.string(), settings);
  } catch (const toml::parse_error& error) {
    throw HostError{
        fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description())};
  }
  return settings;
}
