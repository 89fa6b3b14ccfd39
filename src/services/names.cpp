/*
 * Turns a UTF-8 name into the characters it is shown with and the key it is compared by.
 * ReadNameOf maps the text twice, once composed for the characters and once decomposed,
 * case-folded and stripped of marks. Unstroked then replaces the letters that decomposition leaves
 * whole, which completes the key.
 */
#include "services/names.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace services {
namespace {

struct Free {
  void operator()(utf8proc_uint8_t* text) const { std::free(text); }
};

std::optional<std::string> Mapped(std::string_view utf8, int options) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                             static_cast<utf8proc_ssize_t>(utf8.size()), &mapped,
                                             static_cast<utf8proc_option_t>(options));
  // Owns the buffer before the size is looked at, so it is freed on every path; after an error the
  // pointer is null and nothing is freed.
  const std::unique_ptr<utf8proc_uint8_t, Free> owned{mapped};
  if (size < 0) return std::nullopt;
  return std::string{reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)};
}

std::u32string CharactersOf(std::string_view utf8) {
  std::u32string characters;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  for (utf8proc_ssize_t at = 0; at < std::ssize(utf8);) {
    utf8proc_int32_t character = 0;
    // The text must be valid UTF-8, as the output of Mapped is: for an invalid byte the count
    // would be negative and the loop would not move on.
    at += utf8proc_iterate(bytes + at, std::ssize(utf8) - at, &character);
    characters.push_back(static_cast<char32_t>(character));
  }
  return characters;
}

// Latin letters that Unicode does not see as a plain letter with a mark, though they read as one
// (or, the ligatures, as two). In lower case, since the key is folded first.
struct LikeLetter {
  char32_t letter;
  std::u32string_view reads;
};
constexpr LikeLetter kLikeLetters[] = {
    {U'\u00e6', U"ae"}, {U'\u00f0', U"d"},  {U'\u00f8', U"o"}, {U'\u0111', U"d"},
    {U'\u0127', U"h"},  {U'\u0131', U"i"},  {U'\u0138', U"k"}, {U'\u0142', U"l"},
    {U'\u014b', U"n"},  {U'\u0153', U"oe"}, {U'\u0167', U"t"},
};

std::string Unstroked(const std::u32string& folded) {
  std::string key;
  for (const char32_t character : folded) {
    std::u32string_view reads{&character, 1};
    // For "Smør" the folded text still holds U+00F8, which reads as "o", so the key is "smor".
    for (const LikeLetter& like : kLikeLetters) {
      if (like.letter == character) reads = like.reads;
    }
    for (const char32_t each : reads) {
      utf8proc_uint8_t bytes[4];
      const auto count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(each), bytes);
      key.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
    }
  }
  return key;
}

}  // namespace

std::optional<ReadName> ReadNameOf(std::string_view utf8) {
  const auto shown = Mapped(utf8, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT);
  // Marks can be stripped once they stand apart: "é" decomposes into "e" and an accent, and the
  // accent is dropped.
  const auto folded = Mapped(utf8, UTF8PROC_STABLE | UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT |
                                       UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK);
  if (!shown || !folded) return std::nullopt;
  return ReadName{CharactersOf(*shown), Unstroked(CharactersOf(*folded))};
}

}  // namespace services
