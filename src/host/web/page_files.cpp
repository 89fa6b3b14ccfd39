/*
 * Fetches files on demand into the in-memory file system and remembers how each one stands. Ready
 * is the way in: the first request for an unknown path starts a fetch, and later ones just read
 * the entry. The browser calls Succeeded or Failed when the fetch ends, and these move the entry
 * on to Ready or Failed. Nothing waits, so a caller asks again until the answer is true.
 */
#include "host/web/page_files.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace page_files {
namespace {

constexpr double kRetryMilliseconds = 3000;

struct File {
  enum class State { Fetching, Failed, Ready } state = State::Fetching;
  // Milliseconds of the page's clock; read only in the Failed state.
  double failedAt = 0;
};

// By path; for the page's whole life, as the files are.
std::map<std::string, File, std::less<>>& Files() {
  static std::map<std::string, File, std::less<>> files;
  return files;
}

std::uint64_t fetched = 0;

void Write(const std::string& path, const emscripten_fetch_t& fetch) {
  std::error_code ignored;
  // An error here needs no handling of its own: the file then fails to open, and the entry becomes
  // Failed.
  std::filesystem::create_directories(std::filesystem::path{path}.parent_path(), ignored);
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> out{std::fopen(path.c_str(), "wb"),
                                                               std::fclose};
  File& file = Files()[path];
  // A short write counts as a failure, so a cut file is never marked Ready. The retry opens with
  // "wb", which empties the file first.
  if (out && std::fwrite(fetch.data, 1, fetch.numBytes, out.get()) == fetch.numBytes) {
    file.state = File::State::Ready;
    fetched += fetch.numBytes;
  } else {
    file = {File::State::Failed, emscripten_get_now()};
  }
}

void Succeeded(emscripten_fetch_t* fetch) {
  // Takes back the string that Fetch allocated. One of the two callbacks ends the fetch, and it
  // frees the path.
  const std::unique_ptr<std::string> path{static_cast<std::string*>(fetch->userData)};
  if (fetch->status == 200) {
    Write(*path, *fetch);
  } else {
    Files()[*path] = {File::State::Failed, emscripten_get_now()};
  }
  // Closing frees the downloaded data, so it comes after Write.
  emscripten_fetch_close(fetch);
}

void Failed(emscripten_fetch_t* fetch) {
  const std::unique_ptr<std::string> path{static_cast<std::string*>(fetch->userData)};
  Files()[*path] = {File::State::Failed, emscripten_get_now()};
  emscripten_fetch_close(fetch);
}

void Fetch(const std::string& path) {
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::snprintf(attributes.requestMethod, sizeof attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.onsuccess = Succeeded;
  attributes.onerror = Failed;
  attributes.userData = new std::string{path};
  // The files are served beside the page, under the same relative path.
  const std::string url = path.starts_with('/') ? path.substr(1) : path;
  emscripten_fetch(&attributes, url.c_str());
}

}  // namespace

bool Ready(const std::filesystem::path& file) {
  const std::string path = file.string();
  auto found = Files().find(path);
  if (found == Files().end()) {
    std::error_code ignored;
    // A file that is already there needs no fetch and adds nothing to the bytes fetched.
    if (std::filesystem::exists(file, ignored)) {
      Files()[path].state = File::State::Ready;
      return true;
    }
    Files()[path] = {};
    Fetch(path);
    return false;
  }
  File& entry = found->second;
  // After a failure at 10,000 ms, a request at 12,000 answers false and does nothing; one at
  // 13,001 sets the entry back to Fetching and starts again.
  if (entry.state == File::State::Failed &&
      emscripten_get_now() - entry.failedAt > kRetryMilliseconds) {
    entry = {};
    Fetch(path);
  }
  return entry.state == File::State::Ready;
}

std::uint64_t BytesFetched() { return fetched; }

}  // namespace page_files
