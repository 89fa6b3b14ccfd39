/*
 * Keeps the layout between drawings and makes it again only after the text, the style or the box
 * size has changed.
 */
#include "engine/widgets/text.h"

#include "engine/draw/painter.h"

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  layout_.reset();
}

// The layout is kept, since the colour is read from the style when the letters are drawn.
void Text::SetColor(Color color) {
  style_.color = color;
  style_.lowerColor.reset();
}

void Text::OnDraw(Painter& painter) {
  if (!layout_ || layoutBox_ != object().size) {
    layoutBox_ = object().size;
    layout_ = TextLayout::Of(text_, style_, layoutBox_, painter.fonts());
  }
  painter.Letters(*layout_, style_);
}
