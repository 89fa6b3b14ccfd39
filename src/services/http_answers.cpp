/*
 * Runs one whole request, held in memory, through the library's own parser and routing, and
 * returns the answer as bytes. Answer wraps the request in a Bytes stream and hands it to
 * process_request. The pre-routing handler then settles every method but POST, whose route reads
 * the body first. GET and POST alike end in Respond, which asks the Service and adds the
 * cross-origin headers; OPTIONS is answered without the Service.
 */
#include "services/http_answers.h"

#include <httplib.h>

#include <algorithm>
#include <cstring>

#include "services/cross_origin.h"

namespace services {
namespace {

std::string BearerToken(const httplib::Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  // The scheme must match to the letter, so "bearer x" gives an empty token, just as a missing
  // header does.
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

// Stops just past the limit, also when the body comes compressed.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::string body;
  // A multipart body is left unread, and the Service gets an empty one.
  if (request.is_multipart_form_data()) return body;
  reader([&](const char* bytes, std::size_t count) {
    body.append(bytes, count);
    // Returning false ends the reading. A body that is too large thus comes back cut short but
    // still longer than the limit, which tells it apart from one that just fits.
    return body.size() <= Service::kLargestBody;
  });
  return body;
}

// A request held whole in memory, and its answer.
class Bytes : public httplib::Stream {
 public:
  Bytes(std::string request, const std::string& peer) : in_(std::move(request)), peer_(peer) {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* bytes, size_t size) override {
    const std::size_t count = std::min(size, in_.size() - read_);
    // When all has been read, count is 0, which the library takes as the end of the connection.
    std::memcpy(bytes, in_.data() + read_, count);
    read_ += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* bytes, size_t size) override {
    out.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = peer_;
    port = 0;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip.clear();
    port = 0;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  std::string out;

 private:
  std::string in_;
  std::size_t read_ = 0;
  std::string peer_;
};

}  // namespace

class HttpAnswers::Library : public httplib::Server {
 public:
  Library(Service& service, std::string trustedProxy, std::string allowedOrigin)
      : service_(service),
        trustedProxy_(std::move(trustedProxy)),
        crossOrigin_(std::move(allowedOrigin)) {
    set_pre_routing_handler([this](const auto& request, auto& response) {
      // Only POST goes on to the route below, whose content reader fetches the body. Handled ends
      // the routing for the rest, so their bodies never reach the Service.
      if (request.method == "POST") return HandlerResponse::Unhandled;
      if (request.method == "OPTIONS") {
        for (const auto& [name, value] : crossOrigin_.For(request.get_header_value("Origin"), true))
          response.set_header(name, value);
        response.status = 204;
        return HandlerResponse::Handled;
      }
      Respond(request, "", response);
      return HandlerResponse::Handled;
    });
    Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) {
      Respond(request, ReadBody(request, reader), response);
    });
  }

  std::string Answer(std::string request, const std::string& peer) {
    Bytes bytes{std::move(request), peer};
    bool closed = true;
    process_request(bytes, /*close_connection=*/true, closed, nullptr);
    return std::move(bytes.out);
  }

 private:
  // The last address of X-Forwarded-For is the one that the proxy itself saw.
  std::string Caller(const httplib::Request& request) const {
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    if (trustedProxy_.empty() || request.remote_addr != trustedProxy_ || forwarded.empty()) {
      return request.remote_addr;
    }
    // Without a comma, rfind gives npos and adding 1 wraps to 0, so the whole header is taken. For
    // "a, b", last is " b" and first is 1; no space follows, so the length runs past the end,
    // substr clamps it, and the result is "b".
    const std::string last = forwarded.substr(forwarded.rfind(',') + 1);
    const std::size_t first = last.find_first_not_of(' ');
    return first == last.npos ? request.remote_addr
                              : last.substr(first, last.find(' ', first) - first);
  }

  void Respond(const httplib::Request& request, std::string body, httplib::Response& response) {
    const Response answer = service_.Handle(
        {request.method, request.path, std::move(body), BearerToken(request), Caller(request)});
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
    for (const auto& [name, value] : crossOrigin_.For(request.get_header_value("Origin"), false))
      response.set_header(name, value);
  }

  Service& service_;
  std::string trustedProxy_;
  CrossOrigin crossOrigin_;
};

HttpAnswers::HttpAnswers(Service& service, std::string trustedProxy, std::string allowedOrigin)
    : library_(
          std::make_unique<Library>(service, std::move(trustedProxy), std::move(allowedOrigin))) {}

HttpAnswers::~HttpAnswers() = default;

std::string HttpAnswers::Answer(std::string request, const std::string& peer) {
  return library_->Answer(std::move(request), peer);
}

}  // namespace services
