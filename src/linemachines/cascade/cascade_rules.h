#pragma once

#include <array>
#include <functional>

#include "linemachines/line_rules.h"

namespace lines {

// A column after its winners have burst: what is left falls to the bottom in order, and new
// symbols fill it from above. Cell 0 is the bottom.
using Column = std::array<int, kRows>;
Column Refill(const Column& column, const std::array<bool, kRows>& burst,
              const std::function<int()>& draw);

}  // namespace lines
