/*
 * Builds the two lobby dialogs that show the player's VIP standing: the table of classes with its
 * short introduction, and the notice for a balance too low for a machine. The code here makes the
 * badges, bars and labels and stores them in the hub's VipDisplay, leaving the player's own
 * figures blank. The two dialogs fill separate fields of it, so each has its own progress bar and
 * bar label.
 */
#include <fmt/format.h>

#include "core/number_text.h"
#include "scenes/shell/lobby.h"

namespace scenes {
namespace {

using namespace ui;

// The columns stand where the marks of the tiers stand, the nearest two 111 apart: a figure this
// wide, such as "110,000" shrunk to fit, keeps a clear gap to its neighbours.
constexpr float kPerkWidth = 88;

// Returns the fill, which is 100 wide when full.
Ref<Object> PointsBar(Parent parent, Vec2 at, Ref<Text>& label) {
  // The span starts at -210 and stretches its content 4.2 times, so the fill's width can be set as
  // a plain percentage: 100 covers 420 of the track's 440 and leaves 10 at either end, and 50
  // covers 210. The fill starts at width 0. The label hangs from the track, outside the span, and
  // so is not stretched.
  const auto track = Plate(parent, "Points", {.at = at, .size = {440, 64}, .radius = 16});
  const Ref<Object> span = Group(track, "Span", {-210, 0});
  span->scale.x = 4.2f;
  const auto fill = Fill(span, kGreen, {0, 0}, {0, 44});
  label = Label(track, "", {.box = {400, 0}, .style = Heading(38)});
  return fill;
}

// Builds one hidden page of the class table, a column for each tier from firstTier on. The tiers
// are indexed without a check, so firstTier + kColumns must not go past the end of kVipTiers.
Ref<Object> Page(Parent table, std::size_t firstTier) {
  Ref<Object> page = HiddenGroup(table, "Page");
  for (std::size_t column = 0; column < VipDisplay::kColumns; ++column) {
    const VipTier& tier = kVipTiers[firstTier + column];
    // The first argument says whether the column is on page two, which is told from firstTier
    // being above 0.
    const float x = VipDisplay::ColumnX(firstTier > 0, firstTier + column);
    Picture(page, TierBadge(firstTier + column), {.at = {x, 110}, .size = 112});
    Label(page, tier.name, {.at = {x, 30}, .box = {112, 0}, .style = Heading(26)});
    // y drops by 100 before each use, so the perks stand at -55, -155 and -255. ClassTable steps
    // its row captions the same way from the same 45; change one and the other must follow, as
    // must the order of the perks.
    float y = 45;
    for (const std::string& perk :
         {fmt::format("+{}%", tier.hourlyExtra), fmt::format("+{}%", tier.dailyExtra),
          AmountText(tier.timeBonus)}) {
      Label(page, perk, {.at = {x, y -= 100}, .box = {kPerkWidth, 0}, .style = Gold(34)});
    }
  }
  return page;
}

void ClassTable(const Ref<MenuButtons>& hub, Parent body) {
  VipDisplay& vip = hub->vip;
  const Ref<Object> table = Group(body, "Table", {45, 30});
  Plate(table, "Well", {.at = {-45, -65}, .size = {950, 520}});
  // Made after the well and before the pages, so that the violet column lies over the one and
  // behind the badges and figures of the others.
  vip.currntTireShadow =
      Plate(table, "Yours", {.size = {122, 490}, .color = kViolet, .radius = 20, .rim = 3});
  float y = 45;
  for (const char* perk : {"Hourly\nbonus", "Daily\nreward", "Time\nbonus"}) {
    Label(table, perk, {.at = {-425, y -= 100}, .box = {160, 0}, .style = Caption()});
  }
  vip.VipImgONe = Page(table, 0);
  vip.VipImgTwo = Page(table, VipDisplay::kFirstOnPageTwo);
  // Each halo has the place and size of a page button and is made before it, so it sits behind the
  // button as a mark of the page in view.
  vip.VipImgOneActive = Halo(body, {-330, -410}, {150, 120});
  vip.VipImgTwoActive = Halo(body, {330, -410}, {150, 120});
  PushButton(body, "PageOne", {{-330, -410}, {150, 120}, "", "ui/left", kBlue})
      ->OnPress(OPERATION(hub, VipImageChangeButnOne));
  PushButton(body, "PageTwo", {{330, -410}, {150, 120}, "", "ui/right", kBlue})
      ->OnPress(OPERATION(hub, VipImageChangeButnTwo));
}

void ClassPanel(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  VipDisplay& vip = hub->vip;
  const DialogParts panel =
      Dialog(lobby.root, "Vip", {.size = {1020, 1040}, .title = "VIP CLASSES"});
  vip.VipClassPanelOpen = panel.root;
  // All the badges of a side are stacked on one spot, the current class left of the bar and the
  // next one right of it. On the left the badge of tier 0 is the one not hidden at the start.
  for (std::size_t tier = 0; tier < kVipTiers.size(); ++tier) {
    vip.CrntTireImg[tier] = Picture(panel.body, TierBadge(tier), {.at = {-320, 335}});
    if (tier > 0) Hide(vip.CrntTireImg[tier]);
    vip.NextTireImg[tier] = Picture(panel.body, TierBadge(tier), {.at = {320, 335}});
  }
  vip.VipProgressBar = PointsBar(panel.body, {0, 335}, vip.VipTxtBar);
  ClassTable(hub, panel.body);
  PushButton(panel.body, "About", {{0, -410}, {400, 120}, "WHAT IS VIP?", "", kViolet})
      ->OnPress(OPERATION(hub, VipIntroPaneOpenAction));
  CloseWith(panel, OPERATION(hub, VIPcloseButtonAction));

  const DialogParts intro =
      Dialog(panel.root, "Intro", {.size = {880, 520}, .title = "VIP", .icon = "ui/crown"});
  vip.VipInterodaction = intro.root;
  // The number of classes is written out in this text, while the loop above takes it from
  // kVipTiers, so the two have to be changed together.
  Label(intro.body,
        "Your VIP points place you in one of eight classes. The higher your class, the more every "
        "free bonus pays. A level-up in a line machine brings your points to 20.",
        {.at = {0, -30}, .box = {740, 340}, .style = Body(46)});
  CloseWith(intro, OPERATION(hub, VipIntroPaneCloseAction));
}

void LowCredit(const LobbyScene& lobby) {
  const Ref<MenuButtons>& hub = lobby.hub;
  VipDisplay& vip = hub->vip;
  const DialogParts low =
      Dialog(lobby.root, "LowCredit",
             {.size = {940, 760}, .title = "NOT ENOUGH COINS", .icon = "ui/locked"});
  hub->entry.CreditLowpAnel = low.root;
  Label(low.body, "This machine opens at a higher balance. Collect some free coins first!",
        {.at = {0, 170}, .box = {780, 180}, .style = Body(46)});
  Label(low.body, "YOUR VIP CLASS", {.at = {0, 10}, .style = Caption()});
  // The names at either side of the bar stay empty here, as does the bar's label; they repeat the
  // layout of the class panel with text in place of badges.
  vip.VipTxtNow = Label(low.body, "", {.at = {-330, -60}, .box = {190, 0}, .style = Gold(42)});
  vip.VipTxtNext = Label(low.body, "", {.at = {330, -60}, .box = {190, 0}, .style = Gold(42)});
  vip.VipProgressBarTwo = PointsBar(low.body, {0, -60}, vip.VipTxtBarTwo);
  // The operations are listed with the closing first, so that this notice is out of the way when
  // the coins panel opens.
  PushButton(low.body, "Coins", {.at = {0, -250}, .label = "FREE COINS"})
      ->OnPress(OPERATION(hub, CloseCreditPanel), OPERATION(hub, OpenCoinsPanel));
  CloseWith(low, OPERATION(hub, CloseCreditPanel));
  EXPOSE(hub, VipClassPanelOpenFAKE);
}

}  // namespace

void BuildVipPanels(const LobbyScene& lobby) {
  ClassPanel(lobby);
  LowCredit(lobby);
}

}  // namespace scenes
