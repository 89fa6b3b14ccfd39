#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;

namespace stores {

// What Redis answered: a number, a text, nothing, or a list of these.
struct RedisReply {
  enum class Kind { Nil, Integer, Text, List } kind = Kind::Nil;
  std::int64_t integer = 0;
  std::string text;
  std::vector<RedisReply> list;
};

// A Lua script that Redis runs whole, so that no other client sees it half done.
struct RedisScript {
  explicit RedisScript(std::string lua);
  std::string lua, sha1;
};

// One connection to Redis, made again after it breaks. A request that finds Redis away is refused
// as unavailable. Not for two threads at once.
class Redis {
 public:
  // `url`: "redis://HOST:PORT". The connection goes by `name` in Redis's list of clients.
  explicit Redis(std::string url, std::string name = "");
  ~Redis();
  Redis(const Redis&) = delete;
  Redis& operator=(const Redis&) = delete;

  // Each argument goes to Redis as it is: none is parsed.
  RedisReply Command(const std::vector<std::string>& arguments);
  RedisReply Run(const RedisScript& script, const std::vector<std::string>& keys,
                 const std::vector<std::string>& arguments);
  // Sends the commands at once and then reads every answer.
  std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);
  // Runs the script for each list of arguments, in one pipeline.
  std::vector<RedisReply> RunEach(const RedisScript& script, const std::vector<std::string>& keys,
                                  const std::vector<std::vector<std::string>>& argumentLists);

 private:
  void Connect();
  [[noreturn]] void Lost();
  void Load(const RedisScript& script);

  std::string host_, name_;
  int port_ = 6379;
  redisContext* context_ = nullptr;
  std::set<std::string> loaded_;  // scripts that this connection's server holds
  bool away_ = false;             // since the last answer; so that an outage is logged once
};

}  // namespace stores
