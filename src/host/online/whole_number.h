#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

// A whole number in a service's answer. One that is not whole or does not fit the type is refused
// as the library refuses a value of the wrong type, which makes the answer unreadable: converting
// it would be undefined.
template <class Whole>
Whole WholeAt(const nlohmann::json& answer, const char* field) {
  const nlohmann::json& value = answer.at(field);
  const bool fits = value.is_number_unsigned()  ? std::in_range<Whole>(value.get<std::uint64_t>())
                    : value.is_number_integer() ? std::in_range<Whole>(value.get<std::int64_t>())
                                                : false;
  if (!fits) {
    throw nlohmann::json::type_error::create(
        302, std::string{field} + " is not a whole number in range", &value);
  }
  return value.get<Whole>();
}
