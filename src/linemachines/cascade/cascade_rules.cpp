/*
 * Packs a column's survivors downward, then draws once per gap: {7, 8, 9} losing cell 0 becomes
 * {8, 9, new}.
 */
#include "linemachines/cascade/cascade_rules.h"

namespace lines {

Column Refill(const Column& column, const std::array<bool, kRows>& burst,
              const std::function<int()>& draw) {
  Column refilled{};
  int next = 0;
  for (int cell = 0; cell < kRows; ++cell) {
    if (!burst[cell]) refilled[next++] = column[cell];
  }
  while (next < kRows) refilled[next++] = draw();
  return refilled;
}

}  // namespace lines
