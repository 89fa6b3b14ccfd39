/*
 * Runs SQL over a single libpq connection and hands rows back through a cursor that owns the
 * result. Run prepares a statement on first use and executes it by name from then on, while
 * RunScript sends plain text. Both connect first when there is no connection, and both pass
 * results through Checked, which drops a broken connection so that the next call makes a new one.
 */
#include "stores/postgres.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <charconv>

#include "services/refusal.h"

namespace stores {
namespace {

using services::Refusal;
using services::Status;

[[noreturn]] void Unavailable() {
  throw Refusal(Status::Unavailable, "The service's database cannot be reached; try again.");
}

// Acts as both the rows and the column, so getColumn returns the cursor itself: a column reference
// kept from an earlier call reads whichever column was asked for last. The rows are already in
// memory and do not depend on the connection.
class Cursor : public services::SqlRows, public services::SqlColumn {
 public:
  explicit Cursor(PGresult* result) : result_(result), rows_(PQntuples(result)) {}
  ~Cursor() override { PQclear(result_); }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // row_ starts at -1, so this must be called once before the first row is read.
  bool executeStep() override { return ++row_ < rows_; }
  const SqlColumn& getColumn(int index) const override {
    column_ = index;
    return *this;
  }
  bool isNull() const override { return PQgetisnull(result_, row_, column_) != 0; }
  std::int64_t getInt64() const override {
    const char* text = PQgetvalue(result_, row_, column_);
    std::int64_t value = 0;
    // Values arrive as text. A null has length 0 and leaves the value at 0, so only isNull tells
    // it from a real 0.
    std::from_chars(text, text + PQgetlength(result_, row_, column_), value);
    return value;
  }
  std::string getString() const override {
    return {PQgetvalue(result_, row_, column_),
            static_cast<std::size_t>(PQgetlength(result_, row_, column_))};
  }

 private:
  PGresult* result_;
  int rows_, row_ = -1;
  mutable int column_ = 0;
};

}  // namespace

std::string NumberedParameters(const char* sql) {
  std::string numbered;
  int parameters = 0;
  char quote = 0;
  for (const char* c = sql; *c != 0; ++c) {
    if (quote != 0) {
      // A doubled quote needs no special case: in 'it''s' the first of the pair closes the text
      // and the second opens it again.
      if (*c == quote) quote = 0;
    } else if (*c == '\'' || *c == '"') {
      quote = *c;
    } else if (*c == '?') {
      numbered += fmt::format("${}", ++parameters);
      continue;
    }
    numbered += *c;
  }
  return numbered;
}

Postgres::Postgres(std::string url) : url_(std::move(url)) { Connect(); }

Postgres::~Postgres() {
  if (connection_ != nullptr) PQfinish(connection_);
}

void Postgres::Connect() {
  if (connection_ != nullptr) PQfinish(connection_);
  // Prepared statements belong to a session, so their names mean nothing on a new connection.
  prepared_.clear();
  connection_ = PQconnectdb(url_.c_str());
  if (PQstatus(connection_) != CONNECTION_OK) {
    if (!away_) {
      fmt::print(stderr, "The service cannot reach its database: {}", PQerrorMessage(connection_));
    }
    away_ = true;
    // libpq wants even a failed connection finished. It has to happen here, since the destructor
    // does not run when the constructor throws.
    PQfinish(connection_);
    connection_ = nullptr;
    Unavailable();
  }
  away_ = false;
  // Notices (such as "relation already exists, skipping") are not the service's news.
  PQsetNoticeProcessor(
      connection_, [](void*, const char*) {}, nullptr);
}

PGresult* Postgres::Checked(PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  // On success the caller gets the result back and must clear it or give it to a Cursor.
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  const std::string message = PQresultErrorMessage(result);
  PQclear(result);
  if (PQstatus(connection_) != CONNECTION_OK) {
    PQfinish(connection_);
    connection_ = nullptr;
    prepared_.clear();
    Unavailable();
  }
  // A server shutting down, or one in recovery, will answer again soon.
  if (state != nullptr &&
      (std::string_view{state}.starts_with("57P") || std::string_view{state}.starts_with("08"))) {
    Unavailable();
  }
  throw std::runtime_error(fmt::format("PostgreSQL: {}", message));
}

void Postgres::RunScript(const std::string& sql) {
  if (connection_ == nullptr) Connect();
  // PQexec accepts several statements in one string, stops at the first that fails and returns
  // only the last result.
  PQclear(Checked(PQexec(connection_, sql.c_str())));
}

void Postgres::Rollback() {
  if (connection_ == nullptr) return;  // the transaction went with the connection
  // The result is not checked, so a failed rollback does not replace the error that led to it.
  PQclear(PQexec(connection_, "ROLLBACK"));
}

services::Sql::Rows Postgres::Run(const char* sql, std::vector<services::SqlValue> values) {
  if (connection_ == nullptr) Connect();
  // The key is the pointer, not the text. `sql` should be a literal: a buffer refilled with other
  // text would run the statement prepared for its old contents.
  auto found = prepared_.find(sql);
  if (found == prepared_.end()) {
    // Names run s0, s1 and so on. The count gives an unused one because entries are only ever
    // removed all together.
    const std::string name = fmt::format("s{}", prepared_.size());
    PQclear(
        Checked(PQprepare(connection_, name.c_str(), NumberedParameters(sql).c_str(), 0, nullptr)));
    found = prepared_.emplace(sql, name).first;
  }
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const services::SqlValue& value : values) {
    const auto* number = std::get_if<std::int64_t>(&value);
    texts.push_back(number ? std::to_string(*number) : std::get<std::string>(value));
  }
  std::vector<const char*> pointers;
  // Pointers are taken once `texts` is complete, as moving a short string would leave its pointer
  // dangling.
  for (const std::string& text : texts) pointers.push_back(text.c_str());
  return std::make_unique<Cursor>(
      Checked(PQexecPrepared(connection_, found->second.c_str(), static_cast<int>(pointers.size()),
                             pointers.data(), nullptr, nullptr, 0)));
}

}  // namespace stores
