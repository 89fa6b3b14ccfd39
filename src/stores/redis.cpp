/*
 * Sends commands and Lua scripts to Redis over one hiredis connection. Every command goes through
 * Pipeline, which queues a batch, reads one answer for each and copies it into a RedisReply. When
 * the connection fails, Lost frees it and throws a refusal, and the next call connects again. The
 * scripts known to be loaded are forgotten at each connection, so RunEach connects before it asks
 * whether to load one.
 */
#include "stores/redis.h"

#include <fmt/format.h>
#include <hiredis.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>

#include "services/refusal.h"

namespace stores {
namespace {

// Two seconds, for connecting and then for each wait on the socket.
constexpr timeval kPatience{2, 0};

// Copies everything out, so the result outlives the hiredis reply. An error throws, even one
// nested in an array; a nil keeps the kind that a new RedisReply has.
RedisReply Converted(const redisReply& reply) {
  RedisReply converted;
  switch (reply.type) {
    case REDIS_REPLY_INTEGER:
      converted.kind = RedisReply::Kind::Integer;
      converted.integer = reply.integer;
      break;
    case REDIS_REPLY_STRING:
    case REDIS_REPLY_STATUS:
      converted.kind = RedisReply::Kind::Text;
      converted.text.assign(reply.str, reply.len);
      break;
    case REDIS_REPLY_ERROR:
      throw std::runtime_error(fmt::format("Redis: {}", std::string_view{reply.str, reply.len}));
    case REDIS_REPLY_ARRAY:
      converted.kind = RedisReply::Kind::List;
      for (std::size_t i = 0; i < reply.elements; ++i) {
        converted.list.push_back(Converted(*reply.element[i]));
      }
      break;
    default:
      break;
  }
  return converted;
}

// The pointers and lengths describe the strings in `arguments`, which must outlive them. Explicit
// lengths let an argument hold zero bytes.
std::vector<const char*> Pointers(const std::vector<std::string>& arguments,
                                  std::vector<std::size_t>& lengths) {
  std::vector<const char*> pointers;
  lengths.clear();
  for (const std::string& argument : arguments) {
    pointers.push_back(argument.data());
    lengths.push_back(argument.size());
  }
  return pointers;
}

}  // namespace

RedisScript::RedisScript(std::string code) : lua(std::move(code)) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(lua.data()), lua.size(), digest.data());
  // EVALSHA names a script by the lowercase hex SHA-1 of its exact text. Two digits a byte matter:
  // 10 must give "0a", for 40 characters in all.
  sha1 = fmt::format("{:02x}", fmt::join(digest, ""));
}

Redis::Redis(std::string url, std::string name) : name_(std::move(name)) {
  constexpr std::string_view kScheme = "redis://";
  std::string_view rest{url};
  if (!rest.starts_with(kScheme)) {
    throw std::invalid_argument(fmt::format("A Redis address is redis://HOST:PORT, not {}", url));
  }
  rest.remove_prefix(kScheme.size());
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const std::size_t colon = rest.rfind(':');
  host_ = std::string{rest.substr(0, colon)};
  if (colon != std::string_view::npos) {
    const auto port = rest.substr(colon + 1);
    if (std::from_chars(port.data(), port.data() + port.size(), port_).ec != std::errc{}) {
      throw std::invalid_argument(fmt::format("A Redis address is redis://HOST:PORT, not {}", url));
    }
  }
  Connect();
}

Redis::~Redis() {
  if (context_ != nullptr) redisFree(context_);
}

void Redis::Connect() {
  if (context_ != nullptr) redisFree(context_);
  // The server may have restarted with an empty script cache, so nothing counts as loaded on a new
  // connection.
  loaded_.clear();
  context_ = redisConnectWithTimeout(host_.c_str(), port_, kPatience);
  if (context_ == nullptr || context_->err != 0) Lost();
  redisSetTimeout(context_, kPatience);
  // context_ is set by now, so Pipeline does not call Connect again.
  if (!name_.empty()) Pipeline({{"CLIENT", "SETNAME", name_}});
}

// Never returns. The message is printed once an outage: away_ stays set until Pipeline has read a
// full set of answers, not merely until a connection succeeds.
void Redis::Lost() {
  if (context_ != nullptr) {
    if (!away_) fmt::print(stderr, "The service lost its boards' store: {}\n", context_->errstr);
    away_ = true;
    redisFree(context_);
    context_ = nullptr;
  }
  throw services::Refusal(services::Status::Unavailable,
                          "The service's boards cannot be reached; try again.");
}

RedisReply Redis::Command(const std::vector<std::string>& arguments) {
  return Pipeline({arguments}).front();
}

std::vector<RedisReply> Redis::Pipeline(const std::vector<std::vector<std::string>>& commands) {
  if (context_ == nullptr) Connect();
  std::vector<std::size_t> lengths;
  for (const auto& arguments : commands) {
    auto pointers = Pointers(arguments, lengths);
    // hiredis copies the command into its output buffer, so `lengths` can serve the next one.
    // Sending starts when the first answer is asked for.
    if (redisAppendCommandArgv(context_, static_cast<int>(pointers.size()), pointers.data(),
                               lengths.data()) != REDIS_OK) {
      Lost();
    }
  }
  // Every answer is read before an error is thrown, so that the connection stays in step.
  std::vector<RedisReply> replies;
  std::string error;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    void* raw = nullptr;
    // Commands sent before the break may have been carried out although their answers are lost, so
    // a caller that repeats the batch may run them twice.
    if (redisGetReply(context_, &raw) != REDIS_OK || raw == nullptr) Lost();
    const auto* reply = static_cast<redisReply*>(raw);
    try {
      replies.push_back(Converted(*reply));
    } catch (const std::runtime_error& refused) {
      // The first error is the one thrown. It does not undo or stop the other commands of the
      // batch, whose answers the caller then does not get.
      if (error.empty()) error = refused.what();
      replies.emplace_back();
    }
    freeReplyObject(raw);
  }
  away_ = false;
  if (!error.empty()) throw std::runtime_error(error);
  return replies;
}

void Redis::Load(const RedisScript& script) {
  if (loaded_.contains(script.sha1)) return;
  Command({"SCRIPT", "LOAD", script.lua});
  // Recorded only after the server has accepted the script, so a failed load is tried again next
  // time.
  loaded_.insert(script.sha1);
}

RedisReply Redis::Run(const RedisScript& script, const std::vector<std::string>& keys,
                      const std::vector<std::string>& arguments) {
  // One argument list gives exactly one reply, so front() is there.
  return std::move(RunEach(script, keys, {arguments}).front());
}

// Runs the script once for each argument list, with the same keys, in one round trip after any
// load. Replies come in the order of the lists; no lists give no replies. Each run is atomic but
// the batch is not: other clients' commands may come between two runs.
std::vector<RedisReply> Redis::RunEach(const RedisScript& script,
                                       const std::vector<std::string>& keys,
                                       const std::vector<std::vector<std::string>>& argumentLists) {
  if (context_ == nullptr) Connect();  // which forgets the scripts that the last server held
  Load(script);
  std::vector<std::vector<std::string>> commands;
  for (const auto& arguments : argumentLists) {
    // The key count tells Redis where the keys end: with one key and two arguments the command is
    // EVALSHA, the hash, "1", the key, then both arguments.
    auto& command = commands.emplace_back(
        std::vector<std::string>{"EVALSHA", script.sha1, std::to_string(keys.size())});
    command.insert(command.end(), keys.begin(), keys.end());
    command.insert(command.end(), arguments.begin(), arguments.end());
  }
  return Pipeline(commands);
}

}  // namespace stores
