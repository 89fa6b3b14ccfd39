#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

namespace services {

using PlayerKey = std::int64_t;  // a player's row; it never leaves the service

// The service's tables. Values reach SQL only as bound parameters.
class Database {
 public:
  struct Reset {
    void operator()(SQLite::Statement* statement) const { statement->tryReset(); }
  };
  // Borrowed until it goes out of scope.
  using Statement = std::unique_ptr<SQLite::Statement, Reset>;

  // In memory when `folder` is empty. Brings an older file up to the present schema. Throws
  // ServiceError, leaving a damaged file as it is.
  explicit Database(const std::filesystem::path& folder);

  // `sql` is a literal, and is compiled only once.
  template <class... Values>
  Statement Query(const char* sql, const Values&... values) {
    Statement statement{&prepared_.try_emplace(sql, connection_, sql).first->second};
    [[maybe_unused]] int index = 0;
    (statement->bind(++index, values), ...);
    return statement;
  }
  template <class... Values>
  void Execute(const char* sql, const Values&... values) {
    Query(sql, values...)->exec();
  }

  // All or nothing: what is not committed is rolled back when it goes out of scope.
  SQLite::Transaction Begin() { return SQLite::Transaction{connection_}; }

 private:
  SQLite::Database connection_;
  std::map<const char*, SQLite::Statement> prepared_;
};

}  // namespace services
