/*
 * Sends HTTP requests through the browser and hands out each reply before its answer exists. Get
 * and PostJson both go through Fetch, which returns a shared HttpReply at once and leaves a
 * Transfer with the request. End runs on success and on failure alike, fills in the reply and
 * frees the Transfer. Callers watch `done`, then read `error`, `status` and `text`.
 */
#include "host/web/page_http.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// What a request keeps until it ends: its reply, if someone still waits for it, and the texts
// that the browser reads as it starts.
struct Transfer {
  // Weak, so a caller that drops its reply abandons the answer; End then only cleans up.
  std::weak_ptr<HttpReply> reply;
  std::string body, authorization;
};

void End(emscripten_fetch_t* fetch) {
  const std::unique_ptr<Transfer> transfer{static_cast<Transfer*>(fetch->userData)};
  if (const auto reply = transfer->reply.lock()) {
    reply->done = true;
    reply->status = fetch->status;
    // The length is checked first, so an overlong answer reports that error whatever its status,
    // and its text stays empty. Exactly 4,194,304 bytes still pass.
    if (fetch->numBytes > PageHttp::kLargestBody) {
      reply->error = "the answer is too long";
    } else {
      // The text is kept for a failing status too, so a 404 has both an error and the body that
      // came with it.
      reply->text.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
      if (fetch->status == 0) {
        reply->error = "no answer (the network is down, or the service does not let this page in)";
      } else if (fetch->status < 200 || fetch->status >= 300) {
        reply->error = fmt::format("the service answered {}", fetch->status);
      }
    }
  }
  emscripten_fetch_close(fetch);
}

}  // namespace

std::shared_ptr<const HttpReply> PageHttp::Get(const std::string& url) {
  return Fetch("GET", url, "", "");
}

std::shared_ptr<const HttpReply> PageHttp::PostJson(const std::string& url, const std::string& body,
                                                    const std::string& token) {
  return Fetch("POST", url, body, token);
}

std::shared_ptr<const HttpReply> PageHttp::Fetch(const char* method, const std::string& url,
                                                 const std::string& body,
                                                 const std::string& token) {
  auto reply = std::make_shared<HttpReply>();
  // Without a full http or https address no request is made: the reply comes back already done,
  // with status 0.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    *reply = {true, 0, "", "not a web address: " + url};
    return reply;
  }
  // On the heap, so that the pointers taken below into its strings stay good after this function
  // returns.
  auto transfer = std::make_unique<Transfer>(Transfer{reply, body, ""});
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::snprintf(attributes.requestMethod, sizeof attributes.requestMethod, "%s", method);
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = kTimeout;
  attributes.onsuccess = End;
  attributes.onerror = End;
  std::vector<const char*> headers;
  // A POST with an empty body still declares itself as JSON.
  if (!body.empty() || std::strcmp(method, "POST") == 0) {
    headers.insert(headers.end(), {"Content-Type", "application/json"});
    attributes.requestData = transfer->body.data();
    attributes.requestDataSize = transfer->body.size();
  }
  if (!token.empty()) {
    transfer->authorization = "Bearer " + token;
    headers.insert(headers.end(), {"Authorization", transfer->authorization.c_str()});
  }
  // The list is name, value, name, value, and a null marks its end.
  headers.push_back(nullptr);
  attributes.requestHeaders = headers.data();
  // Ownership passes to End here.
  attributes.userData = transfer.release();
  emscripten_fetch(&attributes, url.c_str());
  return reply;
}
