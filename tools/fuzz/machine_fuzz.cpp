// Reads a machine file of any content. It is refused with a MachineFileError, or taken; a machine
// that is taken must then have its odds worked out and be spun without a fault.

#include <cstdint>
#include <string_view>

#include "platform/random_source.h"
#include "slot/machine/machine_file.h"
#include "slot/machine/odds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MachineFile machine;
  try {
    machine = ParseMachine("fuzz", text);
  } catch (const MachineFileError&) {
    return 0;
  }
  OddsOf(machine);
  SeededRandom random(1);
  Simulate(machine, random, 50);
  return 0;
}
