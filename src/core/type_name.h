#pragma once

#include <string>
#include <typeinfo>

namespace lf {

// The full, readable name of a type ("lf::PlayerData"), for warnings that name what is missing.
std::string FullTypeName(const std::type_info& type);

}  // namespace lf
