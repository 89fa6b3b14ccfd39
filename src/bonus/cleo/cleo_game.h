#pragma once

#include "bonus/cleo/chip_bonus.h"
#include "bonus/cleo/cleo_scene_objects.h"
#include "bonus/cleo/jackpot_ticker.h"
#include "bonus/cleo/reveal_bonus.h"

namespace QX {

// The jackpots of a machine scene and the two bonus games that pay them: the chip bonus, which
// the bonus symbols open, and the reveal bonus. It is the front that the scene binds to; each
// feature owns its state.
class CleoGame : public Component, public CleoSceneObjects {
 public:
  JackpotTicker ticker{*this};
  ChipBonus chips{*this};
  RevealBonus reveal{*this};

  // The choice panel's three buttons.
  void ClassyBonusGameButtonFuncOne() { chips.Choose(chips::Variant::Collect); }
  void ClassyBonusGameButtonFuncTwo() { chips.Choose(chips::Variant::Lockin); }
  void ClassyBonusGameButtonFuncTree() { chips.Choose(chips::Variant::Jewel); }
  void ClassyBonusGameOneBeneCoinsRunFirstCall() {
    chips.ClassyBonusGameOneBeneCoinsRunFirstCall();
  }
  void CompleteCLoseBonusFunc() { chips.CompleteCLoseBonusFunc(); }
  void CloseJackPotPanel() { chips.CloseJackPotPanel(); }

  // The reveal bonus: offered, begun, played at each spin the player presses, and closed.
  void OfferRevealBonus() { reveal.Offer(); }
  void COntinueToCleoGameFUnc() { reveal.COntinueToCleoGameFUnc(); }
  void CleoGameMainFunc() { reveal.CleoGameMainFunc(); }
  void ResultPageCLosePublicFunc() { reveal.ResultPageCLosePublicFunc(); }

  void JackpotFuncReloader() { ticker.JackpotFuncReloader(); }

  bool Busy() const override { return chips.running() || reveal.Busy(); }

 protected:
  void OnStart() override;
  void OnFrame() override { reveal.FollowOffer(); }
};

}  // namespace QX
