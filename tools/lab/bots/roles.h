#pragma once

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/widgets/control.h"

namespace lab {

// What a control is for, as far as a bot needs to know.
enum class Role {
  Spin,
  Quit,
  Door,  // to another scene
  AutoSpin,
  Hurry,
  LowerStake,
  Stake,
  Coins,  // the shop and the video offers
  Menu,   // nothing that a game in progress needs
  Dismiss,
  Typing,
  Other,  // picks, rewards, and whatever the table does not know
  Count
};

Role RoleOf(const Control& control);

struct Offer {
  Ref<Control> control;
  Role role;
  std::string name;  // tells it from other controls, across scene loads too
  double weight = 0;
};

// The interactable controls that no pop-up keeps from the player.
std::vector<Offer> Offers(Game& game);

// Draws among the offers that can be reached, by weight; doing nothing has the weight `idle`.
// Null when that is drawn.
const Offer* Choose(std::vector<Offer>& offers, double idle, RandomSource& random);

}  // namespace lab
