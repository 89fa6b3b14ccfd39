/*
 * Reads, writes and checks the state of the game for a script. A key's current value decides how
 * the word after it is parsed, so set, get and expect agree on its type. An expectation is built
 * in two steps: a function from the table reads the arguments once and returns an Objection, which
 * Expect then calls again and again until it comes back empty or patience runs out. The closures
 * keep references to the script, game or world, and must not be kept beyond the command.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ostream>

#include "core/keys.h"
#include "core/number_text.h"
#include "lab/failure.h"
#include "lab/script/commands.h"
#include "lab/sight.h"

namespace lab::commands {
namespace {

using Value = PreferenceStore::Value;

// What the key holds, or its default.
Value Stored(const Script& script, const std::string& key) {
  // The store wins over the default. A key with neither throws, which is also how `set` and
  // `expect key` refuse a misspelt name.
  if (const Value* value = script.world().store().Find(KeyName{key})) return *value;
  if (const auto value = keys::DefaultOf(key)) return *value;
  throw Failure("there is no key \"" + key + "\"");
}

// The next argument, in the key's own type.
Value ValueFor(const Script& script, const std::string& key, Arguments& arguments) {
  // Fetched just for its type. Text comes last because it takes the whole remaining line, blanks
  // included, where the numbers take one word.
  const Value like = Stored(script, key);
  if (std::holds_alternative<int>(like)) return arguments.Whole();
  if (std::holds_alternative<double>(like)) return arguments.Number();
  return arguments.Text();
}

std::string TextOf(const Value& value) {
  if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const auto* number = std::get_if<double>(&value)) return PlainText(*number);
  return std::get<std::string>(value);
}

// Part of a label is enough, and a blank stands for a line break too.
bool Shows(Game& game, const std::string& part) {
  // The label is taken by value, so that replacing its line breaks touches a copy: "Rank 1" is
  // found in a label that breaks after "Rank". An empty part matches as soon as any text is
  // visible.
  return std::ranges::any_of(VisibleTexts(game), [&](std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text.find(part) != std::string::npos;
  });
}

// What is the case instead of what is expected; empty once the expectation is met.
using Objection = std::function<std::string()>;

Objection ExpectKey(Script& script, Arguments& arguments) {
  const std::string key = arguments.Word();
  // The wanted value goes through the key's type and back to text, so both sides are spelt by the
  // same rules. It is fixed here, while the stored value is read afresh at each call.
  return [&script, key, wanted = TextOf(ValueFor(script, key, arguments))] {
    const std::string value = TextOf(Stored(script, key));
    return value == wanted ? "" : "it holds \"" + value + "\"";
  };
}

Objection ExpectScene(Script& script, Arguments& arguments) {
  return [&scenes = script.game().scenes(), wanted = arguments.Word()] {
    // A scene that is loaded beside the current one satisfies this too.
    const bool there = scenes.current() == wanted || scenes.IsLoaded(wanted);
    return there ? "" : "the scene is \"" + scenes.current() + "\"";
  };
}

template <bool Shown>
Objection ExpectText(Script& script, Arguments& arguments) {
  return [&game = script.game(), wanted = arguments.Text()] {
    // One body serves both expectations. With Shown false it is met at the first moment the text
    // is absent, not when it has stayed away for a while.
    return Shows(game, wanted) == Shown ? "" : fmt::format("it shows {}", VisibleTexts(game));
  };
}

Objection ExpectRest(Script& script, Arguments& /*arguments*/) {
  return [&game = script.game()] {
    const Ref<Component> busy = game.FindBusy();
    return busy ? busy->ClassName() + " is busy" : "";
  };
}

Objection ExpectBalanceExplained(Script& script, Arguments& arguments) {
  // Reuses the check for rest, so the coins are not compared while some component is busy; until
  // then the objection names that component.
  return [&world = script.world(), busy = ExpectRest(script, arguments)] {
    if (std::string objection = busy(); !objection.empty()) return objection;
    return UnexplainedCoins(world) == 0 ? "" : DescribeBalance(world);
  };
}

Objection ExpectQuit(Script& script, Arguments& /*arguments*/) {
  return [&device = script.world().device()] { return device.quit ? "" : "the game still runs"; };
}

const std::map<std::string_view, Objection (*)(Script&, Arguments&)> kExpectations{
    {"key", ExpectKey},         {"scene", ExpectScene},
    {"text", ExpectText<true>}, {"no-text", ExpectText<false>},
    {"rest", ExpectRest},       {"balance-explained", ExpectBalanceExplained},
    {"quit", ExpectQuit},
};

}  // namespace

void Set(Script& script, Arguments& arguments) {
  const std::string key = arguments.Word();
  script.world().Write(KeyName{key}, ValueFor(script, key, arguments));
}

void Get(Script& script, Arguments& arguments) {
  script.out << TextOf(Stored(script, arguments.Word())) << std::endl;
}

void Expect(Script& script, Arguments& arguments) {
  const auto expectation = kExpectations.find(arguments.Word());
  if (expectation == kExpectations.end()) throw Failure("there is no such expectation");
  // Arguments are read before the wait starts, so a malformed one fails at once and not after 30
  // seconds.
  const Objection objection = expectation->second(script, arguments);
  if (!script.player.WaitUntil([&] { return objection().empty(); }, Script::kPatience)) {
    // Asked once more after the wait, so the message describes the state at the end of it.
    throw Failure(objection());
  }
}

}  // namespace lab::commands
