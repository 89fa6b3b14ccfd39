#pragma once

#include <string>
#include <string_view>

#include "services/service.h"

namespace services {

// `bytes` random bytes as hexadecimal digits.
std::string RandomHex(const RandomBytes& random, std::size_t bytes);
// SHA-256. Tokens and device identifiers are long and random, so they need no salt or stretching.
std::string HashOf(std::string_view secret);

}  // namespace services
