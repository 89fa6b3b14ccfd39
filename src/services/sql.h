#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace services {

// A value bound to a statement's parameter.
using SqlValue = std::variant<std::int64_t, std::string>;

// One column of the row that a statement stands on.
class SqlColumn {
 public:
  virtual ~SqlColumn() = default;
  virtual bool isNull() const = 0;
  virtual std::int64_t getInt64() const = 0;  // 0 for NULL
  virtual std::string getString() const = 0;  // empty for NULL
  int getInt() const { return static_cast<int>(getInt64()); }
};

// The rows of one statement, read one at a time. The statement has run once `executeStep` or
// `exec` is called.
class SqlRows {
 public:
  virtual ~SqlRows() = default;
  // Moves to the next row; false past the last.
  virtual bool executeStep() = 0;
  // Runs a statement that gives no rows.
  void exec() { executeStep(); }
  // Of the row the statement stands on; valid until the next step.
  virtual const SqlColumn& getColumn(int index) const = 0;
};

// A database that speaks the part of SQL that SQLite and PostgreSQL share. Parameters are written
// `?`, bound in order. Values reach SQL only as bound parameters. Not for two threads at once.
class Sql {
 public:
  using Rows = std::unique_ptr<SqlRows>;

  virtual ~Sql() = default;

  // `sql` is a literal, and is compiled once for each connection.
  template <class... Values>
  Rows Query(const char* sql, const Values&... values) {
    return Run(sql, {Bound(values)...});
  }
  template <class... Values>
  void Execute(const char* sql, const Values&... values) {
    Query(sql, values...)->exec();
  }
  // With as many values as the statement has parameters; `sql` lives as long as the connection.
  Rows QueryList(const char* sql, std::vector<SqlValue> values) {
    return Run(sql, std::move(values));
  }

  // Runs `work` in one transaction, which a throw rolls back.
  template <class Work>
  decltype(auto) Transaction(Work&& work) {
    Begin();
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        Commit();
      } else {
        decltype(auto) result = work();
        Commit();
        return result;
      }
    } catch (...) {
      Rollback();
      throw;
    }
  }

 protected:
  virtual Rows Run(const char* sql, std::vector<SqlValue> values) = 0;
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;

 private:
  template <class Value>
  static SqlValue Bound(const Value& value) {
    if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
      return static_cast<std::int64_t>(value);
    } else {
      return std::string{value};
    }
  }
};

}  // namespace services
