/*
 * Loads the save into the store once, then carries later changes to disk on a second thread.
 * Commit moves them from the store to `pending_`, and WritePending takes that batch to the
 * database, called by the writer thread or by Flush. The outcome comes back through `refusal_`,
 * which the next Commit turns into a log line and, for a failure, a notice. The store and the
 * notices are thus touched on the caller's thread alone.
 */
#include "host/storage/save_file.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine_log.h"

namespace {

constexpr std::chrono::milliseconds kWritePeriod{200};

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& folder, PreferenceStore& store, EngineLog& log)
    : store_(store), log_(log), lock_(folder), database_(folder / kName) {
  Load();
  // Started last, when Load is done with the database and every member the thread uses exists.
  writer_ = std::jthread{[this](const std::stop_token& stop) { KeepWriting(stop); }};
}

// Flushes while the writer still runs; `writer_`, declared last, is then stopped and joined before
// the members it uses go.
SaveFile::~SaveFile() { Flush(); }

void SaveFile::Load() {
  if (auto rows = database_.Read()) {
    for (auto& [name, value] : *rows) store_.Restore(name, std::move(*value));
    return;
  }
  const std::filesystem::path aside = database_.SetAside();
  log_.Warning("The saved game is damaged; it is kept as " + aside.string());
  notices_.push_back(fmt::format(
      "Your saved game was damaged, so you are starting afresh. The old one is kept as {}.",
      aside.filename().string()));
}

void SaveFile::Commit() {
  const std::scoped_lock lock{mutex_};
  for (auto& change : store_.TakeChanges()) pending_[change.name] = std::move(change.value);
  // True only when the state has changed: a refusal not yet reported, or a reported one that has
  // cleared. A disk that stays full gives one notice, not one a frame.
  if (refusal_.empty() == refusalReported_) ReportRefusal(refusal_);
}

void SaveFile::ReportRefusal(const std::string& reason) {
  refusalReported_ = !reason.empty();
  if (!refusalReported_) return log_.Info("The game is being saved again");
  log_.Error("The game cannot be saved: " + reason);
  notices_.emplace_back(
      "Your game cannot be saved: the disk is full or refuses to be written. You can play on, and "
      "we will keep trying.");
}

bool SaveFile::Flush() {
  Commit();
  WritePending();
  Commit();  // to hear how it went
  return !refusalReported_;
}

std::vector<std::string> SaveFile::TakeNotices() { return std::exchange(notices_, {}); }

void SaveFile::KeepWriting(const std::stop_token& stop) {
  std::condition_variable_any stopped;
  std::unique_lock lock{mutex_};
  while (!stopped.wait_for(lock, stop, kWritePeriod, [&] { return stop.stop_requested(); })) {
    lock.unlock();
    WritePending();
    lock.lock();
  }
}

void SaveFile::WritePending() {
  const std::scoped_lock writing{writing_};
  std::unique_lock lock{mutex_};
  SaveDatabase::Rows rows = std::exchange(pending_, {});
  // Nothing was tried, so `refusal_` keeps telling of the last real write.
  if (rows.empty()) return;
  lock.unlock();
  try {
    database_.Write(rows);
    lock.lock();
    refusal_.clear();
  } catch (const std::exception& error) {
    lock.lock();
    refusal_ = error.what();
    pending_.merge(rows);  // keeps the newer value of a key that has changed since
  }
}
