#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/board.h"
#include "services/sql.h"

namespace services {

// Where a service keeps its players and boards. Each request is answered over connections of its
// own, of which there are `connections()`.
class Stores {
 public:
  virtual ~Stores() = default;

  // How many requests may be answered at once.
  virtual int connections() const = 0;
  // Throws ServiceError when the store cannot be used.
  virtual std::unique_ptr<Sql> Connect() = 0;
  virtual std::unique_ptr<Board> OpenBoard(Sql& sql, std::string name, Board::Keeps keeps) = 0;
};

// One SQLite file, held by this process alone, with the boards' order in memory; in memory only
// when `folder` is empty.
class FileStores : public Stores {
 public:
  explicit FileStores(std::filesystem::path folder) : folder_(std::move(folder)) {}

  int connections() const override { return 1; }
  std::unique_ptr<Sql> Connect() override { return std::make_unique<Database>(folder_); }
  std::unique_ptr<Board> OpenBoard(Sql& sql, std::string name, Board::Keeps keeps) override {
    return std::make_unique<MemoryBoard>(sql, std::move(name), keeps);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace services
