/*
 * Demangles a type's name with the ABI demangler; on failure the raw mangled name is kept.
 */
#include "core/di/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}
