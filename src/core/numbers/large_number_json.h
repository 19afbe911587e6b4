#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/numbers/large_number.h"

namespace lf {

// Tables hold large numbers as strings in their text form ("1.5A"). Any other token is a
// nlohmann::json::type_error "Expected a string representation of a LargeNumber".
void from_json(const nlohmann::json& json, LargeNumber& number);
// Writes the exact saved form, so a table written by the author reads back equal.
void to_json(nlohmann::json& json, const LargeNumber& number);

}  // namespace lf
