#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "services/sql.h"

namespace services {

using PlayerKey = std::int64_t;  // a player's row; it never leaves the service

// The service's tables in one SQLite file, which this process holds alone.
class Database : public Sql {
 public:
  // In memory when `folder` is empty. Brings an older file up to the present schema. Throws
  // ServiceError, leaving a damaged file as it is.
  explicit Database(const std::filesystem::path& folder);

 protected:
  Rows Run(const char* sql, std::vector<SqlValue> values) override;
  void Begin() override { connection_.exec("BEGIN IMMEDIATE"); }
  void Commit() override { connection_.exec("COMMIT"); }
  void Rollback() override { connection_.exec("ROLLBACK"); }

 private:
  SQLite::Database connection_;
  std::map<const char*, SQLite::Statement> prepared_;
};

}  // namespace services
