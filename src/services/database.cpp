#include "services/database.h"

#include <fmt/format.h>

#include <set>

#include "services/names.h"
#include "services/service.h"

namespace services {
namespace {

constexpr const char* kSettings = R"(
  PRAGMA locking_mode = EXCLUSIVE;  -- the rankings in memory must not fall behind the file
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
)";

// Each step brings the file from the version before it to its own, which "user_version" records.
// A file of the first version may have been made before versions were recorded: it reads 0, and
// its tables exist already.
struct Step {
  const char* sql;
  void (*then)(SQLite::Database&) = nullptr;
};

// Names compare by their key. Names of before that now read as one keep theirs, the later ones
// with their player's key added, so that only new names are held to it.
void KeyNames(SQLite::Database& connection) {
  SQLite::Statement names{connection, "SELECT player, name FROM accounts ORDER BY player"};
  SQLite::Statement keying{connection, "UPDATE accounts SET name_key = ? WHERE player = ?"};
  std::set<std::string> keys;
  while (names.executeStep()) {
    const std::int64_t player = names.getColumn(0).getInt64();
    const auto read = ReadNameOf(names.getColumn(1).getString());
    std::string key = read ? read->key : "";
    if (!keys.insert(key).second) key += fmt::format("\x1f{}", player);
    keying.bind(1, key);
    keying.bind(2, player);
    keying.exec();
    keying.reset();
  }
  connection.exec("CREATE UNIQUE INDEX accounts_by_key ON accounts(name_key)");
}

constexpr Step kSteps[] = {
    // 1: the tables.
    {R"(
  CREATE TABLE IF NOT EXISTS players(
    key INTEGER PRIMARY KEY,
    id TEXT NOT NULL,
    device_hash TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '');
  CREATE TABLE IF NOT EXISTS accounts(
    player INTEGER PRIMARY KEY REFERENCES players,
    id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE);
  CREATE TABLE IF NOT EXISTS tokens(
    serial INTEGER PRIMARY KEY,
    hash TEXT NOT NULL UNIQUE,
    kind INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players);
  CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens(player, kind);
  CREATE TABLE IF NOT EXISTS statistics(
    name TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    value INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY(name, player)) WITHOUT ROWID;
)"},
    // 2: tokens expire. Those of before count as issued long ago: the games log in again.
    {"ALTER TABLE tokens ADD COLUMN issued INTEGER NOT NULL DEFAULT 0"},
    // 3: names are compared as read.
    {"ALTER TABLE accounts ADD COLUMN name_key TEXT", KeyNames},
};

void Migrate(SQLite::Database& connection) {
  SQLite::Transaction transaction{connection, SQLite::TransactionBehavior::IMMEDIATE};
  const int version = connection.execAndGet("PRAGMA user_version").getInt();
  if (version > std::ssize(kSteps)) {
    throw std::runtime_error(fmt::format("it is of version {}, newer than this service", version));
  }
  for (int step = version; step < std::ssize(kSteps); ++step) {
    connection.exec(kSteps[step].sql);
    if (kSteps[step].then) kSteps[step].then(connection);
  }
  connection.exec(fmt::format("PRAGMA user_version = {}", std::size(kSteps)));
  transaction.commit();
}

SQLite::Database Open(const std::filesystem::path& folder) {
  const std::string file = folder.empty() ? ":memory:" : (folder / "service.sqlite").string();
  try {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    SQLite::Database connection{file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    connection.exec(kSettings);
    Migrate(connection);
    return connection;
  } catch (const std::exception& error) {
    throw ServiceError(fmt::format("The service cannot use {}: {}", file, error.what()));
  }
}

// Reads a compiled statement in place; resets it when done with, for its next use.
class Cursor : public SqlRows, public SqlColumn {
 public:
  explicit Cursor(SQLite::Statement& statement) : statement_(statement) {}
  ~Cursor() override { statement_.tryReset(); }

  bool executeStep() override { return statement_.executeStep(); }
  const SqlColumn& getColumn(int index) const override {
    column_ = index;
    return *this;
  }
  bool isNull() const override { return statement_.isColumnNull(column_); }
  std::int64_t getInt64() const override { return statement_.getColumn(column_).getInt64(); }
  std::string getString() const override { return statement_.getColumn(column_).getString(); }

 private:
  SQLite::Statement& statement_;
  mutable int column_ = 0;
};

}  // namespace

Database::Database(const std::filesystem::path& folder) : connection_(Open(folder)) {}

Sql::Rows Database::Run(const char* sql, std::vector<SqlValue> values) {
  SQLite::Statement& statement = prepared_.try_emplace(sql, connection_, sql).first->second;
  auto cursor = std::make_unique<Cursor>(statement);
  int index = 0;
  for (SqlValue& value : values) {
    ++index;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      statement.bind(index, *number);
    } else {
      statement.bind(index, std::get<std::string>(value));
    }
  }
  return cursor;
}

}  // namespace services
