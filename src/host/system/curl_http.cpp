/*
 * Runs HTTP requests side by side on one thread through a libcurl multi handle. Get and PostJson
 * build a Transfer, keep it in `transfers_` and hand the caller a reply that is still empty.
 * Update lets libcurl work, fills in the replies of requests that have ended and then deletes
 * their transfers. Nothing moves unless Update or Finish is called. A caller cancels a request by
 * dropping its reply.
 */
#include "host/system/curl_http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

// One request. It holds its reply weakly, to notice when the caller has dropped it.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, std::chrono::milliseconds timeout)
      : multi_(multi) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);  // libcurl's defaults, stated so that nobody turns them off
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // a name lookup that hangs is not waited for
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Lets Update find the Transfer again from the easy handle in libcurl's message.
    Set(CURLOPT_PRIVATE, this);
    // An empty proxy overrides the environment's proxy variables, which could not reach a service
    // on this computer.
    if (url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
  }
  // The handle must leave the multi handle before it is cleaned up, and the header list goes last
  // because libcurl uses it without copying.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  // Call at most once, and before Begin: the request must be complete when libcurl gets it.
  void MakePost(const std::string& body, const std::string& token) {
    headers_ = curl_slist_append(nullptr, "Content-Type: application/json");
    Set(CURLOPT_HTTPHEADER, headers_);
    // Must come before the body: libcurl copies as many bytes as this says, and without it would
    // stop at the first zero byte.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    if (token.empty()) return;
    // A token comes from the service; a line break in it must not start a header of its own.
    Set(CURLOPT_XOAUTH2_BEARER, token.substr(0, token.find_first_of("\r\n")).c_str());
    Set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
  }

  std::shared_ptr<const HttpReply> Begin() {
    const auto reply = std::make_shared<HttpReply>();
    reply_ = reply;
    // A request that cannot start ends at once, so the caller gets a reply that is already done,
    // with an error.
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) End(CURLE_FAILED_INIT);
    return reply;
  }

  // Fills in the reply if someone still holds it. Letting go of it afterwards is what makes IsOver
  // true.
  void End(CURLcode result) {
    if (const auto reply = reply_.lock()) *reply = ToReply(result);
    reply_.reset();
  }
  // Also true when the caller has dropped the reply, since `reply_` does not keep it alive.
  bool IsOver() const { return reply_.expired(); }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body_;
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which ToReply
    // words as an answer that is too long.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  HttpReply ToReply(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.done = true, .error = "The answer is too long"};
    if (result != CURLE_OK) return {.done = true, .error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // Any 2xx status counts as success: 204 / 100 is 2 and leaves the error empty, while 404 gives
    // "HTTP status 404" and still hands over the body.
    return {true, static_cast<int>(status), std::move(body_),
            status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::weak_ptr<HttpReply> reply_;
};

CurlHttp::CurlHttp(std::chrono::milliseconds timeout) : timeout_(timeout) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // Each transfer takes itself off `multi_`, so they must all go before it does.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

std::shared_ptr<const HttpReply> CurlHttp::Get(const std::string& url) {
  return Start(std::make_unique<Transfer>(multi_, url, timeout_));
}

std::shared_ptr<const HttpReply> CurlHttp::PostJson(const std::string& url, const std::string& body,
                                                    const std::string& token) {
  auto transfer = std::make_unique<Transfer>(multi_, url, timeout_);
  transfer->MakePost(body, token);
  return Start(std::move(transfer));
}

std::shared_ptr<const HttpReply> CurlHttp::Start(std::unique_ptr<Transfer> transfer) {
  return transfers_.emplace_back(std::move(transfer))->Begin();
}

void CurlHttp::Update() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->End(message->data.result);
  }
  // Only after the loop: removing a handle would invalidate the message that is being read.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsOver(); });
}

void CurlHttp::Finish() {
  constexpr int kPollMilliseconds = 50;
  for (Update(); !transfers_.empty(); Update()) {
    // Sleeps until a connection has something to do, for 50 ms at most, so that the loop does not
    // spin.
    curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
  }
}
