/*
 * Turns requests into responses and lends Apis to the threads that ask. Handle gives a GET to the
 * plain pages and a POST with a JSON object to a borrowed Api; a Refusal becomes its own status
 * and reason, another standard exception a logged 500. Borrow and GiveBack share idle_ and made_
 * under apisInUse_, and a borrowed Api must come back even after a throw, or its place is lost.
 */
#include "services/service.h"

#include <fmt/format.h>

#include "services/api.h"
#include "services/plain_pages.h"
#include "services/refusal.h"
#include "services/stores.h"

namespace services {
namespace {

Response Refused(Status status, const std::string& reason) {
  return {static_cast<int>(status), Json{{"error", reason}}.dump()};
}

}  // namespace

Service::Service(const Clock& clock, ServiceOptions options)
    : clock_(clock),
      options_(std::move(options)),
      stores_(options_.stores ? options_.stores : std::make_shared<FileStores>(options_.folder)),
      newcomers_(clock, options_.newcomersPerHour) {
  // Apis draw from one source, in the order of their requests, as one Api would.
  options_.randomBytes = [random = std::make_shared<RandomBytes>(std::move(options_.randomBytes)),
                          drawing = std::make_shared<std::mutex>()](std::span<std::uint8_t> bytes) {
    // Copies of this function share both the source and the mutex, so two Apis never draw at the
    // same moment.
    const std::scoped_lock lock{*drawing};
    (*random)(bytes);
  };
  GiveBack(Borrow());  // so that a store that cannot be used is known at once
}

Service::~Service() = default;

std::unique_ptr<Api> Service::Borrow() {
  std::unique_lock lock{apisInUse_};
  apiFree_.wait(lock, [this] { return !idle_.empty() || made_ < stores_->connections(); });
  if (!idle_.empty()) {
    std::unique_ptr<Api> api = std::move(idle_.back());
    idle_.pop_back();
    return api;
  }
  // The place is counted before the lock is released, so other threads cannot exceed the limit
  // while this Api is being made. If that fails, the place is given up and one waiting thread is
  // woken to try.
  ++made_;
  lock.unlock();
  try {
    return std::make_unique<Api>(clock_, options_, *stores_, newcomers_);
  } catch (...) {
    lock.lock();
    --made_;
    apiFree_.notify_one();
    throw;
  }
}

void Service::GiveBack(std::unique_ptr<Api> api) {
  const std::scoped_lock lock{apisInUse_};
  idle_.push_back(std::move(api));
  apiFree_.notify_one();
}

Response Service::Handle(const Request& request) {
  try {
    if (request.method == "GET") return PlainPage(request.path, clock_, options_.gate);
    if (request.method != "POST") throw Refusal(Status::WrongMethod, "Use GET or POST.");
    if (request.body.size() > kLargestBody)
      throw Refusal(Status::TooLarge, "The body is too long.");
    // Text that is not JSON gives a discarded value instead of a throw, and the check for an
    // object refuses it too.
    const Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) throw Refusal(Status::Malformed, "The body must be a JSON object.");
    std::unique_ptr<Api> api = Borrow();
    Response response;
    try {
      response.body = api->Call(request.path, body, request.token, request.peer).dump();
    } catch (...) {
      GiveBack(std::move(api));
      throw;
    }
    GiveBack(std::move(api));
    return response;
  } catch (const Refusal& refusal) {
    return Refused(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "The service failed to answer: {}\n", error.what());
    return Refused(Status::Broken, "The service could not do that.");
  }
}

}  // namespace services
