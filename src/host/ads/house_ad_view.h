#pragma once

#include <functional>

#include "engine/scene/operation.h"

class Text;

// The page of one house ad: a machine's backdrop, logo and symbols in motion, the mark "Ad", and a
// countdown in the corner that turns into the close button. It draws over everything and takes
// every touch while it is there.
class HouseAdView : public Component {
 public:
  // How long the page plays before it can be closed, in seconds of play.
  static constexpr float kInterstitialSeconds = 5;
  static constexpr float kVideoSeconds = 8;

  struct Hooks {
    std::function<void(bool watched)> closed;  // `watched`: it played to its end
    std::function<void()> visited;             // the player opened the game's store page
  };

  // Over everything in `game`; the view destroys its object as it closes.
  // `music`: it plays the machine's tune while it shows.
  static Ref<HouseAdView> Open(Game& game, int machine, bool video, bool music, Hooks hooks);

  // Button operations.
  void Close();
  void Visit();

  float left() const { return left_; }
  bool closable() const { return left_ <= 0; }

 protected:
  void OnFrame() override;

 private:
  void Build(int machine, bool video);
  void AddVisitButton(Object& root);
  void AddProgress(Object& root);
  void AddCorner(Object& root);
  void Play(int machine);

  Hooks hooks_;
  float length_ = 0, left_ = 0;  // seconds
  Ref<Object> progress_;         // its scale.x runs from 0 to 1 over the length
  Ref<Text> countdown_;
  Ref<Text> prompt_;  // a video's line about its reward
  Ref<Object> ring_, closeButton_;
  bool closed_ = false;
};
