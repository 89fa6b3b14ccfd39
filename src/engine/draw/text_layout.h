#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

enum class Align { Left, Centre, Right };

struct TextStyle {
  Font font = Font::Display;
  float size = 48;  // the em, in canvas units, before any shrinking
  Color color = kWhite;
  std::optional<Color> lowerColor;  // makes the fill a gradient down each line
  float outline = 0;                // ems
  Color outlineColor = kBlack;
  float drop = 0;  // ems by which the outline is repeated lower down, for depth
  Align align = Align::Centre;
  bool wrap = false;
};

// A text set into a box around the origin: broken at '\n', wrapped if the style says so, shrunk
// until it fits, and centred vertically. A side of the box that is 0 sets no limit.
// <color=yellow>, <color=#ffcc00> and </color> colour a stretch of it.
struct TextLayout {
  struct Letter {
    char32_t character;
    Vec2 pen;
    std::optional<Color> color;  // from a tag
  };

  static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts);

  std::vector<Letter> letters;
  float size = 0;  // the em after shrinking
  Rect bounds;
};

// The text as the player reads it.
std::string WithoutTags(std::string_view text);
