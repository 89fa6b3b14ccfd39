#pragma once

namespace bench {

// `zevor-bench --game`: every figure of the whole game beside the floor of the same run, with
// PASS or FAIL for its limit. Exits 1 when a limit fails.
int RunGameReport(int argc, char** argv);

}  // namespace bench
