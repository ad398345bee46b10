#pragma once

#include <string>
#include <typeinfo>

namespace Essentials::Utilities {

// The plain class name of a type, without namespaces: "CoroutineController"
// for Essentials::Controllers::CoroutineController.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
const std::string& SimpleTypeName() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

}  // namespace Essentials::Utilities
