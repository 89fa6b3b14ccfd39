#pragma once

#include "lab/script/arguments.h"
#include "lab/script/script.h"

// The commands that are more than a call of Player.
namespace lab::commands {

void Press(Script& script, Arguments& arguments);
void Hold(Script& script, Arguments& arguments);
void Call(Script& script, Arguments& arguments);
void SetShown(Script& script, Arguments& arguments, bool shown);

void Set(Script& script, Arguments& arguments);
void Get(Script& script, Arguments& arguments);
void Expect(Script& script, Arguments& arguments);

}  // namespace lab::commands
