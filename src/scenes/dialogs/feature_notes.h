#pragma once

#include <string>
#include <vector>

struct MachineFile;

namespace scenes {

// What the pay table says about one special symbol or one bonus.
struct FeatureNote {
  std::string picture;
  std::string title;
  std::string text;
};

std::vector<FeatureNote> SymbolNotes(const MachineFile& machine);
std::vector<FeatureNote> BonusNotes(const MachineFile& machine);

}  // namespace scenes
