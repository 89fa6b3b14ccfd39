#include "services/service.h"

#include <fmt/format.h>

#include "services/api.h"
#include "services/plain_pages.h"
#include "services/refusal.h"

namespace services {
namespace {

Response Refused(Status status, const std::string& reason) {
  return {static_cast<int>(status), Json{{"error", reason}}.dump()};
}

}  // namespace

Service::Service(const Clock& clock, ServiceOptions options)
    : clock_(clock), gate_(options.gate), api_(std::make_unique<Api>(clock, std::move(options))) {}

Service::~Service() = default;

Response Service::Handle(const Request& request) {
  try {
    if (request.method == "GET") return PlainPage(request.path, clock_, gate_);
    if (request.method != "POST") throw Refusal(Status::WrongMethod, "Use GET or POST.");
    if (request.body.size() > kLargestBody)
      throw Refusal(Status::TooLarge, "The body is too long.");
    const Json body = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) throw Refusal(Status::Malformed, "The body must be a JSON object.");
    const std::scoped_lock lock{apiInUse_};
    return {.body = api_->Call(request.path, body, request.token, request.peer).dump()};
  } catch (const Refusal& refusal) {
    return Refused(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "The service failed to answer: {}\n", error.what());
    return Refused(Status::Broken, "The service could not do that.");
  }
}

}  // namespace services
