/*
 * Shows the player's VIP tier, the next tier and the progress towards it, all worked out anew from
 * the stored points on each call. One entry point refreshes the summary, the other opens a page of
 * the panel, and both end in the same progress display.
 */
#include "shell/lobby/vip_display.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "engine/game.h"

void VipDisplay::FillSummary() {
  NoteAdContext(store(), AdContext::VipDisplay);
  const int points = store().Get(keys::kVipPoints);
  const std::size_t tier = VipTierIndex(points), top = kVipTiers.size() - 1;
  SetText(VipTxtNow, kVipTiers[tier].name);
  // At the top tier there is no next name, and the text is left as it was.
  if (tier < top) SetText(VipTxtNext, kVipTiers[tier + 1].name);
  if (tier == top || (tier < kFirstOnPageTwo && IsShown(VipImgTwo))) Hide(currntTireShadow);
  ShowProgress(points, {VipTxtBarTwo});
}

void VipDisplay::ShowProgress(int points, std::initializer_list<Ref<Text>> texts) {
  const std::string progress = fmt::format("{}/{}", points, VipPanelLimit(points));
  for (const Ref<Text>& text : texts) SetText(text, progress);
  for (const auto& bar : {VipProgressBar, VipProgressBarTwo}) {
    if (!bar) continue;
    bar->size.x = static_cast<float>(VipBarPercent(points));
    // Half the width as position holds the left edge of a centred bar at 0: 40 percent gives width
    // 40 and x 20.
    bar->position.x = bar->size.x / 2;
  }
}

void VipDisplay::OpenPage(bool second) {
  NoteAdContext(store(), AdContext::VipDisplay);
  SetShown(std::array{VipImgONe, VipImgOneActive}, !second);
  SetShown(std::array{VipImgTwo, VipImgTwoActive}, second);
  const int points = store().Get(keys::kVipPoints);
  const std::size_t tier = VipTierIndex(points);
  const std::size_t top = kVipTiers.size() - 1;
  for (std::size_t i = 0; i <= top; ++i) {
    if (tier > 0) SetShown(CrntTireImg[i], i == tier);  // the first tier's picture is the default
    // Capped, so at the top tier the next picture is that tier's own.
    SetShown(NextTireImg[i], i == std::min(tier + 1, top));
  }
  // Chosen by page and tier; kNoMark means the mark is hidden on this page.
  const float x = kMarkX[second ? 1 : 0][tier];
  SetShown(currntTireShadow, x != kNoMark);
  if (x != kNoMark && currntTireShadow) currntTireShadow->position = {x, -65};
  Show(VipClassPanelOpen);
  ShowProgress(points, {VipTxtBar, VipTxtBarTwo});
}
