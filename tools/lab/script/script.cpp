/*
 * Runs a script one line at a time against a single Player and its World. The first word of a line
 * selects a function from a table, and that function reads the remaining words, acts, and writes
 * results to the script's stream. Arguments are consumed from left to right, so the order in which
 * a command reads them is its syntax. Whatever a line throws ends the run, and the effects of the
 * lines before it remain.
 */
#include "lab/script/script.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "lab/bots/calm_bot.h"
#include "lab/failure.h"
#include "lab/script/commands.h"
#include "lab/sight.h"

namespace lab {
namespace {

constexpr Pixels kStripFrame{360, 640};

// The braces matter: they guarantee that x is read before y, which the arguments of an ordinary
// call would not.
Vec2 Point(Arguments& arguments) { return {arguments.Number(), arguments.Number()}; }

void Tap(Script& script, Arguments& arguments) {
  const Vec2 point = Point(arguments);
  script.player.Tap(point, arguments.Empty() ? 0 : arguments.Amount());
}

void Drag(Script& script, Arguments& arguments) {
  // Read in a statement of its own, since the order in which a call evaluates its arguments is
  // unspecified and the two points could swap.
  const Vec2 from = Point(arguments);
  script.player.Drag(from, Point(arguments));
}

void Play(Script& script, Arguments& arguments) {
  Player& player = script.player;
  // A fraction is cut off, so 2.9 plays 2 spins.
  const int spins = static_cast<int>(arguments.Amount());
  const bool audited = player.auditor() != nullptr;
  // An audit that is already on keeps its scope, and is still on afterwards; the narrower one
  // lasts just for this command.
  if (!audited) player.SetAudit(Auditor::Scope::Progress);
  // Adding the frame count gives a later `play` in the same script another seed, while the same
  // world seed and frame count give the same one again.
  CalmBot(player, script.world().seed() + script.world().frames()).PlayAndRest(spins);
  if (!audited) player.SetAudit(std::nullopt);
}

void Audit(Script& script, Arguments& arguments) {
  script.player.SetAudit(arguments.Switch() ? std::optional{Auditor::Scope::Everything}
                                            : std::nullopt);
}

void Rig(Script& script, Arguments& arguments) {
  const int low = arguments.Whole();
  const int high = arguments.Whole();
  // At least one answer is required. `rig 1 6 3 5` rigs 3 and then 5 for the range 1 to 6; each is
  // rigged before the next is read, so a bad one leaves its predecessors in place.
  do {
    const int answer = arguments.Whole();
    if (answer < low || answer > high) throw Failure(fmt::format("{} is out of range", answer));
    script.world().random().Rig(low, high, answer);
  } while (!arguments.Empty());
}

void Print(Script& script, const std::vector<std::string>& texts) {
  // The array stays on one line, with line breaks inside a text escaped, so one command gives one
  // line of output. Invalid UTF-8 is replaced, as the default handler would throw.
  script.out << nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
             << std::endl;
}

void Save(Script& script, const Picture& picture, const std::string& file) {
  // An absolute file name replaces the folder, by the rules of the path operator.
  picture.Save(script.pictureFolder / file);
  if (script.onPicture) script.onPicture(picture);
}

void Shot(Script& script, Arguments& arguments) {
  Camera& camera = script.world().camera();
  Save(script, camera.Take(script.game(), camera.shotSize), arguments.Word());
}

void Strip(Script& script, Arguments& arguments) {
  const std::string file = arguments.Word();
  const double seconds = arguments.Amount();
  // Two frames at least, because the time is divided by the gaps between them: 5 frames over 2
  // seconds are 4 waits of 0.5, with pictures at both ends.
  const int count = std::max(arguments.Whole(), 2);
  std::vector<Picture> frames;
  for (int i = 0; i < count; ++i) {
    if (i > 0) script.player.Wait(seconds / (count - 1));
    frames.push_back(script.world().camera().Take(script.game(), kStripFrame));
  }
  Save(script, Picture::Sheet(frames), file);
}

using Command = void (*)(Script&, Arguments&);

// A lambda here cannot capture, as it has to convert to a plain function pointer. A new command
// must read all of its arguments, or RunLine reports the rest as too many.
const std::map<std::string_view, Command> kCommands{
    {"wait", [](Script& s, Arguments& a) { s.player.Wait(a.Amount()); }},
    {"stutter", [](Script& s, Arguments& a) { s.player.Stutter(static_cast<float>(a.Amount())); }},
    {"press", commands::Press},
    {"hold", commands::Hold},
    {"tap", Tap},
    {"drag", Drag},
    {"reveal", [](Script& s, Arguments& a) { s.player.Reveal(a.Whole()); }},
    {"type", [](Script& s, Arguments& a) { s.player.Type(a.Text()); }},
    {"back", [](Script& s, Arguments&) { s.player.Back(); }},
    {"call", commands::Call},
    {"show", [](Script& s, Arguments& a) { commands::SetShown(s, a, true); }},
    {"hide", [](Script& s, Arguments& a) { commands::SetShown(s, a, false); }},
    {"rig", Rig},
    {"load", [](Script& s, Arguments& a) { s.player.Load(a.Word()); }},
    {"enter", [](Script& s, Arguments& a) { s.player.Enter(a.Whole()); }},
    {"play", Play},
    {"audit", Audit},
    {"set", commands::Set},
    {"get", commands::Get},
    {"scene", [](Script& s, Arguments&) { s.out << s.world().scene() << std::endl; }},
    {"texts", [](Script& s, Arguments&) { Print(s, VisibleTexts(s.game())); }},
    {"controls", [](Script& s, Arguments&) { Print(s, ReachableOperations(s.game())); }},
    {"expect", commands::Expect},
    {"network", [](Script& s, Arguments& a) { s.player.SetNetwork(a.Switch()); }},
    {"suspend", [](Script& s, Arguments& a) { s.player.Suspend(a.Amount()); }},
    {"relaunch", [](Script& s, Arguments& a) { s.player.Relaunch(a.Number()); }},
    {"draw", [](Script& s, Arguments& a) { s.world().SetDrawing(a.Switch()); }},
    {"shot", Shot},
    {"strip", Strip},
};

}  // namespace

void Script::Run(std::istream& lines) {
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      // Blank lines and comments count too, so the number is that of the line in the text. The new
      // Failure carries over just the message of the old one.
      throw Failure(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

void Script::Run(std::string_view lines) {
  std::istringstream stream{std::string{lines}};
  Run(stream);
}

void Script::RunLine(std::string_view line) {
  Arguments arguments(line);
  if (arguments.Empty()) return;
  const auto command = kCommands.find(arguments.Word());
  if (command == kCommands.end()) throw Failure("there is no such command");
  command->second(*this, arguments);
  // Known only after the command has read what it wants, so a line with a word too many has
  // already taken effect when it fails.
  if (!arguments.Empty()) throw Failure("too many arguments");
  world().ThrowIfFaulty();
}

}  // namespace lab
