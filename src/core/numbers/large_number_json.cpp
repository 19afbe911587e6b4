/*
 * Reads and writes LargeNumber as JSON strings; a string that Parse cannot read raises its
 * std::invalid_argument, not a JSON error.
 */
#include "core/numbers/large_number_json.h"

#include <nlohmann/json.hpp>

namespace lf {

void from_json(const nlohmann::json& json, LargeNumber& number) {
  if (!json.is_string()) {
    throw nlohmann::json::type_error::create(302, "Expected a string representation of a LargeNumber", &json);
  }
  number = LargeNumber::Parse(json.get_ref<const std::string&>());
}

void to_json(nlohmann::json& json, const LargeNumber& number) { json = number.ToExactString(); }

}  // namespace lf
