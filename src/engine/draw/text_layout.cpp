/*
 * Turns tagged UTF-8 text into positioned letters. Read strips the colour tags and decodes
 * characters, Break groups the letters into rows by their advances, and TextLayout::Of repeats the
 * breaking at smaller sizes until the rows fit, then places a pen for each letter. Rows and
 * advances are measured in ems, so they are scaled to canvas units only once the size is settled.
 */
#include "engine/draw/text_layout.h"

#include <bit>
#include <charconv>
#include <span>

#include "platform/ranges.h"

namespace {

constexpr float kLineHeight = 1.2f;  // ems
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 4;

using Letter = TextLayout::Letter;

std::optional<Color> ColorNamed(std::string_view name) {
  constexpr std::pair<std::string_view, std::uint32_t> kNames[]{
      {"white", 0xffffff}, {"yellow", 0xffe14d}, {"red", 0xff5a5a},
      {"green", 0x7dff6a}, {"blue", 0x6ab8ff},   {"black", 0x000000}};
  for (const auto& [known, rgb] : kNames) {
    if (name == known) return Rgb(rgb);
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = name.data() + name.size();
  // Parsing must use up every digit, so "#12345g" is refused. With eight digits the last two are
  // the alpha: 80 gives 128/255, about 0.5.
  if (std::from_chars(name.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return name.size() == 7 ? Rgb(bits) : Rgb(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

// Takes a colour tag off the front of the text; anything malformed stays as plain text.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  // A closing tag drops the colour altogether instead of returning to an outer one: tags do not
  // nest. On failure the text is left untouched, so the caller reads the '<' as a letter.
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  if (text.starts_with(kClose)) {
    color.reset();
    text.remove_prefix(kClose.size());
    return true;
  }
  const std::size_t end = text.starts_with(kOpen) ? text.find('>') : text.npos;
  if (end == text.npos) return false;
  const auto named = ColorNamed(text.substr(kOpen.size(), end - kOpen.size()));
  if (!named) return false;
  color = named;
  text.remove_prefix(end + 1);
  return true;
}

// Takes one UTF-8 character off the front.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones of the first byte give the length: 0 for ASCII, 2 to 4 for longer characters,
  // 1 for a stray continuation byte. For C3 A9 the length is 2, the lead keeps 3, and 3 << 6 |
  // 0x29 is U+00E9.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

std::vector<Letter> Read(std::string_view text) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  std::optional<Color> color;
  while (!text.empty()) {
    if (!TakeTag(text, color)) letters.push_back({TakeCharacter(text), {0, 0}, color});
  }
  return letters;
}

// A half-open range of letters; the blank or newline that ended the row is outside it and not in
// its width.
struct Row {
  std::size_t begin = 0, end = 0;
  float width = 0;  // ems
};

// Breaks at '\n', and at the last blank before a row grows wider than `limit` ems (0: never).
std::vector<Row> Break(std::span<const Letter> letters, std::span<const float> advances,
                       float limit) {
  std::vector<Row> rows;
  Row row;
  std::optional<Row> upToBlank;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == ' ') upToBlank = row;
    const bool overflows = limit > 0 && upToBlank && row.width + advances[i] > limit;
    if (letters[i].character == '\n' || overflows) {
      rows.push_back(letters[i].character == '\n' ? row : *upToBlank);
      // Goes back to the blank or newline, which the loop's step then skips. With advances of 1
      // and a limit of 4, "ab cd" overflows at 'd', yields "ab" and resumes at 'c'. A word with no
      // blank before it runs on past the limit.
      i = rows.back().end;
      row = {i + 1, i + 1, 0};
      upToBlank.reset();
    } else {
      row.width += advances[i];
      row.end = i + 1;
    }
  }
  // Pushed even when empty, so there is at least one row, as Extent requires.
  rows.push_back(row);
  return rows;
}

// In ems, with room for the outline.
Vec2 Extent(std::span<const Row> rows, float outline) {
  const float widest = rng::max_element(rows, {}, &Row::width)->width;
  return {widest + 2 * outline, 1 + kLineHeight * static_cast<float>(rows.size() - 1)};
}

// Sizes are box over extent: 10 ems in a box 300 wide allow 30, even if 48 was wanted.
float LargestSize(Vec2 extent, Vec2 box, float wanted) {
  for (int axis = 0; axis < 2; ++axis) {
    if (box[axis] > 0 && extent[axis] > 0) wanted = std::min(wanted, box[axis] / extent[axis]);
  }
  return wanted;
}

float LeftEdge(Align align, float width, float boxWidth, float margin) {
  if (align == Align::Centre) return -width / 2;
  return align == Align::Left ? margin - boxWidth / 2 : boxWidth / 2 - margin - width;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box, Fonts& fonts) {
  const std::vector<Letter> letters = Read(text);
  std::vector<float> advances;
  advances.reserve(letters.size());
  for (const Letter& letter : letters) {
    advances.push_back(fonts.Advance(style.font, letter.character));
  }

  TextLayout layout{.size = style.size};
  std::vector<Row> rows;
  // A smaller em fits more ems into a row, so wrapped text must be broken again at each size: a
  // box 300 wide holds 6.25 ems at 48. Unwrapped rows do not depend on the size and are scaled to
  // fit at once. So are wrapped ones from kSmallestSize down, which may end up smaller still.
  for (;; layout.size *= kShrinkStep) {
    rows = Break(letters, advances, style.wrap ? box.x / layout.size - 2 * style.outline : 0);
    const float fitting = LargestSize(Extent(rows, style.outline), box, layout.size);
    if (style.wrap && fitting < layout.size && layout.size > kSmallestSize) continue;
    layout.size = fitting;
    break;
  }

  const float em = layout.size;
  const Vec2 extent = Extent(rows, style.outline) * em;
  const float left = LeftEdge(style.align, extent.x, box.x, 0);
  layout.bounds = {{left, -extent.y / 2}, {left + extent.x, extent.y / 2}};
  // Centres the block from the capitals' top in the first row to the last baseline. One row at 50
  // with capitals of 0.7 em starts at -17.5 and reaches 17.5.
  float baseline = (extent.y - em - fonts.CapHeight(style.font) * em) / 2;
  for (const Row& row : rows) {
    float pen = LeftEdge(style.align, row.width * em, box.x, style.outline * em);
    for (std::size_t i = row.begin; i < row.end; ++i) {
      layout.letters.push_back({letters[i].character, {pen, baseline}, letters[i].color});
      pen += advances[i] * em;
    }
    baseline -= kLineHeight * em;
  }
  return layout;
}

// Copies byte by byte, so characters pass through undecoded; no byte of a multi-byte UTF-8
// character can be mistaken for '<'.
std::string WithoutTags(std::string_view text) {
  std::string plain;
  std::optional<Color> color;
  while (!text.empty()) {
    if (TakeTag(text, color)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}
