#include "stores/shared_stores.h"

#include <fmt/format.h>

#include <span>

#include "services/refusal.h"
#include "services/service.h"
#include "stores/shared_board.h"

namespace stores {
namespace {

constexpr auto kKeeperRound = std::chrono::seconds{1};
constexpr std::int64_t kMigrationLock = 8470;  // any number that no other program locks

// Each entry is one version of the schema, applied once, in order, in a transaction of its own.
// Add new versions at the end; never change one that has been released.
constexpr const char* kMigrations[] = {
    R"(
  CREATE TABLE players(
    key BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    id TEXT NOT NULL,
    device_hash TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '');
  CREATE TABLE accounts(
    player BIGINT PRIMARY KEY REFERENCES players,
    id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE);  -- names compare as they read
  CREATE TABLE tokens(
    serial BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    hash TEXT NOT NULL UNIQUE,
    kind INTEGER NOT NULL,
    player BIGINT NOT NULL REFERENCES players,
    issued BIGINT NOT NULL);  -- seconds since 1970
  CREATE INDEX tokens_by_player ON tokens(player, kind);
  CREATE SEQUENCE reached;
  CREATE TABLE statistics(
    name TEXT NOT NULL,
    player BIGINT NOT NULL REFERENCES players,
    value BIGINT NOT NULL,
    reached BIGINT NOT NULL,
    published BOOLEAN NOT NULL DEFAULT false,
    PRIMARY KEY(name, player));
  CREATE INDEX statistics_by_reached ON statistics(name, reached);
  CREATE INDEX statistics_unpublished ON statistics(name) WHERE NOT published;
)",
};

void Migrate(Postgres& database) {
  database.RunScript(
      "CREATE TABLE IF NOT EXISTS migrations(version INTEGER PRIMARY KEY,"
      " applied TIMESTAMPTZ NOT NULL DEFAULT now())");
  // Processes that start together take turns.
  database.Query("SELECT pg_advisory_lock(?)", kMigrationLock)->exec();
  try {
    const auto applied = database.Query("SELECT coalesce(max(version), 0) FROM migrations");
    applied->executeStep();
    const auto known = static_cast<std::int64_t>(std::size(kMigrations));
    const std::int64_t version = applied->getColumn(0).getInt64();
    if (version > known) {
      throw services::ServiceError(
          fmt::format("The database's schema is of version {}, newer than this service knows ({})",
                      version, known));
    }
    for (std::int64_t next = version + 1; next <= known; ++next) {
      database.Transaction([&] {
        database.RunScript(kMigrations[next - 1]);
        database.Execute("INSERT INTO migrations(version) VALUES(?)", next);
      });
    }
  } catch (...) {
    database.Query("SELECT pg_advisory_unlock(?)", kMigrationLock)->exec();
    throw;
  }
  database.Query("SELECT pg_advisory_unlock(?)", kMigrationLock)->exec();
}

}  // namespace

SharedStores::SharedStores(std::string databaseUrl, std::string boardsUrl, int connections,
                           std::string prefix)
    : databaseUrl_(std::move(databaseUrl)),
      boardsUrl_(std::move(boardsUrl)),
      prefix_(std::move(prefix)),
      connections_(connections) {
  try {
    Postgres database{databaseUrl_};
    Migrate(database);
    // A process starts with its boards whole, unless another is rebuilding them.
    for (const services::BoardKind& kind : services::kBoards) {
      SharedBoard{database, boardsUrl_, prefix_, kind.name, kind.keeps}.Keep();
    }
  } catch (const services::ServiceError&) {
    throw;
  } catch (const std::exception& error) {
    throw services::ServiceError(fmt::format("The service cannot use its stores ({}, {}): {}",
                                             databaseUrl_, boardsUrl_, error.what()));
  }
  keeper_ = std::thread{[this] { Keep(); }};
}

SharedStores::~SharedStores() {
  {
    const std::scoped_lock lock{stopping_};
    stopped_ = true;
  }
  stop_.notify_all();
  keeper_.join();
}

std::unique_ptr<services::Sql> SharedStores::Connect() {
  return std::make_unique<Postgres>(databaseUrl_);
}

std::unique_ptr<services::Board> SharedStores::OpenBoard(services::Sql& sql, std::string name,
                                                         services::Board::Keeps keeps) {
  // Every connection that this object makes is a Postgres.
  return std::make_unique<SharedBoard>(static_cast<Postgres&>(sql), boardsUrl_, prefix_,
                                       std::move(name), keeps);
}

// Whatever fails in a round is tried again in the next: a store that is away comes back.
void SharedStores::Keep() {
  std::unique_ptr<Postgres> database;
  std::vector<std::unique_ptr<SharedBoard>> boards;
  std::unique_lock lock{stopping_};
  while (!stop_.wait_for(lock, kKeeperRound, [this] { return stopped_; })) {
    lock.unlock();
    try {
      if (!database) {
        database = std::make_unique<Postgres>(databaseUrl_);
        boards.clear();
        for (const services::BoardKind& kind : services::kBoards) {
          boards.push_back(
              std::make_unique<SharedBoard>(*database, boardsUrl_, prefix_, kind.name, kind.keeps));
        }
      }
      for (const auto& board : boards) board->Keep();
    } catch (const services::Refusal&) {
      // A store is away; the connections are made again as they are next used.
    } catch (const std::exception& error) {
      fmt::print(stderr, "The service's keeper failed: {}\n", error.what());
      database.reset();
    }
    lock.lock();
  }
}

}  // namespace stores
