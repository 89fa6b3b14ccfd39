#include "shell/lobby/vip_display.h"

#include <fmt/format.h>

#include "core/ad_context.h"
#include "engine/game.h"

void VipDisplay::FillSummary() {
  NoteAdContext(store(), AdContext::VipDisplay);
  const int points = store().Get(keys::kVipPoints);
  const std::size_t tier = VipTierIndex(points);
  SetText(VipTxtNow, kVipTiers[tier].name);
  if (tier + 1 < kVipTiers.size()) SetText(VipTxtNext, kVipTiers[tier + 1].name);
  const std::string progress = fmt::format("{}/{}", points, VipPanelLimit(points));
  SetText(VipTxtBar, progress);
  SetText(VipTxtBarTwo, progress);
  for (const auto& bar : {VipProgressBar, VipProgressBarTwo}) {
    if (!bar) continue;
    bar->size.x = static_cast<float>(VipBarPercent(points));
    bar->position.x = bar->size.x / 2;
  }
}

void VipDisplay::OpenPage(bool second) {
  FillSummary();
  SetShown(std::array{VipImgONe, VipImgOneActive}, !second);
  SetShown(std::array{VipImgTwo, VipImgTwoActive}, second);
  const std::size_t tier = VipTierIndex(store().Get(keys::kVipPoints));
  const std::size_t top = kVipTiers.size() - 1, first = second ? kFirstOnPageTwo : 0;
  for (std::size_t i = 0; i <= top; ++i) {
    SetShown(CrntTireImg[i], i == tier);
    SetShown(NextTireImg[i], i == std::min(tier + 1, top));
  }
  const bool marked = tier >= first && tier < first + kColumns && tier != top;
  SetShown(currntTireShadow, marked);
  if (marked) currntTireShadow->position = {ColumnX(tier - first), -65};
  Show(VipClassPanelOpen);
}
