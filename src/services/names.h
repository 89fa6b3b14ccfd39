#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

// A name as players read it, which is what two names are compared by.
struct ReadName {
  std::u32string characters;  // of its NFKC form, the form that it is shown in
  // The NFKC form with its case folded and its accents and strokes taken off: "Émile", "émile"
  // and "EMILE" are one name, and so are "Admin" and "Admın", "Gueſt" and "guest".
  std::string key;
};

// Nothing for text that is not UTF-8.
std::optional<ReadName> ReadNameOf(std::string_view utf8);

}  // namespace services
