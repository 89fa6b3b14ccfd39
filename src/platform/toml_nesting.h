#pragma once

#include <string_view>

// How deeply a TOML text nests, counted before it is parsed: its arrays and inline tables, and
// the parts of its dotted keys and table names, outside strings and comments. A reader refuses
// deep nesting first, since the parser and whatever walks its tables recurse once for each level.
int TomlNesting(std::string_view text);

inline constexpr int kDeepestToml = 32;
