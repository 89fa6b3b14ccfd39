/*
 * Joins the stage's queue when shown and leaves it when hidden.
 */
#include "engine/widgets/popup.h"

#include "engine/draw/stage.h"
#include "engine/game.h"

void Popup::OnShow() { game().stage().Enqueue(*this); }

void Popup::OnHide() { game().stage().Withdraw(*this); }
