/*
 * Serves HTTP with one polling thread and a pool of workers. The polling thread accepts, reads and
 * writes the connections; a whole request goes through jobs_ to a worker, and its answer comes
 * back through done_ with a byte on the wake pipe. Workers never touch a Connection, so jobs and
 * answers carry its serial instead. A connection goes from Reading through Working and Writing to
 * Draining, and a refused one skips Working. mutex_ guards the two queues and the stopping flag,
 * while the connections need no lock.
 */
#include "services/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "services/http_answers.h"
#include "services/newcomers.h"
#include "services/request_frame.h"

namespace services {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::size_t kReadAtOnce = 4096;
// After its answer a connection is read out for a moment, so that closing it with bytes unread
// does not reset it before the caller has read the answer.
constexpr std::chrono::milliseconds kDrainingTime{500};
constexpr std::size_t kMostDrained = 65536;  // bytes
constexpr std::chrono::milliseconds kRestWhenFull{100};

void Blocking(int socket, bool blocking) {
  const int flags = fcntl(socket, F_GETFL);
  fcntl(socket, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

std::string AddressOf(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  } else if (address.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text,
              sizeof text);
  }
  return text;
}

// The socket, listening, and its port.
std::pair<int, int> Listen(const std::string& address, int port) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    return {-1, -1};
  }
  int listening = -1;
  // Tries the addresses in turn until one both binds and listens. A failed socket is closed and
  // set back to -1, which keeps the loop going.
  for (const addrinfo* at = found; at && listening < 0; at = at->ai_next) {
    listening = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
    // Without SO_REUSEPORT, a second service on the same port is refused.
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (listening >= 0 &&
        (bind(listening, at->ai_addr, at->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0)) {
      close(listening);
      listening = -1;
    }
  }
  freeaddrinfo(found);
  if (listening < 0) return {-1, -1};
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  // Asked of the socket, since with port 0 the system has chosen the port.
  getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &size);
  const int boundPort =
      ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                        : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
  // Accept takes callers until none is left, and on a blocking socket its last call would hold up
  // the whole loop.
  Blocking(listening, false);
  return {listening, boundPort};
}

// One caller's socket and how far its request has come. A socket of -1 marks a closed connection
// that still waits to be erased. The deadline is that of the current phase, and none is enforced
// while Working.
struct Connection {
  enum class Phase { Reading, Working, Writing, Draining };

  int socket = -1;
  std::uint64_t serial = 0;
  std::string peer, group;
  Phase phase = Phase::Reading;
  Steady::time_point deadline;
  std::string received, answer;
  std::size_t sent = 0, drained = 0;
  bool toldToGoOn = false;
};

}  // namespace

class Server::Loop {
 public:
  // Takes over the listening socket. It is closed here when the pipe fails, because a constructor
  // that throws gets no destructor call.
  Loop(Service& service, const ServerOptions& options, int listening)
      : options_(options),
        answers_(service, options.trustedProxy, options.allowedOrigin),
        listening_(listening) {
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
      close(listening_);
      throw ServiceError("The service cannot make a pipe");
    }
    for (int i = 0; i < options_.workers; ++i) workers_.emplace_back([this] { Work(); });
    thread_ = std::thread{[this] { Run(); }};
  }

  // Stops without finishing the queue: waiting jobs and unsent answers are dropped, though a
  // worker in the middle of a job completes it. The descriptors are closed only after the joins,
  // since the loop polls them and the workers write to the pipe until then.
  ~Loop() {
    {
      const std::scoped_lock lock{mutex_};
      stopping_ = true;
    }
    waiting_.notify_all();
    Wake();
    thread_.join();
    for (std::thread& worker : workers_) worker.join();
    for (Connection& connection : connections_) close(connection.socket);
    close(listening_);
    close(wake_[0]);
    close(wake_[1]);
  }

 private:
  struct Job {
    std::uint64_t serial;
    std::string request, peer;
  };
  struct Done {
    std::uint64_t serial;
    std::string answer;
  };

  void Wake() {
    // When the pipe is full the write fails, which loses nothing: the bytes already in it will end
    // the poll.
    const char byte = 0;
    [[maybe_unused]] const auto written = write(wake_[1], &byte, 1);
  }

  bool Stopping() {
    const std::scoped_lock lock{mutex_};
    return stopping_;
  }

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock{mutex_};
        waiting_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Called without the lock, so the other workers and the loop go on meanwhile. The workers
      // share answers_ and may be in it at the same time.
      std::string answer = answers_.Answer(std::move(job.request), job.peer);
      {
        const std::scoped_lock lock{mutex_};
        done_.push_back({job.serial, std::move(answer)});
      }
      Wake();
    }
  }

  // Each round polls, takes the workers' answers, serves the ready sockets, handles the overdue
  // ones, erases the closed ones and accepts new ones. Closing only marks a connection, so the
  // iterators in polledConnections hold until the erasing, which comes after their last use.
  void Run() {
    std::vector<pollfd> polled;
    std::vector<std::list<Connection>::iterator> polledConnections;
    while (!Stopping()) {
      const bool accepting = Steady::now() >= acceptingAgain_;
      // poll skips a descriptor of -1, so a rest from accepting keeps the places fixed: 0 listens,
      // 1 wakes, and the connections start at 2.
      polled.assign({{accepting ? listening_ : -1, POLLIN, 0}, {wake_[0], POLLIN, 0}});
      polledConnections.clear();
      Steady::time_point soonest =
          Steady::now() + (accepting ? std::chrono::seconds{1} : kRestWhenFull);
      for (auto at = connections_.begin(); at != connections_.end(); ++at) {
        if (at->phase == Connection::Phase::Working) continue;
        const bool writing = at->phase == Connection::Phase::Writing;
        polled.push_back({at->socket, static_cast<short>(writing ? POLLOUT : POLLIN), 0});
        polledConnections.push_back(at);
        soonest = std::min(soonest, at->deadline);
      }
      // Rounded up, since with 0.4 ms left a wait of 0 would spin until the deadline. A deadline
      // already past gives a negative number, which poll would take as forever, hence the 0 below.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Steady::now());
      poll(polled.data(), polled.size(), static_cast<int>(std::max<long>(0, wait.count())));

      if (polled[1].revents) TakeAnswers();
      for (std::size_t i = 0; i < polledConnections.size(); ++i) {
        if (polled[i + 2].revents) Serve(*polledConnections[i]);
      }
      const Steady::time_point now = Steady::now();
      for (Connection& connection : connections_) {
        if (connection.phase != Connection::Phase::Working && now >= connection.deadline) {
          Overdue(connection);
        }
      }
      std::erase_if(connections_, [this](const Connection& connection) {
        if (connection.socket >= 0) return false;
        // A group with no connections left is erased, so the map does not grow with every address
        // ever seen.
        if (--perGroup_[connection.group] == 0) perGroup_.erase(connection.group);
        return true;
      });
      if (polled[0].revents) Accept();
    }
  }

  void TakeAnswers() {
    char bytes[64];
    // The pipe is emptied before done_ is taken. The other way round, an answer added in between
    // could lose its byte here and lie unnoticed until something else ended the poll.
    while (read(wake_[0], bytes, sizeof bytes) > 0) {
    }
    std::vector<Done> done;
    {
      const std::scoped_lock lock{mutex_};
      done.swap(done_);
    }
    for (Done& answer : done) {
      for (Connection& connection : connections_) {
        if (connection.serial == answer.serial) StartAnswer(connection, std::move(answer.answer));
      }
    }
  }

  void Accept() {
    for (;;) {
      sockaddr_storage address{};
      socklen_t size = sizeof address;
      const int socket = accept4(listening_, reinterpret_cast<sockaddr*>(&address), &size,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        // Out of descriptors: a moment's rest, since the caller would stay ready to be taken.
        if (errno == EMFILE || errno == ENFILE) acceptingAgain_ = Steady::now() + kRestWhenFull;
        return;
      }
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      Connection& connection = connections_.emplace_back(
          Connection{.socket = socket, .serial = ++serials_, .peer = AddressOf(address)});
      // Callers behind the trusted proxy all come from its address, so they go into the empty
      // group, which the cap per address passes over.
      connection.group =
          connection.peer == options_.trustedProxy ? "" : AddressGroup(connection.peer);
      const int fromGroup = ++perGroup_[connection.group];
      connection.deadline = Steady::now() + options_.requestDeadline;
      // The new connection is already counted: with a limit of 512, the 513th gets the 503. A
      // refused one goes on counting until it is erased.
      if (std::ssize(connections_) > options_.mostConnections) {
        StartAnswer(connection, RefusalAnswer(503, "The service is busy. Try again soon."));
      } else if (!connection.group.empty() && fromGroup > options_.connectionsPerAddress) {
        StartAnswer(connection, RefusalAnswer(429, "Too many connections from your address."));
      }
    }
  }

  void Serve(Connection& connection) {
    if (connection.phase == Connection::Phase::Writing) return Send(connection);
    char bytes[kReadAtOnce];
    const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
    if (count <= 0) {
      // Zero means that the caller has closed its side, which is also how draining normally ends.
      // With EAGAIN or EINTR the connection stays and is polled again.
      if (count == 0 || (errno != EAGAIN && errno != EINTR)) Close(connection);
      return;
    }
    if (connection.phase == Connection::Phase::Draining) {
      connection.drained += static_cast<std::size_t>(count);
      if (connection.drained > kMostDrained) Close(connection);
      return;
    }
    connection.received.append(bytes, static_cast<std::size_t>(count));
    // What is kept here stays bounded, since FrameOf leaves a request partial only with at most
    // 8192 bytes of head, the blank line and less than 4096 bytes of body.
    RequestFrame frame = FrameOf(connection.received, Service::kLargestBody);
    switch (frame.state) {
      case RequestFrame::State::Partial:
        if (frame.awaitsContinue && !std::exchange(connection.toldToGoOn, true)) {
          constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
          send(connection.socket, kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL);
        }
        return;
      case RequestFrame::State::Refused:
        return StartAnswer(connection, RefusalAnswer(frame.status, frame.reason));
      case RequestFrame::State::Whole:
        break;
    }
    connection.received.clear();
    {
      const std::scoped_lock lock{mutex_};
      if (std::ssize(jobs_) >= options_.mostWaiting) {
        // Runs with mutex_ held, so StartAnswer and what it calls must not lock it.
        return StartAnswer(connection, RefusalAnswer(503, "The service is busy. Try again soon."));
      }
      jobs_.push_back({connection.serial, std::move(frame.request), connection.peer});
    }
    // Set after the job is queued, yet no answer can overtake it, because TakeAnswers runs on this
    // same thread.
    connection.phase = Connection::Phase::Working;
    waiting_.notify_one();
  }

  // Starts the answer's own deadline and sends at once what the socket takes; POLLOUT brings the
  // rest. On return the connection may already be draining or closed.
  void StartAnswer(Connection& connection, std::string answer) {
    connection.phase = Connection::Phase::Writing;
    connection.answer = std::move(answer);
    connection.sent = 0;
    connection.deadline = Steady::now() + options_.answerDeadline;
    Send(connection);
  }

  void Send(Connection& connection) {
    while (connection.sent < connection.answer.size()) {
      // Without MSG_NOSIGNAL, writing to a caller that has gone would raise SIGPIPE, which by
      // default ends the process.
      const ssize_t count = send(connection.socket, connection.answer.data() + connection.sent,
                                 connection.answer.size() - connection.sent, MSG_NOSIGNAL);
      if (count < 0) {
        if (errno != EAGAIN && errno != EINTR) Close(connection);
        return;
      }
      connection.sent += static_cast<std::size_t>(count);
    }
    // Closes only the sending side: the caller sees the end of the answer, while its remaining
    // bytes can still be read out.
    shutdown(connection.socket, SHUT_WR);
    connection.phase = Connection::Phase::Draining;
    connection.deadline = Steady::now() + kDrainingTime;
    connection.answer.clear();
  }

  void Overdue(Connection& connection) {
    if (connection.phase == Connection::Phase::Reading) {
      return StartAnswer(connection, RefusalAnswer(408, "The request took too long."));
    }
    Close(connection);
  }

  void Close(Connection& connection) {
    close(std::exchange(connection.socket, -1));
    // Keeps Overdue from starting a 408 on the closed socket if the deadline passes in the same
    // round.
    connection.phase = Connection::Phase::Draining;
  }

  // A copy, since the caller's options may be a temporary that ends with the constructor call.
  ServerOptions options_;
  HttpAnswers answers_;
  int listening_;
  int wake_[2] = {-1, -1};

  // The loop's own.
  std::list<Connection> connections_;
  std::map<std::string, int> perGroup_;
  std::uint64_t serials_ = 0;
  Steady::time_point acceptingAgain_;

  std::mutex mutex_;  // over what follows
  std::condition_variable waiting_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool stopping_ = false;

  std::vector<std::thread> workers_;
  std::thread thread_;
};

Server::Server(Service& service, const ServerOptions& options) {
  const auto [listening, port] = Listen(options.address, options.port);
  if (listening < 0) {
    throw ServiceError(
        fmt::format("The service cannot listen on {}:{}", options.address, options.port));
  }
  loop_ = std::make_unique<Loop>(service, options, listening);
  url_ = fmt::format("http://{}:{}", options.address, port);
}

// Defined here because unique_ptr needs the complete Loop to destroy it. Doing so stops and joins
// the threads.
Server::~Server() = default;

}  // namespace services
