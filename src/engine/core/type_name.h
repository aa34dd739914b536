#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name with its namespaces, such as "Engine::Camera".
std::string FullTypeName(const std::type_info& type);

/// A type's name alone, such as "Camera".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
