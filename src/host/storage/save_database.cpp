#include "host/storage/save_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <utility>

#include "host/host_error.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 1000;  // a backup or a viewer may be reading

// `value` has no declared type, so each one keeps its own.
constexpr std::string_view kTable = "preferences (name TEXT PRIMARY KEY, value)";
constexpr std::string_view kTableIndex = "sqlite_autoindex_preferences_1";

std::optional<PreferenceStore::Value> ToValue(const SQLite::Column& column) {
  if (column.isInteger() && std::in_range<int>(column.getInt64())) return column.getInt();
  if (column.isFloat()) return column.getDouble();
  if (column.isText()) return column.getString();
  return std::nullopt;
}

// Whether the file holds our table and nothing else. Writes to a table of another shape, or one
// with a trigger or a view beside it, could fail for ever.
bool HasOwnShape(SQLite::Database& database) {
  SQLite::Statement query{database, "SELECT type, name, sql FROM sqlite_master"};
  int own = 0;
  while (query.executeStep()) {
    const std::string type = query.getColumn(0).getString();
    const std::string name = query.getColumn(1).getString();
    const std::string sql = query.getColumn(2).getString();  // empty for the key's own index
    const bool table =
        type == "table" && name == "preferences" && sql == fmt::format("CREATE TABLE {}", kTable);
    const bool index = type == "index" && name == kTableIndex && sql.empty();
    if (!table && !index) return false;
    ++own;
  }
  return own == 2;
}

std::optional<SaveDatabase::Rows> ReadRows(SQLite::Database& database) {
  if (database.execAndGet("PRAGMA integrity_check").getString() != "ok") return std::nullopt;
  SaveDatabase::Rows rows;
  // A game killed in its very first write leaves a database with nothing in it.
  if (database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) return rows;
  if (!HasOwnShape(database)) return std::nullopt;
  SQLite::Statement query{database, "SELECT name, value FROM preferences"};
  while (query.executeStep()) {
    auto value = ToValue(query.getColumn(1));
    if (!value) return std::nullopt;
    rows[query.getColumn(0).getString()] = std::move(value);
  }
  return rows;
}

void WriteRows(SQLite::Database& database, const SaveDatabase::Rows& rows) {
  SQLite::Transaction transaction{database};
  database.exec(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable));
  // SQLite turns not-a-number into NULL; the last real value is worth more.
  SQLite::Statement put{database,
                        "INSERT INTO preferences SELECT ?1, ?2 WHERE ?2 IS NOT NULL "
                        "ON CONFLICT (name) DO UPDATE SET value = ?2"};
  SQLite::Statement erase{database, "DELETE FROM preferences WHERE name = ?1"};
  for (const auto& [name, value] : rows) {
    SQLite::Statement& statement = value ? put : erase;
    statement.bind(1, name);
    if (value) std::visit([&](const auto& typed) { put.bind(2, typed); }, *value);
    statement.exec();
    statement.reset();
  }
  transaction.commit();
}

}  // namespace

SaveDatabase::SaveDatabase(fs::path file) : file_(std::move(file)) {}

SaveDatabase::~SaveDatabase() = default;

std::optional<SaveDatabase::Rows> SaveDatabase::Read() const {
  std::error_code unknown;
  if (fs::status(file_, unknown).type() == fs::file_type::not_found) return Rows{};
  try {
    SQLite::Database database{file_.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds};
    if (fs::file_size(file_, unknown) == 1) return std::nullopt;  // SQLite takes this for empty
    return ReadRows(database);
  } catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR)
      return std::nullopt;
    throw HostError{fmt::format("cannot read the saved game {}: {}", file_.string(), error.what())};
  }
}

void SaveDatabase::Write(const Rows& rows) {
  auto connection = std::move(connection_);
  if (!connection) {
    fs::create_directories(file_.parent_path());
    connection = std::make_unique<SQLite::Database>(
        file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
  }
  WriteRows(*connection, rows);
  connection_ = std::move(connection);
}

fs::path SaveDatabase::SetAside() const {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  std::error_code error;
  fs::rename(file_, aside, error);
  if (error) {
    throw HostError{fmt::format("the saved game {} is damaged and cannot be set aside: {}",
                                file_.string(), error.message())};
  }
  fs::rename(file_.string() + "-journal", aside.string() + "-journal", error);  // if there is one
  return aside;
}
