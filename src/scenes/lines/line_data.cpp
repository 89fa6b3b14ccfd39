// What the line machines are authored with. The pays are tuned by simulation (see the odds).

#include "linemachines/reels/symbol_sets.h"
#include "scenes/lines/line_pieces.h"

namespace scenes::lines {
namespace {

using Type = IconInfo::IconType;
using Frequency = IconInfo::Frequency;
using Row = LineNumbersInfo::slot;

// The pays are multiples of the bet per line, and 0 means that the run pays nothing. Three Stars
// on the reels pay 42, so at a bet of 0.5 they bring 21 coins.
struct Symbol {
  Type type;
  Frequency frequency;
  std::array<float, 4> reelPays;     // x2 to x5
  std::array<float, 4> cascadePays;  // falling symbols win again, so they pay less
};

// Entry 0 is the scatter, 1 the wild, 2 the bonus symbol; the symbol set gives the pictures.
constexpr std::array<Symbol, 9> kSymbols{{
    {Type::Scatter, Frequency::Rare, {}, {}},
    {Type::Wild, Frequency::Rare, {0, 42, 175, 880}, {0, 30, 110, 560}},
    {Type::Bonus, Frequency::Rare, {}, {}},
    {Type::Normal, Frequency::MostCommon, {0, 8, 18, 42}, {0, 6, 12, 29}},
    {Type::Normal, Frequency::MostCommon, {0, 8, 18, 42}, {0, 6, 12, 29}},
    {Type::Normal, Frequency::Common, {0, 15, 35, 105}, {0, 9, 23, 70}},
    {Type::Normal, Frequency::Common, {0, 15, 35, 105}, {0, 9, 23, 70}},
    {Type::Normal, Frequency::LessCommon, {0, 26, 72, 210}, {0, 17, 46, 140}},
    {Type::Normal, Frequency::LessCommon, {3, 42, 140, 430}, {2, 28, 90, 280}},
}};
// Has to follow the wild's place in kSymbols. The pay table counts on the same order, with the
// scatter at 0 and the bonus at 2.
constexpr std::size_t kWild = 1;
// Matched to kSymbols by position, so a new or moved symbol needs the same change here.
constexpr std::array<std::string_view, 9> kNames{"Scatter", "Wild", "Bonus", "Ten", "Jack",
                                                 "Queen",   "King", "Ace",   "Star"};

// Middle, top, bottom, then Vs, steps and zigzags.
constexpr std::array<std::array<Row, 5>, 20> kLines{{
    {Row::Middle, Row::Middle, Row::Middle, Row::Middle, Row::Middle},
    {Row::Top, Row::Top, Row::Top, Row::Top, Row::Top},
    {Row::Bottom, Row::Bottom, Row::Bottom, Row::Bottom, Row::Bottom},
    {Row::Top, Row::Middle, Row::Bottom, Row::Middle, Row::Top},
    {Row::Bottom, Row::Middle, Row::Top, Row::Middle, Row::Bottom},
    {Row::Middle, Row::Top, Row::Top, Row::Top, Row::Middle},
    {Row::Middle, Row::Bottom, Row::Bottom, Row::Bottom, Row::Middle},
    {Row::Top, Row::Top, Row::Middle, Row::Bottom, Row::Bottom},
    {Row::Bottom, Row::Bottom, Row::Middle, Row::Top, Row::Top},
    {Row::Middle, Row::Bottom, Row::Middle, Row::Top, Row::Middle},
    {Row::Middle, Row::Top, Row::Middle, Row::Bottom, Row::Middle},
    {Row::Top, Row::Middle, Row::Middle, Row::Middle, Row::Top},
    {Row::Bottom, Row::Middle, Row::Middle, Row::Middle, Row::Bottom},
    {Row::Top, Row::Middle, Row::Top, Row::Middle, Row::Top},
    {Row::Bottom, Row::Middle, Row::Bottom, Row::Middle, Row::Bottom},
    {Row::Middle, Row::Middle, Row::Top, Row::Middle, Row::Middle},
    {Row::Middle, Row::Middle, Row::Bottom, Row::Middle, Row::Middle},
    {Row::Top, Row::Top, Row::Bottom, Row::Top, Row::Top},
    {Row::Bottom, Row::Bottom, Row::Top, Row::Bottom, Row::Bottom},
    {Row::Top, Row::Bottom, Row::Bottom, Row::Bottom, Row::Top},
}};
constexpr std::array<std::uint32_t, 10> kLineColours{0xff4d6d, 0xffd34d, 0x4dd2ff, 0x7dff6a,
                                                     0xff9a3c, 0xc77dff, 0x3cffd0, 0xff7ad9,
                                                     0xb8ff3c, 0x7aa8ff};

constexpr std::array<double, 31> kReelBets{0.1,   0.25,  0.5,   1,     2,     5,      10,    15,
                                           20,    25,    50,    100,   150,   200,    250,   300,
                                           500,   1000,  2000,  3000,  5000,  8000,   12000, 18000,
                                           24000, 30000, 45000, 54000, 66000, 126000, 280000};
// A place in the bets counted from 0, not an amount: 20 is the bet of 5000, with higher ones after
// it.
constexpr int kReelMaxBet = 20;
// Covers 0.1 to 1000. It may not exceed the length of kReelBets.
constexpr int kCascadeBets = 18;  // the first of the reel machine's bets

}  // namespace

// Gives the symbols in id order with names, kinds and pays but no pictures, which AuthorSymbols
// adds.
std::vector<IconInfo> SymbolTable(bool cascade) {
  std::vector<IconInfo> icons;
  for (std::size_t id = 0; id < kSymbols.size(); ++id) {
    const Symbol& symbol = kSymbols[id];
    icons.push_back({.Name = std::string(kNames[id]),
                     .iconType = symbol.type,
                     .frequency = symbol.frequency,
                     .pays = cascade ? symbol.cascadePays : symbol.reelPays});
  }
  return icons;
}

// Gives the rows of the lines alone. AuthorLines walks the same table, so a line has the same
// index in both.
std::vector<LineNumbersInfo> LineTable() {
  std::vector<LineNumbersInfo> shapes;
  for (const auto& rows : kLines) shapes.push_back({rows});
  return shapes;
}

void AuthorSymbols(LineMachine& machine, bool cascade) {
  machine.iconInfo = SymbolTable(cascade);
  for (IconInfo& icon : machine.iconInfo) {
    // A picture for all symbols to start with. A machine with its own symbol set replaces these
    // afterwards, so the set has to be applied after this call.
    icon.sprite = machine.game().sprite("line_sets/common/wild");
    icon.blurred = machine.game().sprite("line_sets/common/wild-blur");
    icon.animatedFramesPerSecond = symbol_sets::kWinFrameSeconds;
  }
  // The other symbols have no winning frames until a symbol set brings them.
  machine.iconInfo[kWild].spriteAnimation =
      symbol_sets::WinFrames(machine.game(), "line_sets/common/wild");
  // The cut list is a span of dynamic length and the full one a span of fixed length, which
  // converts to it. Both only view kReelBets, and the assign below copies the amounts into the
  // machine.
  const auto bets = cascade ? std::span{kReelBets}.first(kCascadeBets) : std::span{kReelBets};
  machine.betAmounts.assign(bets.begin(), bets.end());
  // For the cascade this is the last of its bets, place 17, an amount of 1000.
  machine.maxBet = cascade ? kCascadeBets - 1 : kReelMaxBet;
}

void AuthorLines(LineMachine& machine) {
  LinesInfo& info = machine.linesInfo;
  info.lineBlock = machine.game().sprite("ui/gold-disc-m");
  info.lineBoxSize = {60, 44};
  info.lineNumberSize = 30;
  info.lineWidth = 13;
  // Lets the lines be authored again without doubling them.
  info.lineInfo.clear();
  for (std::size_t index = 0; index < kLines.size(); ++index) {
    const bool right = index % 2 == 1;
    // Indexes 0 and 1 make pair 0, at the top left and top right; index 19 is on the right in pair
    // 9, the lowest.
    const std::size_t pair = index / 2;  // lines go left and right in turn
    const float step = static_cast<float>(pair);
    // The boxes stand outside the window: centred 42 past its edge and 60 wide, they clear it by
    // 12. They are 44 high and step down by 51, which leaves 7 between neighbours.
    const Vec2 box{(kWindow.x / 2 + 42) * (right ? 1.f : -1.f), kWindow.y / 2 - 34 - step * 51};
    info.lineInfo.push_back({.LineNumbers = {kLines[index]},
                             .lineBoxPosition = box,
                             .thisColor = Rgb(kLineColours[index % kLineColours.size()])});
  }
}

// Adds to the clips already there and does not clear them, so a second call would list them twice.
void AuthorSounds(LineMachine& machine, bool cascade) {
  const std::vector<std::string> reel{"line/spin",       "kit/reel-stop", "line/free-spins",
                                      "kit/bonus-start", "ui/whoosh",     "",
                                      "kit/pick-box",    "kit/fanfare"};
  const std::vector<std::string> drop{"line/land", "line/spin", "line/free-spins", "line/trapdoor",
                                      "line/explode"};
  for (const std::string& clip : cascade ? drop : reel) {
    // The clip's path serves as its name too, so renaming a sound file also changes the name it is
    // listed under.
    machine.audioInfo.push_back({.clipName = clip, .audioVolume = 1, .audioClip = clip});
  }
}

}  // namespace scenes::lines
