#include "host/storage/settings_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include "host/host_error.h"

namespace {

enum class Form { Text, Address };

struct Field {
  std::string_view key;
  std::string Settings::*member;
  Form form = Form::Text;
};

constexpr Field kFields[] = {
    {"service.url", &Settings::serviceUrl, Form::Address},
};

bool IsAddress(std::string_view text) {
  const bool web = text.starts_with("http://") || text.starts_with("https://");
  return web && !text.ends_with("://") && text.find_first_of(" \t\r\n") == text.npos;
}

// Gives what is wrong with the setting, or nothing.
std::string_view Apply(const std::string& key, const toml::node& node, Settings& settings) {
  const auto* field = std::ranges::find(kFields, key, &Field::key);
  if (field == std::end(kFields)) return "is not a setting";
  if (!node.is_string()) return "must be a text in quotes";
  std::string text = node.as_string()->get();
  if (field->form == Form::Address && !text.empty()) {
    if (!IsAddress(text)) return "must be an http:// or https:// address";
    if (text.ends_with('/')) text.pop_back();
  }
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
