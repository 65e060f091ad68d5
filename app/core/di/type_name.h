#pragma once

#include <string>
#include <typeinfo>

// The readable C++ name of a type, for error messages.
std::string readableTypeName(const std::type_info& type);

template <class T>
std::string readableTypeName() {
    return readableTypeName(typeid(T));
}
