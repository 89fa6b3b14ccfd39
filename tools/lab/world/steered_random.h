#pragma once

#include <deque>
#include <map>
#include <utility>

#include "platform/random_source.h"

namespace lab {

// Seeded numbers, some of which a script may dictate. A draw is picked out by its range, so a
// script still works after someone adds an unrelated draw.
class SteeredRandom : public SeededRandom {
 public:
  using SeededRandom::SeededRandom;

  // Queues the answer to a coming draw from `low` to `high`, both included.
  void Rig(int low, int high, int answer) { rigged_[{low, high}].push_back(answer); }

  // Queues the answer to a coming draw from 0 up to 1.
  void RigValue(float answer) { values_.push_back(answer); }

  float Value() override {
    if (values_.empty()) return SeededRandom::Value();
    const float answer = values_.front();
    values_.pop_front();
    return answer;
  }

  int Range(int low, int high) override {
    const auto answers = rigged_.find({low, high - 1});
    if (answers == rigged_.end() || answers->second.empty()) return SeededRandom::Range(low, high);
    const int answer = answers->second.front();
    answers->second.pop_front();
    return answer;
  }

 private:
  std::map<std::pair<int, int>, std::deque<int>> rigged_;
  std::deque<float> values_;
};

}  // namespace lab
