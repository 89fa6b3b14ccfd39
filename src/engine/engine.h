#pragma once

// What a component's source file needs of the engine, in one include.
#include "engine/animation/animator.h"
#include "engine/game.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
