#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "services/stores.h"

namespace stores {

// Accounts, tokens and statistics in PostgreSQL and the boards' order in Redis, shared by any
// number of service processes. Each process applies the schema's migrations it lacks as it starts,
// and keeps a keeper that places in Redis what it lacks.
class SharedStores : public services::Stores {
 public:
  // Throws ServiceError when either store cannot be used. Every key in Redis begins with
  // `prefix`, so that several services may share one Redis.
  SharedStores(std::string databaseUrl, std::string boardsUrl, int connections,
               std::string prefix = "zevor");
  ~SharedStores() override;

  int connections() const override { return connections_; }
  std::unique_ptr<services::Sql> Connect() override;
  std::unique_ptr<services::Board> OpenBoard(services::Sql& sql, std::string name,
                                             services::Board::Keeps keeps) override;

 private:
  void Keep();

  std::string databaseUrl_, boardsUrl_, prefix_;
  int connections_;
  std::mutex stopping_;
  std::condition_variable stop_;
  bool stopped_ = false;
  std::thread keeper_;
};

}  // namespace stores
