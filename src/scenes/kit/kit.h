#pragma once

// The widget kit. Its pictures are in assets/art/ui.svg.
#include "scenes/kit/basics.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hud.h"
#include "scenes/kit/panels.h"
