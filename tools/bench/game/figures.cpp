#include "game/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bench {

Spread SpreadOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  const auto rank = [&](double share) {
    const auto place =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(place, 1, samples.size()) - 1];
  };
  return {rank(0.5), rank(0.99)};
}

void Report::Broken(const std::string& figure, const std::string& why) {
  Add({.figure = figure, .value = "not measured", .limit = why, .pass = false});
}

void Report::Print() const {
  std::size_t widths[5] = {6, 5, 7, 5, 5};
  for (const Row& row : rows_) {
    const std::string* cells[5] = {&row.figure, &row.value, &row.against, &row.ratio, &row.limit};
    for (int i = 0; i < 5; ++i) widths[i] = std::max(widths[i], cells[i]->size());
  }
  const auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                        const std::string& d, const std::string& e, const std::string& verdict) {
    fmt::print("{:<{}}  {:>{}}  {:>{}}  {:>{}}  {:<{}}  {}\n", a, widths[0], b, widths[1], c,
               widths[2], d, widths[3], e, widths[4], verdict);
  };
  line("figure", "value", "against", "ratio", "limit", "");
  for (const Row& row : rows_) {
    line(row.figure, row.value, row.against, row.ratio, row.limit, row.pass ? "PASS" : "FAIL");
  }
  for (const std::string& note : notes_) fmt::print("{}\n", note);
  fmt::print("{}\n", passed() ? "every limit holds" : "SOME LIMITS FAIL");
}

bool Report::passed() const {
  return std::ranges::all_of(rows_, [](const Row& row) { return row.pass; });
}

std::string Milliseconds(double ms) { return fmt::format("{:.2f} ms", ms); }
std::string Megabytes(double mb) { return fmt::format("{:.1f} MB", mb); }
std::string Times(double ratio) { return fmt::format("{:.2f}x", ratio); }

}  // namespace bench
