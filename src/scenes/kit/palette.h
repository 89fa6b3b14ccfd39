#pragma once

#include "engine/draw/text_layout.h"

// The game's one palette and its lettering.
namespace ui {

inline constexpr Color kViolet = Rgb(0x8a3ce0);  // ordinary buttons
inline constexpr Color kGreen = Rgb(0x3cb824);   // the thing to press next
inline constexpr Color kBlue = Rgb(0x2583ea);
inline constexpr Color kRed = Rgb(0xdc2440);
inline constexpr Color kOrange = Rgb(0xf58f14);
inline constexpr Color kTeal = Rgb(0x14a5a0);
inline constexpr Color kPanel = Rgb(0x42187c);  // dialogs
inline constexpr Color kWell = Rgb(0x1c0a24);   // behind numbers and lists
inline constexpr Color kInk = Rgb(0x24082c);    // outlines
inline constexpr Color kGold = Rgb(0xffd34d);
inline constexpr Color kLilac = Rgb(0xdcc4ff);  // quiet text

// White with a dark outline: buttons, headings.
constexpr TextStyle Heading(float size, Color edge = kInk) {
  return {.size = size, .outline = 0.09f, .outlineColor = edge, .drop = 0.05f};
}

// Amounts of coins.
constexpr TextStyle Gold(float size, Color edge = kInk) {
  TextStyle style = Heading(size, edge);
  style.color = Rgb(0xfffbd8);
  style.lowerColor = Rgb(0xffa310);
  return style;
}

// Carved gold capitals: names of machines and of great moments.
constexpr TextStyle Title(float size, Color edge = kInk) {
  TextStyle style = Gold(size, edge);
  style.font = Font::Title;
  return style;
}

// Running text, wrapped to its box.
constexpr TextStyle Body(float size = 42, Color color = kWhite) {
  return {.font = Font::Body, .size = size, .color = color, .wrap = true};
}

// One quiet line that names a value.
constexpr TextStyle Caption(float size = 32, Color color = kLilac) {
  return {.font = Font::Body, .size = size, .color = color};
}

}  // namespace ui
