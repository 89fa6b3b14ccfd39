#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/preference_store.h"

namespace SQLite {
class Database;
}

// The SQLite file behind the store: one table of names and values.
class SaveDatabase {
 public:
  // By name; no value stands for a deleted key.
  using Rows = std::map<std::string, std::optional<PreferenceStore::Value>>;

  explicit SaveDatabase(std::filesystem::path file);
  ~SaveDatabase();

  // Everything saved, or nothing when the file is damaged. Throws a HostError when a file that may
  // be sound cannot be read.
  std::optional<Rows> Read() const;
  // All of them or none; throws when the disk refuses.
  void Write(const Rows& rows);
  // Moves the file to a name not yet taken, and gives that name.
  std::filesystem::path SetAside() const;

 private:
  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> connection_;  // kept while writes succeed
};
