/*
 * Turns the names of operations and objects into touches, direct calls and visibility changes.
 * Press and Hold share one path: they wait until a control bound to the operation takes the touch,
 * and on failure explain what was in its way. Call and SetShown use no finger; they search the
 * scenes' components or objects and act immediately or throw.
 */
#include "engine/draw/stage.h"
#include "lab/failure.h"
#include "lab/script/commands.h"
#include "lab/sight.h"

namespace lab::commands {
namespace {

// `wanted` without an argument matches whatever argument was bound.
bool IsBoundTo(const Control& control, const OperationName& wanted) {
  return std::ranges::any_of(control.Operations(), [&](const OperationName& name) {
    return name.text == wanted.text &&
           (wanted.argument.empty() || name.argument == wanted.argument);
  });
}

std::string WhyUnreachable(Game& game, const OperationName& wanted) {
  // Live controls come first in this list, so a hidden twin is blamed only if no live control is
  // bound to the operation.
  for (const Ref<Control>& control : AllComponents<Control>(game)) {
    if (IsBoundTo(*control, wanted)) return Obstacle(*control);
  }
  return "no control of the scene \"" + game.scenes().current() + "\" is bound to it";
}

void PressWhenReachable(Script& script, const OperationName& wanted, double seconds) {
  // This condition acts: it presses while it tests. any_of stops at the first control that
  // accepts, so one success means one press, and the controls are fetched anew at each try.
  const auto pressed = [&] {
    return std::ranges::any_of(script.game().stage().Controls(), [&](const Ref<Control>& control) {
      return IsBoundTo(*control, wanted) && script.player.Press(control, seconds);
    });
  };
  if (!script.player.WaitUntil(pressed, Script::kPatience)) {
    throw Failure(WhyUnreachable(script.game(), wanted));
  }
}

}  // namespace

void Press(Script& script, Arguments& arguments) {
  OperationName wanted{arguments.Word()};
  if (!arguments.Empty()) wanted.argument = arguments.Word();
  PressWhenReachable(script, wanted, 0);
}

void Hold(Script& script, Arguments& arguments) {
  OperationName wanted{arguments.Word()};
  // The last word is the duration, so an argument is present only when two words are left: `2`
  // holds for 2 seconds, `5 2` binds argument 5 and holds for 2.
  if (arguments.Count() > 1) wanted.argument = arguments.Word();
  PressWhenReachable(script, wanted, arguments.Amount());
}

void Call(Script& script, Arguments& arguments) {
  const std::string operation = arguments.Word();
  const double value = arguments.Empty() ? 0 : arguments.Number();
  const std::size_t dot = operation.find('.');
  if (dot == std::string::npos) throw Failure("an operation is written Class.Operation");
  const std::string className = operation.substr(0, dot);
  bool found = false;
  for (const Ref<Component>& component : AllComponents<Component>(script.game())) {
    if (component->ClassName() != className) continue;
    // The first component that accepts ends the search. One that declines is remembered, to tell a
    // wrong operation from a missing class.
    if (component->Receive(operation.substr(dot + 1), value)) return;
    found = true;
  }
  throw Failure(found ? "the operation is neither bound nor exposed"
                      : "the scene \"" + script.world().scene() + "\" has no " + className);
}

void SetShown(Script& script, Arguments& arguments, bool shown) {
  // The slash on both sides makes names match whole: "Menu/Play" fits "7/Menu/Play" but not
  // "7/MainMenu/Play". Among several matches the one nearest the root is taken.
  const std::string ending = "/" + arguments.Text();
  for (Object* object : AllObjects(script.game())) {
    if (("/" + object->Path()).ends_with(ending)) return object->SetShown(shown);
  }
  throw Failure("there is no such object");
}

}  // namespace lab::commands
