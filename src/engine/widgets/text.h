#pragma once

#include "engine/draw/text_layout.h"
#include "engine/scene/object.h"

// A label that fits itself into its object's box.
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  // Cheap when the text is the same as before.
  void SetText(std::string_view text);

  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  // One plain colour for the fill.
  void SetColor(Color color);

 protected:
  void OnDraw(Painter& painter) override;

 private:
  std::string text_;
  TextStyle style_;
  std::optional<TextLayout> layout_;  // made when first drawn, so a game without a screen skips it
  Vec2 layoutBox_{0};
};

// Passes over an unbound label.
inline void SetText(const Ref<Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}
