/*
 * Runs a shown number toward its target frame by frame and writes it to a label. ChangeTo sets the
 * target, Update moves the current value with growing steps, and End settles it and sends the
 * receiver's message. ToString formats the value by type, as an amount, an amount with its
 * maximum, or a time.
 */
#include "core/kit/qx_number.h"

#include <fmt/format.h>

#include "core/number_text.h"

namespace QX {
namespace {

std::string TimeText(long long seconds) {
  // Only the two largest units are shown: 3,725 seconds give "1H 2M", and the 5 seconds are
  // dropped.
  const auto days = seconds / 86'400, hours = seconds / 3'600 % 24, minutes = seconds / 60 % 60;
  if (days > 0) return fmt::format("{}D {}H", days, hours);
  if (hours > 0) return fmt::format("{}H {}M", hours, minutes);
  if (minutes > 0) return fmt::format("{}M {}S", minutes, seconds % 60);
  return fmt::format("{}S", seconds % 60);
}

}  // namespace

void QXNumber::Init(IncType type, std::string format, double min, double max, double current) {
  eType = type;
  strFormat = std::move(format);
  fMin = min;
  fMax = max;
  fTarget = fCurrent = current;
  bInChange = false;
}

void QXNumber::AddUIText(Ref<Text> label) {
  UIText = std::move(label);
  SetText(UIText, ToString());
}

void QXNumber::SetReceiver(Ref<Object> target, std::string function, double parameter) {
  m_EventTarget = std::move(target);
  m_EventFunction = std::move(function);
  m_EventParameter = parameter;
}

void QXNumber::ChangeTo(double target) {
  // A new target during a run leaves age and step alone, so the number keeps its speed instead of
  // starting slowly again.
  if (!bInChange) {
    bInChange = true;
    fAge = 0;
    fInc = 1;
  }
  fTarget = std::clamp(target, fMin, fMax);
}

void QXNumber::Update(float frameTime) {
  if (!bInChange) return;
  fAge += frameTime * 6;
  // At 60 frames a second the age grows by 0.1 a frame, so the first steps are about 2.1 and 3.3.
  fInc += std::exp(fAge);
  // Testing the step before taking it keeps the value from passing the target.
  if (fInc >= std::abs(fTarget - fCurrent)) {
    End();
    return;
  }
  fCurrent += fTarget > fCurrent ? fInc : -fInc;
  SetText(UIText, ToString());
}

void QXNumber::End() {
  bInChange = false;
  fCurrent = fTarget;
  SetText(UIText, ToString());
  // Sent last, so the receiver finds the value settled and can start a new run.
  if (m_EventTarget) m_EventTarget->Send(m_EventFunction, m_EventParameter);
}

std::string QXNumber::ToString() const {
  // Skips the "n", so "n2" gives 2 decimals; an empty format would make substr throw.
  const int decimals = ParseInt(std::string_view{strFormat}.substr(1)).value_or(0);
  switch (eType) {
    case IncType::VALUE:
      return AmountText(fCurrent, decimals);
    case IncType::VALUEwithMAX:
      return AmountText(fCurrent, decimals) + " / " + AmountText(fMax, decimals);
    case IncType::TIME:
      return TimeText(static_cast<long long>(fCurrent));
    case IncType::NONE:
      break;
  }
  return "";
}

}  // namespace QX
