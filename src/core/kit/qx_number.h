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
  QXNumber(IncType type, std::string format, double min, double max, double current) {
    Init(type, std::move(format), min, max, current);
  }
  void Init(IncType type, std::string format, double min, double max, double current);

  void AddUIText(Ref<Text> label);
  // The message that is sent when an approach ends.
  void SetReceiver(Ref<Object> target, std::string function, double parameter);

  void ChangeTo(double target);
  void ChangeDelta(double delta) { ChangeTo(fTarget + delta); }
  // The owner calls this every frame.
  void Update(float frameTime);
  void End();

  void TypeSet(IncType type) { eType = type; }
  void MaxSet(double max) { fMax = max; }
  IncType Type() const { return eType; }
  bool InChange() const { return bInChange; }
  double Current() const { return fCurrent; }
  double Target() const { return fTarget; }
  double Min() const { return fMin; }
  double Max() const { return fMax; }
  float Ratio() const { return static_cast<float>((fCurrent - fMin) / (fMax - fMin)); }
  float TargetRatio() const { return static_cast<float>((fTarget - fMin) / (fMax - fMin)); }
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
  Ref<Object> m_EventTarget;
  std::string m_EventFunction;
  double m_EventParameter = 0;
};

}  // namespace QX
