#include "services/server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace services {
namespace {

constexpr int kPatience = 2;  // seconds that a silent connection may hold a thread

std::string BearerToken(const httplib::Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

void Answer(Service& service, const httplib::Request& request, std::string body,
            httplib::Response& response) {
  const Response answer = service.Handle(
      {request.method, request.path, std::move(body), BearerToken(request), request.remote_addr});
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
}

// Stops just past the limit, also when the body comes chunked or compressed.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::string body;
  if (request.is_multipart_form_data()) return body;
  reader([&](const char* bytes, std::size_t count) {
    body.append(bytes, count);
    return body.size() <= Service::kLargestBody;
  });
  return body;
}

}  // namespace

class Server::Listener : public httplib::Server {
 public:
  explicit Listener(Service& service) {
    set_keep_alive_max_count(1);  // an idle connection would hold a thread, and delay stopping
    set_keep_alive_timeout(kPatience);
    set_read_timeout(kPatience);
    set_tcp_nodelay(true);
    // The library's default would let a second service share the port unnoticed.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_pre_routing_handler([&service](const auto& request, auto& response) {
      if (request.method == "POST") return HandlerResponse::Unhandled;
      Answer(service, request, "", response);
      return HandlerResponse::Handled;
    });
    Post(".*", [&service](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) {
      Answer(service, request, ReadBody(request, reader), response);
    });
  }

  // The port, or a negative number.
  int Bind(const std::string& address, int port) {
    const int bound = port == 0                     ? bind_to_any_port(address)
                      : bind_to_port(address, port) ? port
                                                    : -1;
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);  // the library queues only five callers
    return bound;
  }
};

Server::Server(Service& service, const std::string& address, int port)
    : listener_(std::make_unique<Listener>(service)) {
  const int bound = listener_->Bind(address, port);
  if (bound < 0) {
    throw ServiceError(fmt::format("The service cannot listen on {}:{}", address, port));
  }
  url_ = fmt::format("http://{}:{}", address, bound);
  thread_ = std::thread{[this] { listener_->listen_after_bind(); }};
  while (!listener_->is_running()) std::this_thread::yield();  // until then it would not stop
}

Server::~Server() {
  listener_->stop();
  thread_.join();
}

}  // namespace services
