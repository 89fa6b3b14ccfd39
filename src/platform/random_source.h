#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform from `low` up to but not including `high`; `low` when that range is empty.
  virtual int Range(int low, int high) = 0;
  // Uniform from 0 up to 1.
  virtual float Value() = 0;
  // A seed for a general-purpose generator of the caller's own.
  virtual std::uint64_t NewSeed() = 0;

  // Uniform from `low` to `high`, both included.
  int Between(int low, int high) { return Range(low, high + 1); }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Between(0, last)]);
    }
  }
};

// Gives the same numbers for the same seed with every compiler and standard library.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  int Range(int low, int high) override;
  float Value() override;
  std::uint64_t NewSeed() override { return Next(); }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};
