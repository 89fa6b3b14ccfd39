/*
 * Creates a uniquely named temporary folder, moves bytes in and out of its files unchanged, and
 * deletes everything when the object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A folder that lasts as long as a test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zevor-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string.
    path = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    std::ofstream{path / name, std::ios::binary} << bytes;
    return path / name;
  }
  std::string Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream{path / name, std::ios::binary}.rdbuf();
    return bytes.str();
  }

  std::filesystem::path path;
};
