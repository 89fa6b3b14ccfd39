#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "host/graphics/coverage.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// One font file, read by FreeType. A character that it lacks is a question mark.
class Typeface {
 public:
  struct Picture {
    Coverage pixels;  // empty for a blank
    Pixels topLeft;   // from the pen, y up
  };

  explicit Typeface(const std::filesystem::path& file);

  // In ems.
  float Advance(char32_t character);
  float capHeight() const { return capHeight_; }
  // Leaves `margin` clear pixels on every side.
  Picture Render(char32_t character, int emPixels, int margin);

 private:
  struct Release {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  bool Load(char32_t character, int flags);
  float ToEms(long fontUnits) const;

  std::unique_ptr<FT_LibraryRec_, Release> library_;
  std::unique_ptr<FT_FaceRec_, Release> face_;
  std::unordered_map<char32_t, float> advances_;
  float capHeight_ = 0;
};
