#pragma once

#include <map>
#include <string>

#include "services/sql.h"

struct pg_conn;
struct pg_result;

namespace stores {

// One connection to PostgreSQL, made again after it breaks. A request that meets a broken
// connection, or a server that is not there, is refused as unavailable, and may be repeated.
class Postgres : public services::Sql {
 public:
  // `url`: "postgresql://USER@HOST:PORT/DATABASE". Throws a Refusal when it cannot connect.
  explicit Postgres(std::string url);
  ~Postgres() override;
  Postgres(const Postgres&) = delete;
  Postgres& operator=(const Postgres&) = delete;

  // Runs statements that take no parameters, such as a migration.
  void RunScript(const std::string& sql);

 protected:
  Rows Run(const char* sql, std::vector<services::SqlValue> values) override;
  void Begin() override { RunScript("BEGIN"); }
  void Commit() override { RunScript("COMMIT"); }
  void Rollback() override;

 private:
  void Connect();
  // Throws for a result that is not a success, and drops a broken connection.
  pg_result* Checked(pg_result* result);

  std::string url_;
  pg_conn* connection_ = nullptr;
  std::map<const char*, std::string> prepared_;  // the statement's name on this connection
  bool away_ = false;  // since the last connection failed; so that an outage is logged once
};

// "SELECT ? WHERE ?" as "SELECT $1 WHERE $2", leaving quoted text as it is.
std::string NumberedParameters(const char* sql);

}  // namespace stores
