#pragma once

#include "core/vip_tiers.h"
#include "engine/widgets/text.h"

// The tier summary and the two-page class panel.
class VipDisplay : public Feature {
 public:
  using Feature::Feature;

  // Page one shows the first six tiers and page two the last six.
  static constexpr std::size_t kColumns = 6, kFirstOnPageTwo = 2;
  static constexpr float ColumnX(std::size_t column) {
    return -275 + 125 * static_cast<float>(column);
  }

  Ref<Text> VipTxtNow, VipTxtNext, VipTxtBar, VipTxtBarTwo;
  Ref<Object> VipProgressBar, VipProgressBarTwo;  // as wide as the percentage
  Ref<Object> VipClassPanelOpen, VipInterodaction, currntTireShadow;
  Ref<Object> VipImgONe, VipImgTwo, VipImgOneActive, VipImgTwoActive;
  std::array<Ref<Object>, kVipTiers.size()> CrntTireImg, NextTireImg;

  void FillSummary();
  void OpenPage(bool second);
};
