#pragma once

#include <array>
#include <cstddef>

namespace QX {

// What follows a spin, in this order. The engine shows Line itself and never raises BigWin.
enum class SplashType { None = -1, FiveInRow, BigWin, Line, FreeSpin, FreeSpinEnd, Max };

// The splashes of one spin's result, taken in the order of SplashType: one that is due is shown
// until its end is told, the others are passed over, one a frame.
class SplashSequence {
 public:
  using Due = std::array<bool, static_cast<std::size_t>(SplashType::Max)>;
  static bool& DueOf(Due& due, SplashType type) { return due.at(static_cast<std::size_t>(type)); }

  // Forgets the last result's, whether shown or not.
  void Clear();
  void Begin(const Due& due);
  // The kind to show from now on, or None when this step passed one over, or Max once all are
  // done. `anyShown`: someone shows the splashes; else each is passed over.
  SplashType Step(bool anyShown);
  // Lets the next one come, if `type` is the one shown.
  void End(SplashType type);

  SplashType Shown() const { return InSplashShow ? SplashActive : SplashType::None; }
  bool Showing() const { return InSplashShow; }

 private:
  bool IsDue(SplashType type) { return DueOf(SplashCount, type); }

  Due SplashCount{};
  SplashType SplashActive = SplashType::None;
  bool InSplashShow = false;
};

}  // namespace QX
