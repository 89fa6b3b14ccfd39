#pragma once

#include <string>

#include "engine/widgets/text.h"

namespace QX {

enum class IncType { NONE = -1, VALUE, VALUEwithMAX, TIME };

// A number whose shown value runs toward its target with ever longer steps.
class QXNumber {
 public:
  QXNumber() = default;
  // `format` is "n" and the number of decimals.
  QXNumber(IncType type, std::string format, double min, double max, double current);

  void AddUIText(Ref<Text> label);
  void ChangeTo(double target);
  // The owner calls this every frame.
  void Update(float frameTime);
  void End();

  std::string ToString() const;

 private:
  IncType eType = IncType::VALUE;
  std::string strFormat = "n0";
  double fMin = 0, fMax = 0;
  double fTarget = 0, fCurrent = 0;
  bool bInChange = false;
  float fAge = 0;
  float fInc = 1;
  Ref<Text> UIText;
};

}  // namespace QX
