/*
 * Turns a machine's TOML text into a MachineFile, or throws an error that names the file and the
 * key at fault. ParseMachine reads the symbols before the features, because features are checked
 * against the symbols' types and names, and then fills the remaining keys from the machine's own
 * table or the shared one. TomlField reads the single values within the ranges given here, and the
 * functions add the rules that tie several keys together. CheckPictures is a separate step for
 * callers that have the pictures at hand.
 */
#include "slot/machine/machine_file.h"

#include <fmt/format.h>

#include "platform/pictures.h"
#include "platform/ranges.h"
#include "platform/toml_nesting.h"
#include "slot/machine/machine_texts.h"
#include "slot/machine/toml_field.h"
#include "slot/reels/pay_rules.h"

namespace {

using QX::kReels;
using QX::SymbolType;

constexpr std::string_view kShared = "_shared";
constexpr int kMostWeight = 10'000;
constexpr int kMostReward = 1'000'000;
constexpr int kMostLines = 50;  // their markers fill the height of the window
constexpr int kMostBets = 50;
constexpr int kMostId = 999;
constexpr int kMostGames = 99;  // in a machine bonus run

// In the order of their enumerations.
constexpr std::array<std::string_view, 3> kRngNames{"EngineRandom", "RuntimeRandom",
                                                    "MersenneTwister"};
constexpr std::array<std::string_view, 2> kClassicBonusNames{"chips", "animal"};
constexpr std::array<std::string_view, 10> kMachineBonusNames{
    "none",           "fast_chips", "locked", "locked_emblem",     "locked_times_five",
    "revealed_cells", "shells",     "vault",  "random_multiplier", "rising_multiplier"};

std::string_view TextOf(std::string_view name) {
  const auto texts = MachineTexts();
  const auto found = rng::find(texts, name, &MachineText::name);
  if (found == texts.end()) throw MachineFileError{name, "", "there is no such machine file"};
  return found->text;
}

toml::table ParseToml(std::string_view name, std::string_view text) {
  // 256 << 10 is 262,144 bytes; the message shifts it back to 256 KB.
  constexpr std::size_t kLargest = 256 << 10;  // bytes, many times the largest machine's
  if (text.size() > kLargest) {
    throw MachineFileError{name, "",
                           fmt::format("a machine file is at most {} KB", kLargest >> 10)};
  }
  // Measured on the raw text, so a file nested too deep is turned down before toml::parse has to
  // work through it.
  if (TomlNesting(text) > kDeepestToml) {
    throw MachineFileError{name, "", fmt::format("nested more than {} deep", kDeepestToml)};
  }
  try {
    return toml::parse(text);
  } catch (const toml::parse_error& error) {
    // Puts a syntax error into the same exception type as the other faults, with the line in place
    // of a key, so callers have one type to catch.
    throw MachineFileError{name, fmt::format("line {}", error.source().begin.line),
                           error.description()};
  }
}

// The list must have exactly one entry per reel. That keeps the transform inside the array and
// leaves no element of it unset.
std::array<int, kReels> ReadFive(const TomlField& list, int most) {
  std::array<int, kReels> values;
  rng::transform(list.List(kReels, kReels), values.begin(),
                 [most](const TomlField& item) { return item.Whole(0, most); });
  return values;
}

// A weight may be a list with one number per reel or a single number that holds for all of them. A
// type with a fixed weight must leave the key out, so that a file cannot state a weight that would
// have no effect.
std::array<int, kReels> ReadWeights(const TomlField& weight, SymbolType type) {
  const int fixed = QX::FixedWeight(type);
  if (fixed != 0 && weight) {
    weight.Refuse(fmt::format("must be left out: {} always weighs {}", TypeName(type), fixed));
  }
  if (weight.IsList()) return ReadFive(weight, kMostWeight);
  std::array<int, kReels> weights;
  // A fixed weight has to be tested first: the key is absent in that case, and Whole would have
  // nothing to read.
  weights.fill(fixed != 0 ? fixed : weight.Whole(0, kMostWeight));
  return weights;
}

QX::Symbol ReadSymbol(const TomlField& field, const MachineFile& machine) {
  field.AllowOnly({"name", "type", "weight", "reward"});
  QX::Symbol symbol{.name = field["name"].Text()};
  // machine.symbols holds just the symbols read so far, since the new one is added after this
  // function returns. Of two equal names the later one is therefore refused.
  if (rng::count(machine.symbols, symbol.name, &QX::Symbol::name) > 0) {
    field["name"].Refuse("is taken by an earlier symbol");
  }
  symbol.picture = machine.Art(symbol.name);
  // Without the key the symbol keeps the default type of QX::Symbol, and the weight and reward
  // rules below go by that.
  if (field["type"]) symbol.type = field["type"].OneOf<SymbolType>(QX::kSymbolTypeNames);
  symbol.frequency = ReadWeights(field["weight"], symbol.type);
  if (symbol.type == SymbolType::Normal || symbol.type == SymbolType::Scatter) {
    symbol.reward = ReadFive(field["reward"], kMostReward);
  } else if (field["reward"]) {
    field["reward"].Refuse("must be left out: only Normal and Scatter symbols have one");
  }
  return symbol;
}

void ReadSymbols(const TomlField& list, MachineFile& machine) {
  const std::vector<TomlField> fields = list.List(1, QX::PayRules::kMostSymbols);
  for (const TomlField& field : fields) machine.symbols.push_back(ReadSymbol(field, machine));

  // fields and machine.symbols run in parallel, so the index of a symbol also finds its entry in
  // the file for the error.
  const int columnWild = QX::IndexOfType(machine.symbols, SymbolType::WildFC);
  if (columnWild >= 0 && QX::IndexOfType(machine.symbols, SymbolType::Wild) < 0) {
    fields[columnWild]["type"].Refuse("a WildFC needs a Wild symbol to turn into");
  }
  // A reel passes if at least one Normal symbol can land on it. A symbol with the weights 5, 5, 0,
  // 5, 5 does not count for the third reel, and the message numbers reels from 1.
  for (int reel = 0; reel < kReels; ++reel) {
    const auto pays = [reel](const QX::Symbol& symbol) {
      return symbol.type == SymbolType::Normal && symbol.frequency[reel] > 0;
    };
    if (rng::none_of(machine.symbols, pays)) {
      list.Refuse(fmt::format("no Normal symbol has a weight on reel {}", reel + 1));
    }
  }
}

QX::Line ReadLine(const TomlField& field) {
  field.AllowOnly({"rows", "color"});
  // rows holds one row index per reel, counted from 0, hence the limit of kRows - 1.
  return {ReadFive(field["rows"], QX::kRows - 1), field["color"].HexToColor()};
}

MachineFile::Theme ReadTheme(const TomlField& field) {
  field.AllowOnly({"sheet", "music", "panel", "accent", "reel", "glow"});
  // The values are matched by position, so their order must follow the declaration of Theme. Four
  // of them are colours, and swapping two of those would still compile.
  return {field["sheet"].Text(),        field["music"].Text(),      field["panel"].HexToColor(),
          field["accent"].HexToColor(), field["reel"].HexToColor(), field["glow"].HexToColor()};
}

MachineFile::Features ReadFeatures(const TomlField& field, std::span<const QX::Symbol> symbols) {
  field.AllowOnly({"machine_bonus", "extra_games", "classic_bonus", "pick_a_god", "magic_picks",
                   "reveal", "multipliers", "check_blink"});
  MachineFile::Features features{
      .machineBonus = field["machine_bonus"].OneOf<MachineBonusKind>(kMachineBonusNames),
      .classicBonus = field["classic_bonus"].OneOf<ClassicBonusKind>(kClassicBonusNames),
      .pickAGod = field["pick_a_god"].Flag(),
      .magicPicks = field["magic_picks"].Flag(),
      .reveal = field["reveal"].Flag(),
      .multipliers = field["multipliers"].Flag()};
  // Optional. The pair reads as at and to: at must be below kGamesInRun, and to must be greater
  // than at. With at = 5, to may be 6 to 99.
  if (const TomlField extra = field["extra_games"]) {
    if (features.machineBonus == MachineBonusKind::None) extra.Refuse("needs a machine_bonus");
    const std::vector<TomlField> pair = extra.List(2, 2);
    features.extraGames.at = pair[0].Whole(1, QX::machine_bonus::kGamesInRun - 1);
    features.extraGames.to = pair[1].Whole(features.extraGames.at + 1, kMostGames);
  }
  // IndexOfType is negative when no symbol has the type; one of the two types is enough.
  if (features.multipliers && QX::IndexOfType(symbols, SymbolType::BonusTwo) < 0 &&
      QX::IndexOfType(symbols, SymbolType::BonusTree) < 0) {
    field["multipliers"].Refuse("needs a BonusTwo or a BonusTree symbol");
  }
  if (const TomlField blink = field["check_blink"]) {
    features.checkBlink = blink.Text();
    // The name must match a symbol exactly, so a misspelt one is reported here instead of going
    // unnoticed.
    if (rng::count(symbols, features.checkBlink, &QX::Symbol::name) == 0) {
      blink.Refuse("must name a symbol");
    }
  }
  return features;
}

// What a machine takes from the shared file unless it says otherwise.
void ReadDefaulted(const TomlField& own, const TomlField& shared, MachineFile& machine) {
  // The choice is made per key and lists are not merged: a machine with its own bets gets none of
  // the shared ones.
  const auto field = [&](std::string_view key) { return own[key] ? own[key] : shared[key]; };
  for (const TomlField& line : field("lines").List(1, kMostLines)) {
    machine.lines.push_back(ReadLine(line));
  }
  for (const TomlField& bet : field("bets").List(1, kMostBets)) {
    machine.bets.push_back(bet.Positive());
  }
  // The upper limit is the number of lines just read, so this must come after them. A machine with
  // 10 lines of its own that takes a shared line_min of 20 is refused.
  machine.lineMin = field("line_min").Whole(1, static_cast<int>(machine.lines.size()));
  machine.rng = field("rng").OneOf<QX::RNGType>(kRngNames);
  machine.themeId = field("theme_id").Whole(0, kMostId);
}

}  // namespace

// With a key the text reads "machines/a.toml: theme.sheet: no picture b"; an empty key drops its
// colon as well, as in "machines/a.toml: there is no such machine file".
MachineFileError::MachineFileError(std::string_view scene, std::string_view key,
                                   std::string_view problem)
    : std::runtime_error(
          fmt::format("machines/{}.toml: {}{}{}", scene, key, key.empty() ? "" : ": ", problem)) {}

std::string_view MachineBonusName(MachineBonusKind kind) {
  return kMachineBonusNames.at(static_cast<std::size_t>(kind));
}

std::vector<std::string> MachineScenes() {
  std::vector<std::string> scenes;
  for (const MachineText& text : MachineTexts()) {
    // The shared file holds defaults and is no machine, so it must not be listed as a scene.
    if (text.name != kShared) scenes.emplace_back(text.name);
  }
  return scenes;
}

MachineFile LoadMachine(std::string_view scene) { return ParseMachine(scene, TextOf(scene)); }

MachineFile ParseMachine(std::string_view scene, std::string_view text) {
  const toml::table table = ParseToml(scene, text);
  // Parsed along with each machine, so a fault in the shared file stops every machine from
  // loading, and the error then names _shared.
  const toml::table sharedTable = ParseToml(kShared, TextOf(kShared));
  const TomlField file{scene, table};
  // Checked first, so that a misspelt optional key such as "line_mim" is refused rather than
  // quietly replaced by the shared value.
  file.AllowOnly({"name", "id", "symbols", "theme", "features", "lines", "bets", "line_min", "rng",
                  "theme_id"});
  MachineFile machine{.scene = std::string{scene},
                      .name = file["name"].Text(),
                      .id = file["id"].Whole(1, kMostId),
                      .theme = ReadTheme(file["theme"])};
  ReadSymbols(file["symbols"], machine);
  machine.features = ReadFeatures(file["features"], machine.symbols);
  ReadDefaulted(file, TomlField{kShared, sharedTable}, machine);
  return machine;
}

// Throws at the first picture that cannot be found: the four that the theme needs, then those of
// the symbols in file order.
void CheckPictures(const MachineFile& machine, Pictures& pictures) {
  const auto require = [&](const std::string& path, std::string_view key) {
    if (!pictures.Find(path)) throw MachineFileError{machine.scene, key, "no picture " + path};
  };
  for (const auto* sprite : {"backdrop", "logo", "frame", "emblem"}) {
    require(machine.Art(sprite), "theme.sheet");
  }
  for (std::size_t index = 0; index < machine.symbols.size(); ++index) {
    // The index counts from 0, so the third symbol is reported as "symbols[2].name".
    require(machine.symbols[index].picture, fmt::format("symbols[{}].name", index));
  }
}
