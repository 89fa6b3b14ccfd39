/*
 * Simple in-memory versions of the platform's services for tests. Some record what they are asked,
 * such as log lines, clips and requests; others answer with fixed or scripted values. What a test
 * needs to read or set is in public members.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/audio_output.h"
#include "platform/engine_log.h"
#include "platform/fonts.h"
#include "platform/http_client.h"
#include "platform/random_source.h"

// Answers Range from `script` while that lasts.
class ScriptedRandom : public SeededRandom {
 public:
  // The fixed seed makes the unscripted numbers the same in every run.
  ScriptedRandom() : SeededRandom(1) {}
  int Range(int low, int high) override {
    // Scripted values are returned as they stand, without regard to low and high, so the test must
    // keep them in range. With a script of just 5, the first Range(0, 3) gives 5 and the next one
    // draws from the seeded numbers.
    if (script.empty()) return SeededRandom::Range(low, high);
    const int next = script.front();
    script.pop_front();
    return next;
  }

  std::deque<int> script;
};

class RecordedLog : public EngineLog {
 public:
  void Write(Level, std::string_view line) override { lines.emplace_back(line); }
  bool Has(std::string_view part) const {
    return std::ranges::any_of(lines, [&](auto& line) { return line.find(part) != line.npos; });
  }

  std::vector<std::string> lines;
};

// Has every clip; a voice plays until it is stopped.
class RecordedAudio : public AudioOutput {
 public:
  bool HasClip(std::string_view) const override { return true; }
  Voice Play(std::string_view clip, float, bool) override {
    played.emplace_back(clip);
    // Voices count up from 1 and are not reused, so stopping an old voice cannot end a newer one.
    playing[++last_] = clip;
    return last_;
  }
  void Stop(Voice voice) override { playing.erase(voice); }
  bool IsPlaying(Voice voice) const override { return playing.contains(voice); }
  void SetVolume(Voice, float) override {}
  void SetLoop(Voice, bool) override {}
  void SetHeld(bool isHeld) override { held = isHeld; }
  void SetListenerVolume(float volume) override { listener_ = volume; }
  float ListenerVolume() const override { return listener_; }

  std::vector<std::string> played;
  std::map<Voice, std::string> playing;
  bool held = false;

 private:
  Voice last_ = 0;
  float listener_ = 1;
};

// Keeps every request open until the test answers it.
class ManualHttp : public HttpClient {
 public:
  struct Request {
    std::string url, body, token;
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
  };

  std::shared_ptr<const HttpReply> Get(const std::string& url) override {
    return PostJson(url, "", "");
  }
  std::shared_ptr<const HttpReply> PostJson(const std::string& url, const std::string& body,
                                            const std::string& token) override {
    // The caller and the stored request share one reply, so a later Answer or Fail shows up in the
    // pointer the caller already holds, even after the list has grown.
    return requests.emplace_back(Request{url, body, token}).reply;
  }
  // These end the open requests whose address holds `part`.
  void Answer(std::string_view part, const std::string& text) { End(part, {true, 200, text}); }
  void Fail(std::string_view part) { End(part, {true, 0, "", "no answer"}); }

  std::vector<Request> requests;

 private:
  void End(std::string_view part, const HttpReply& reply) {
    for (const Request& request : requests) {
      // A finished reply is left alone, so answering the same address again reaches just the
      // requests made since. An empty part matches every open request.
      if (!request.reply->done && request.url.find(part) != part.npos) *request.reply = reply;
    }
  }
};

// Has every picture, each on a page of its own.
class AnyPictures : public Pictures {
 public:
  const Sprite* Find(std::string_view path) override {
    const Sprite sprite{std::string{path}, static_cast<int>(sprites_.size()), {100, 100}};
    // The page number is the count of sprites so far: 0 for the first path, 1 for the second.
    // Asking again for a path finds the existing entry and keeps its page, and entries of a map do
    // not move, so earlier pointers stay good.
    return &sprites_.try_emplace(sprite.path, sprite).first->second;
  }
  bool Prepare(TextureId) override { return ready; }
  void KeepOnly(std::span<const TextureId>) override {}

  // While this is false, Prepare reports every page as not ready.
  bool ready = true;

 private:
  std::map<std::string, Sprite> sprites_;
};

// Every character is half an em wide.
class BlockFonts : public Fonts {
 public:
  float Advance(Font, char32_t) override { return 0.5f; }
  float CapHeight(Font) override { return 0.7f; }
  Glyph Raster(Font, char32_t, float, float, float) override { return {0, {{0, 0}, {0.5f, 0.7f}}}; }
};
