// The real game and the floor program, each launched as a player would launch it: how long until
// the first frame is presented, and how large each grows. A small library loaded into both notes
// the moment of their first present.

#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/draw/painter.h"
#include "game/game_figures.h"
#include "game/launch_display.h"
#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"
#include "host/graphics/screen.h"
#include "host/system/folders.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kFirstFrameLimit = 30s;  // after which a launch counts as hung
constexpr auto kQuitLimit = 10s;
// After the first frame, before the program is asked to quit: a little for the timed launches,
// and long enough for a scene to have grown to its full size for the others.
constexpr double kBriefStay = 1, kLongStay = 10;

struct Launched {
  double firstFrameMs = 0;
  double peakMb = 0;
};

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Whatever the program writes goes to /dev/null, so that the report stays readable.
[[noreturn]] void Exec(const std::vector<std::string>& command, const fs::path& stamp,
                       const LaunchDisplay& display) {
  setenv("LD_PRELOAD", ZEVOR_FIRST_FRAME_LIBRARY, 1);
  setenv("ZEVOR_FIRST_FRAME_FILE", stamp.c_str(), 1);
  display.Enter();
  if (FILE* null = std::fopen("/dev/null", "w")) {
    dup2(fileno(null), STDOUT_FILENO);
    dup2(fileno(null), STDERR_FILENO);
  }
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execv(arguments[0], arguments.data());
  _exit(127);
}

// The high-water mark of the program's resident memory, in megabytes. (The rusage of a child
// would count what it shared with this process before it ran the program.)
double PeakMb(pid_t process) {
  std::ifstream status{fmt::format("/proc/{}/status", process)};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

std::optional<std::int64_t> ReadStamp(const fs::path& stamp) {
  std::ifstream file{stamp};
  std::int64_t ns = 0;
  if (file >> ns) return ns;
  return std::nullopt;
}

Launched Launch(const LaunchDisplay& display, const std::vector<std::string>& command,
                double stay = kBriefStay) {
  const fs::path stamp = fs::temp_directory_path() / fmt::format("zevor-first-frame-{}", getpid());
  fs::remove(stamp);
  const std::int64_t start = NowNs();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + command[0]);
  if (child == 0) Exec(command, stamp, display);

  std::optional<std::int64_t> first;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + kFirstFrameLimit;
  while (!(first = ReadStamp(stamp)) && std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) {
      throw std::runtime_error(fmt::format("{} ended before its first frame", command[0]));
    }
    std::this_thread::sleep_for(1ms);
  }
  if (first) std::this_thread::sleep_for(std::chrono::duration<double>{stay});
  const double peak = PeakMb(child);
  kill(child, SIGTERM);
  const auto quitBy = std::chrono::steady_clock::now() + kQuitLimit;
  while (waitpid(child, &status, WNOHANG) != child) {
    if (std::chrono::steady_clock::now() > quitBy) kill(child, SIGKILL);
    std::this_thread::sleep_for(5ms);
  }
  fs::remove(stamp);
  if (!first) throw std::runtime_error(fmt::format("{} showed no frame", command[0]));
  return {static_cast<double>(*first - start) / 1e6, peak};
}

// The floor's picture as a file of its own, of the full canvas: machine 7's backdrop.
fs::path FloorPicture(const fs::path& folder) {
  BakedPictures pictures{folders::Assets()};
  BakedFonts fonts{folders::Assets()};
  const Sprite* backdrop = pictures.Find("machines/7/backdrop");
  if (!backdrop) throw std::runtime_error("there is no backdrop to draw");
  Screen screen{pictures, fonts, Pixels{kCanvas}};
  DrawList list;
  Painter{list, fonts, screen.BeginFrame()}.Picture(backdrop, Rect::Around({0, 0}, kTallCanvas));
  screen.Draw(list);
  const fs::path file = folder / "floor.png";
  screen.SavePng(file);
  return file;
}

double Median(std::vector<double> values) { return SpreadOf(std::move(values)).median; }

}  // namespace

void MeasureLaunches(const Options& options, Report& report) {
  try {
    const LaunchDisplay display;
    const auto Launch = [&](const std::vector<std::string>& command, double stay = kBriefStay) {
      return bench::Launch(display, command, stay);
    };
    const fs::path folder = fs::temp_directory_path() / fmt::format("zevor-bench-{}", getpid());
    const fs::path data = folder / "data";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> floor{ZEVOR_FLOOR_PROGRAM, FloorPicture(folder).string()};
    const std::vector<std::string> game{ZEVOR_GAME_PROGRAM, "--data", data.string()};
    Launch(game);  // the first launch makes the saved game; a player sees it once
    std::vector<double> floorFirst, gameFirst;
    for (int i = 0; i < options.launches; ++i) {
      floorFirst.push_back(Launch(floor).firstFrameMs);
      gameFirst.push_back(Launch(game).firstFrameMs);
    }
    // From the start up to the lobby, and the scenes that hold the most pictures and bodies, each
    // opened straight away.
    const double floorPeak = Launch(floor, kLongStay).peakMb;
    double gamePeak = Launch(game, kLongStay).peakMb;
    std::string largest = "the start";
    std::vector<std::string> peaks{fmt::format("the start {:.0f}", gamePeak)};
    for (const char* scene : {"7", "DeroDuze", "Lobby"}) {
      std::vector<std::string> into = game;
      into.insert(into.end(), {"--scene", scene});
      const double peak = Launch(into, kLongStay).peakMb;
      peaks.push_back(fmt::format("{} {:.0f}", scene, peak));
      if (peak > gamePeak) gamePeak = peak, largest = scene;
    }
    fs::remove_all(folder);

    const double first = Median(gameFirst), floorMs = Median(floorFirst);
    report.Add({.figure = "first frame of the game",
                .value = Milliseconds(first),
                .against = "floor " + Milliseconds(floorMs),
                .ratio = Times(first / floorMs),
                .limit = fmt::format("at most {}x floor", Limits::kFirstFrameOverFloor),
                .pass = first <= Limits::kFirstFrameOverFloor * floorMs});
    report.Add({.figure = "peak memory of the game, in " + largest,
                .value = Megabytes(gamePeak),
                .against = "floor " + Megabytes(floorPeak),
                .ratio = fmt::format("{:+.1f} MB", gamePeak - floorPeak),
                .limit = fmt::format("at most +{} MB", Limits::kMemoryOverFloorMb),
                .pass = gamePeak - floorPeak <= Limits::kMemoryOverFloorMb});
    report.Note(fmt::format("first frames, in ms: game {:.0f}, floor {:.0f}",
                            fmt::join(gameFirst, " "), fmt::join(floorFirst, " ")));
    report.Note(fmt::format("peak memory, in MB: {}", fmt::join(peaks, ", ")));
    report.Note("launched on " + display.description());
  } catch (const std::exception& error) {
    report.Broken("launches", error.what());
  }
}

}  // namespace bench
