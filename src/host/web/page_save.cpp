#include "host/web/page_save.h"

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine_log.h"

namespace {

constexpr const char* kEntry = "orvik-zevor.save";
constexpr double kWritePeriod = 500;  // milliseconds
// A tab that is reloaded lets go of the save only as its new page starts: a second tab is told
// so only when the other has held the save this long.
constexpr double kPatience = 2000;  // milliseconds

// The page's storage entry, or nothing; the text is the page's to free.
EM_JS(char*, ReadEntry, (const char* name), {
  var text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(name));
  } catch (refused) {
  }
  if (text == null) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// Null when written; otherwise why not, to free.
EM_JS(char*, WriteEntry, (const char* name, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
    return 0;
  } catch (refused) {
    var why = String(refused && refused.name ? refused.name + ": " + refused.message : refused);
    var size = lengthBytesUTF8(why) + 1;
    var copy = _malloc(size);
    stringToUTF8(why, copy, size);
    return copy;
  }
});

// Asks for the save's lock, which the browser holds for a tab until it closes. When another tab
// holds it, as one that is being reloaded may for a moment, the lock is asked for again, to come
// once that tab has gone. Where there are no locks, as on a page not served from a safe origin,
// the tab takes the save.
EM_JS(void, AskForLock, (), {
  Module.zevorSaveLock = 0;
  if (!navigator.locks) {
    Module.zevorSaveLock = 1;
    return;
  }
  var hold = function(lock) {
    Module.zevorSaveLock = Module.zevorSaveLock == 2 ? 3 : 1;
    return new Promise(function(){});
  };
  navigator.locks.request(
      "orvik-zevor.save", {ifAvailable : true}, function(lock) {
        if (lock) return hold(lock);
        Module.zevorSaveLock = 2;
        navigator.locks.request("orvik-zevor.save", hold);
      });
});

// 0 while the answer is awaited, 1 when this tab holds the save, 2 while another tab does, and 3
// when this tab came to hold it after another.
EM_JS(int, LockState, (), { return Module.zevorSaveLock; });

std::optional<std::string> Take(char* text) {
  if (!text) return std::nullopt;
  std::string copy{text};
  std::free(text);
  return copy;
}

std::string ToText(const std::map<std::string, PreferenceStore::Value>& rows) {
  nlohmann::json kinds = {{"i", nlohmann::json::object()},
                          {"f", nlohmann::json::object()},
                          {"s", nlohmann::json::object()}};
  for (const auto& row : rows) {
    std::visit(
        [&](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          const char* kind = std::is_same_v<T, int> ? "i" : std::is_same_v<T, double> ? "f" : "s";
          kinds[kind][row.first] = held;
        },
        row.second);
  }
  return kinds.dump();
}

// Throws a json exception when the text is not a save.
std::map<std::string, PreferenceStore::Value> FromText(const std::string& text) {
  const nlohmann::json kinds = nlohmann::json::parse(text);
  std::map<std::string, PreferenceStore::Value> rows;
  for (const auto& [name, value] : kinds.at("i").items()) rows[name] = value.get<int>();
  for (const auto& [name, value] : kinds.at("f").items()) rows[name] = value.get<double>();
  for (const auto& [name, value] : kinds.at("s").items()) rows[name] = value.get<std::string>();
  return rows;
}

}  // namespace

PageSave::PageSave(PreferenceStore& store, EngineLog& log)
    : store_(store), log_(log), started_(emscripten_get_now()) {
  AskForLock();
  Load();
}

PageSave::~PageSave() { Flush(); }

void PageSave::Load() {
  const std::optional<std::string> text = Take(ReadEntry(kEntry));
  loaded_ = text.value_or("");
  if (!text) return;
  try {
    rows_ = FromText(*text);
  } catch (const nlohmann::json::exception& error) {
    const std::string aside = fmt::format("{}.damaged.{}", kEntry, emscripten_get_now());
    log_.Warning(
        fmt::format("The saved game is damaged ({}); it is kept as {}", error.what(), aside));
    if (auto refusal = Take(WriteEntry(aside.c_str(), text->c_str()))) {
      // It cannot be kept elsewhere, so it is not written over either.
      log_.Error("The damaged save cannot be set aside: " + *refusal);
      keepOff_ = true;
    }
    notices_.push_back(
        "Your saved game was damaged, so you are starting afresh. The old one is kept in the "
        "browser's storage.");
    rows_.clear();
    return;
  }
  for (const auto& [name, value] : rows_) store_.Restore(name, value);
}

void PageSave::Gather() {
  for (auto& change : store_.TakeChanges()) {
    if (change.value) {
      rows_[change.name] = std::move(*change.value);
    } else {
      rows_.erase(change.name);
    }
    dirty_ = true;
  }
}

void PageSave::Commit() {
  Gather();
  const int lock = LockState();
  if (lock == 1) holding_ = true;
  if (lock == 3 && !std::exchange(lateLock_, true)) {
    // The other tab has gone. What it saved meanwhile is newer than this tab's game, and stays.
    holding_ = Take(ReadEntry(kEntry)).value_or("") == loaded_;
    keepOff_ = keepOff_ || !holding_;
  }
  const bool another = lock == 2 || (lock == 3 && !holding_);
  if (another && emscripten_get_now() - started_ > kPatience &&
      !std::exchange(secondTabTold_, true)) {
    log_.Warning("The game is open in another tab, which keeps the save");
    notices_.emplace_back(
        "The game is open in another tab too, so nothing you do here is saved. Play on in the "
        "other tab, or close it and open the game here again.");
  }
  if (dirty_ && emscripten_get_now() - lastWrite_ >= kWritePeriod) Write();
}

bool PageSave::Flush() {
  Gather();
  if (dirty_) Write();
  return !refused_;
}

void PageSave::Write() {
  if (LockState() != 1 || keepOff_)
    return;  // waits for the lock, or leaves the save to the other tab
  lastWrite_ = emscripten_get_now();
  if (auto refusal = Take(WriteEntry(kEntry, ToText(rows_).c_str()))) {
    if (!std::exchange(refused_, true)) {
      log_.Error("The game cannot be saved: " + *refusal);
      notices_.emplace_back(
          "Your game cannot be saved: the browser's storage is full or refuses to be written. You "
          "can play on, and we will keep trying.");
    }
    return;
  }
  dirty_ = false;
  if (std::exchange(refused_, false)) log_.Info("The game is being saved again");
}

std::vector<std::string> PageSave::TakeNotices() { return std::exchange(notices_, {}); }
