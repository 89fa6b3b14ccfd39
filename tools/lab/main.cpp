/*
 * Turns a command line into one job of the lab. AddOptions and AddCommands bind the options to
 * fields of a single Request, and the callback of the chosen subcommand hands that Request to its
 * job once parsing is done. A job reports failure by throwing, which main turns into a message and
 * exit status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "core/number_text.h"
#include "lab/bots/soak.h"
#include "lab/gallery.h"
#include "lab/line_odds.h"
#include "lab/odds.h"
#include "lab/script/script.h"

namespace {

using Level = EngineLog::Level;

// The callbacks hold references to it, so it must outlive the parsing. Some fields serve several
// commands: `path` is a script for one and a folder for another, and `odds.spins` feeds both
// `odds` and `line-odds`.
struct Request {
  lab::WorldOptions world;
  std::string log;
  std::string path;
  lab::SoakPlan plan;
  lab::OddsPlan odds;
  lab::OddsTablePlan table;
  std::string style = "calm";

  // Without --log each command keeps its usual level; "all" gives Information and "errors" gives
  // Error, whatever the command.
  lab::WorldOptions Options(Level usual) const {
    lab::WorldOptions options = world;
    options.log = log.empty() ? usual : log == "all" ? Level::Information : Level::Error;
    return options;
  }
};

void Run(const Request& request) {
  std::ifstream file(request.path);
  // For "-" the file fails to open, which does not matter, as standard input is read instead.
  if (request.path != "-" && !file) throw lab::Failure("cannot read " + request.path);
  lab::World world(request.Options(Level::Information));
  lab::Script(world, std::cout).Run(request.path == "-" ? std::cin : file);
}

void Soak(const Request& request) {
  lab::World world(request.Options(Level::Error));
  lab::SoakPlan plan = request.plan;
  plan.wild = request.style == "wild";
  const lab::SoakReport report = lab::Soak(world, plan);
  // The totals go to the error stream, so that standard output holds just the JSON report. They
  // are printed before the finding is looked at, so a soak that failed shows them too.
  for (const auto& [reason, total] : world.account().totals()) {
    std::cerr << fmt::format("{:>20} {}\n", AmountText(total), reason);
  }
  std::cout << report.json << std::endl;
  if (!report.finding) return;
  const std::string file = fmt::format("finding-{}-{}.lab", request.style, world.seed());
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the throw. A wild soak with seed 7 gives finding-wild-7.lab, replacing one of that name.
  std::ofstream(file) << report.script;
  throw lab::Failure(fmt::format("{}\nin \"{}\" after {:.0f} s; see it again: --seed {} run {}",
                                 report.finding->what(), world.scene(), world.seconds(),
                                 world.seed(), file));
}

void Gallery(const Request& request) {
  // The scripts that failed have been named on the error stream by now, and the others have still
  // been run.
  if (!lab::MakeGallery(request.Options(Level::Error), ZEVOR_GALLERY_DIR, request.path)) {
    throw lab::Failure("the gallery is incomplete");
  }
}

void AddOptions(CLI::App& app, Request& request) {
  app.add_option("--seed", request.world.seed, "The same seed and input give the same run");
  app.add_option("--data", request.world.data, "Folder of the saved state (default: a fresh one)");
  app.add_option("--service", request.world.service, "Its address (default: an embedded one)");
  app.add_option("--log", request.log, "What to log")->check(CLI::IsMember({"all", "errors"}));
  // Outlives this function inside the app, which works because it refers to the caller's Request
  // and to no local. "1080x2520" arrives as the pair 1080 and 2520.
  const auto setSize = [&](const std::pair<int, int>& size) {
    request.world.shotSize = {size.first, size.second};
  };
  app.add_option_function<std::pair<int, int>>("--size", setSize, "Of a shot, such as 1080x2520")
      ->delimiter('x')
      ->check(CLI::Range(16, 8192));
}

void AddCommands(CLI::App& app, Request& request) {
  CLI::App* run = app.add_subcommand("run", "Follow a script");
  run->add_option("FILE", request.path, "- for standard input")->required();
  run->callback([&] { Run(request); });

  CLI::App* soak = app.add_subcommand("soak", "Let a bot play");
  auto* machine = soak->add_option("--machine", request.plan.machine, "Play only this machine");
  soak->add_option("--scene", request.plan.scene, "Play only this scene")->excludes(machine);
  // Zero hours are allowed here, unlike in `odds-table`, which divides by what the soak bet.
  soak->add_option("--hours", request.plan.hours, "Of game time")->check(CLI::NonNegativeNumber);
  soak->add_option("--style", request.style)->check(CLI::IsMember({"calm", "wild"}));
  soak->callback([&] { Soak(request); });

  CLI::App* odds = app.add_subcommand("odds", "Print each reel machine's odds");
  odds->add_option("--machine", request.odds.machine, "Only this machine");
  odds->add_option("--spins", request.odds.spins, "To simulate")->check(CLI::PositiveNumber);
  odds->callback([&] { lab::PrintOdds(request.odds, request.world.seed, std::cout, std::cerr); });
  CLI::App* table = app.add_subcommand("odds-table", "Print the table of docs/odds.md");
  table->add_option("--spins", request.table.spins, "To simulate")->check(CLI::PositiveNumber);
  table->add_option("--hours", request.table.hours, "Of each machine's soak")
      ->check(CLI::PositiveNumber);
  table->add_option("--soak-seed", request.table.soakSeed, "Of each machine's soak");
  table->callback([&] { lab::PrintOddsTable(request.table, request.world.seed, std::cout); });
  CLI::App* lineOdds = app.add_subcommand("line-odds", "Print the two line machines' odds");
  lineOdds->add_option("--spins", request.odds.spins, "Paid spins to simulate")
      ->check(CLI::PositiveNumber);
  lineOdds->callback(
      [&] { lab::PrintLineOdds(request.odds.spins, request.world.seed, std::cout); });

  CLI::App* gallery = app.add_subcommand("gallery", "Save a picture of every screen");
  gallery->add_option("DIR", request.path)->required();
  gallery->callback([&] { Gallery(request); });
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app{"Plays Orvik Zevor without a window."};
  // Must come before AddCommands, as a subcommand takes over the fallthrough setting when it is
  // created. It lets the common options follow the command's name, as in "soak --seed 7".
  app.require_subcommand(1)->fallthrough();
  Request request;
  AddOptions(app, request);
  AddCommands(app, request);
  // Runs the chosen command too, from its callback. The macro handles parse errors and returns
  // their exit code; other exceptions go on to the handler below.
  CLI11_PARSE(app, argc, argv);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
