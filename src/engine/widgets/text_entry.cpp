/*
 * Edits a line of UTF-8 text by whole characters and rewrites the label every frame with a
 * blinking caret. The game's one TextEntry instance marks who has the keyboard; the latest entry
 * to take it wins.
 */
#include "engine/widgets/text_entry.h"

#include <algorithm>

#include "engine/game.h"
#include "platform/device_services.h"
#include "platform/ranges.h"

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

void TextEntry::SetText(std::string_view text) {
  text_.clear();
  Type(text);
}

void TextEntry::Type(std::string_view typed) {
  std::size_t length = rng::count_if(text_, StartsCharacter);
  for (const char byte : typed) {
    if (static_cast<unsigned char>(byte) < ' ' || byte == '<' || byte == '>') continue;
    if (digitsOnly && (byte < '0' || byte > '9')) continue;
    // Only first bytes count towards the limit, so a two-byte letter counts once and is never cut
    // in half.
    if (StartsCharacter(byte) && ++length > maxLength) break;
    text_ += byte;
  }
}

void TextEntry::Erase() {
  while (!text_.empty() && !StartsCharacter(text_.back())) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
}

void TextEntry::TakeKeyboard() {
  game().Instance<TextEntry>() = this;
  platform().device.SetTyping(true);
}

void TextEntry::OnHide() {
  // Another entry may have taken the keyboard since, and must not lose it when this one hides.
  if (game().Instance<TextEntry>().get() != this) return;
  game().Instance<TextEntry>() = nullptr;
  platform().device.SetTyping(false);
}

void TextEntry::OnFrame() {
  const bool lit =
      game().Instance<TextEntry>().get() == this && std::fmod(game().unscaledTime(), 1) < 0.6;
  // The unlit caret is transparent rather than absent, so the text does not shift as it blinks.
  const std::string caret = lit ? "|" : "<color=#00000000>|</color>";
  ::SetText(label,
            text_.empty() ? caret + "<color=#ffffff60>" + placeholder + "</color>" : text_ + caret);
}
