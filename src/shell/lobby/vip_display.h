#pragma once

#include "core/vip_tiers.h"
#include "engine/widgets/text.h"

// The tier summary and the two-page class panel.
class VipDisplay : public Feature {
 public:
  using Feature::Feature;

  // Page one shows the first six tiers and page two the last six.
  static constexpr std::size_t kColumns = 6, kFirstOnPageTwo = 2;
  static constexpr float kNoMark = 1e9f;
  // By page and tier, where the mark of the player's tier stands: kNoMark where it is hidden.
  static constexpr std::array<std::array<float, kVipTiers.size()>, 2> kMarkX{{
      {-275, -151, -25.7f, 96.7f, 221.9f, 349.2f, kNoMark, kNoMark},
      {kNoMark, kNoMark, -275, -163.7f, -37.7f, 93.5f, 227.4f, kNoMark},
  }};
  static constexpr float kLastColumnX = 355;  // page two's column of the top tier, never marked
  // Where the column of `tier` stands on its page.
  static constexpr float ColumnX(bool second, std::size_t tier) {
    const float x = kMarkX[second ? 1 : 0][tier];
    return x == kNoMark ? kLastColumnX : x;
  }

  Ref<Text> VipTxtNow, VipTxtNext, VipTxtBar, VipTxtBarTwo;
  Ref<Object> VipProgressBar, VipProgressBarTwo;  // as wide as the percentage
  Ref<Object> VipClassPanelOpen, VipInterodaction, currntTireShadow;
  Ref<Object> VipImgONe, VipImgTwo, VipImgOneActive, VipImgTwoActive;
  std::array<Ref<Object>, kVipTiers.size()> CrntTireImg, NextTireImg;

  void FillSummary();
  void OpenPage(bool second);

 private:
  // The bars, and the points against the tier's limit in each of `texts`.
  void ShowProgress(int points, std::initializer_list<Ref<Text>> texts);
};
