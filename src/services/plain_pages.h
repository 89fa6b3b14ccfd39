#pragma once

#include <string_view>

#include "services/service.h"

namespace services {

inline constexpr std::string_view kPicturesPath = "/pictures/";

// The endpoints that need no login and keep no state. Throws a Refusal for any other path.
Response PlainPage(std::string_view path, const Clock& clock, int gate);

}  // namespace services
