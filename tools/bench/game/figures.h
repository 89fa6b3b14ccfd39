#pragma once

#include <string>
#include <vector>

namespace bench {

// The middle and the 99th percentile of some samples, by nearest rank.
struct Spread {
  double median = 0;
  double p99 = 0;
};
Spread SpreadOf(std::vector<double> samples);

// One line of the report: a figure, what it is held against, and whether it keeps its limit.
struct Row {
  std::string figure;
  std::string value;
  std::string against;  // the floor, or the figure that the limit is a multiple of
  std::string ratio;
  std::string limit;
  bool pass = true;
};

// Figures keep their rows in the order measured, and print them as one table.
class Report {
 public:
  void Add(Row row) { rows_.push_back(std::move(row)); }
  // A figure that could not be measured fails.
  void Broken(const std::string& figure, const std::string& why);
  void Note(std::string line) { notes_.push_back(std::move(line)); }

  void Print() const;
  bool passed() const;

 private:
  std::vector<Row> rows_;
  std::vector<std::string> notes_;
};

std::string Milliseconds(double ms);
std::string Megabytes(double mb);
std::string Times(double ratio);

}  // namespace bench
