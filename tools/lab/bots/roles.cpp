/*
 * Turns the controls on the stage into offers that a bot can weigh and draw from. Each control's
 * role comes from the names of its operations, matched against a fixed table of patterns. New
 * offers weigh nothing, so the caller must set weights between collecting them and drawing one.
 * The draw changes those weights, which makes a list good for one choice only.
 */
#include "lab/bots/roles.h"

#include <fnmatch.h>

#include "engine/draw/stage.h"
#include "engine/widgets/text_entry.h"
#include "lab/sight.h"

namespace lab {
namespace {

struct Casting {
  Role role;
  std::vector<const char*> patterns;  // of "Class.Operation", in either case
};

// The first row that matches decides. A door to another scene must be listed here; other new
// controls are played with whether or not they are.
const std::vector<Casting> kCastings{
    {Role::Spin, {"SceneSlotGame.OnButtonSpin", "*Zevor.Spin*"}},
    {Role::Quit, {"*.ExitFunc", "*.Quit*"}},
    {Role::Door,
     {"*.Load", "*.ChangeScene*", "*.BacktoMenuButton", "*.OnButtonMenu", "*Zevor.Lobby",
      "*.GoToSceneFunc", "*.GuestLoginFun", "*.GotoMainMenu", "*.getbacktoGAmefunc",
      "*.GoToGameMchn*", "*.GoToKitIntro", "*.ToGame*", "*.VIPOpen", "*.OnButtonSelected",
      "*.OnButtonHome", "*.NextScene", "*.OpenMachine", "*.SeeLeaderboard",
      "LeaderboardMenu*.Back"}},
    {Role::AutoSpin, {"*.AutoSpinToggled"}},
    {Role::Hurry, {"*.StopReelsFastFunc", "*.StopSpinButtonHideFunc"}},
    {Role::LowerStake, {"*.OnButtonBetMInse", "*.DecreaseBet"}},
    {Role::Stake,
     {"*.OnButtonBet", "*.OnButtonLines*", "*.OnButtonMaxLine", "*.IncreaseBet", "*creaseLines",
      "*.MaxBet"}},
    {Role::Coins,
     {"*.OnButtonShop", "*.OnButtonBuy", "*.WatchRewardAd*", "*.OPenFuncVideoAdsSerisFunc"}},
    {Role::Menu,
     {"*.OnButtonOption", "*.OnButtonPayTable", "*.PayTable", "*.RewarsPanelOpen", "*.MusicToggled",
      "*.SoundToggled", "*.SoundsO*Func", "*.VipClassPanelOpenFAKE", "*.OpenPaytableFunc",
      "*.MaximizeLeaderbaordFunc", "*.OPenStaticPanelFunc", "*.PowerDescriptionPackFuncOpen"}},
    {Role::Dismiss,
     {"*.*Close*", "*.Hide", "*.*Cancel*", "*.OnButtonOk", "*.RewardsPanelOff", "*.Dismiss",
      "*.OnButtonContinue", "*.OnButtonBackToGame"}},
};

// The star also spans dots, and case is ignored: "Shop.onbuttonbuy" matches "*.OnButtonBuy" and
// gives Coins.
Role LookUp(const std::string& operation) {
  for (const Casting& casting : kCastings) {
    for (const char* pattern : casting.patterns) {
      if (fnmatch(pattern, operation.c_str(), FNM_CASEFOLD) == 0) return casting.role;
    }
  }
  return Role::Other;
}

// Of several operations, the one whose role comes first in Role.
Role RoleOf(const std::vector<OperationName>& operations) {
  // Bots ask again at every look, and the table never changes, so each name runs through the
  // patterns once per process.
  static std::unordered_map<std::string, Role> known;
  Role role = Role::Other;
  for (const OperationName& operation : operations) {
    const auto [entry, isNew] = known.try_emplace(operation.text);
    // A new entry starts as the zero role, Spin, and must be filled before it is compared.
    if (isNew) entry->second = LookUp(operation.text);
    // An operation for Hide and one for Load on the same control give Door, which precedes Dismiss
    // in the enum.
    role = std::min(role, entry->second);
  }
  return role;
}

}  // namespace

Role RoleOf(const Control& control) { return RoleOf(control.Operations()); }

std::vector<Offer> Offers(Game& game) {
  std::vector<Offer> offers;
  for (const Ref<Control>& control : game.stage().Controls()) {
    if (!control->interactable) continue;
    // A text entry that also has operations yields two offers, one to type and one to press.
    if (dynamic_cast<TextEntry*>(control.get())) offers.push_back({control, Role::Typing});
    const std::vector<OperationName> operations = control->Operations();
    if (operations.empty()) continue;
    std::string name = control->object().name;
    // The argument keeps apart two doors that share an object name and an operation.
    for (const OperationName& operation : operations) name += operation.text + operation.argument;
    offers.push_back({control, RoleOf(operations), std::move(name)});
  }
  return offers;
}

// Hit-testing is dear, so only what is drawn is tested.
const Offer* Choose(std::vector<Offer>& offers, double idle, RandomSource& random) {
  for (;;) {
    double total = idle;
    for (const Offer& offer : offers) total += offer.weight;
    // With idle 100 and weights 400 and 30, a value of 0.8 gives 424: less 400 leaves 24, less 30
    // falls below 0, so the second is drawn. At 0.9, 47 remains and nothing is.
    double point = total * random.Value();
    const auto drawn =
        std::ranges::find_if(offers, [&](const Offer& o) { return (point -= o.weight) < 0; });
    if (drawn == offers.end()) return nullptr;
    // The result points into the caller's vector and lasts only as long as that stays unchanged.
    if (IsReachable(*drawn->control)) return &*drawn;
    // The rest keep their relative odds, and each redraw has one candidate fewer, so the loop
    // ends.
    drawn->weight = 0;
  }
}

}  // namespace lab
