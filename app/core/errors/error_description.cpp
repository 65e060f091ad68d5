/*
 * Describes a stored exception by rethrowing it in a try block and joining its demangled dynamic
 * type name with its what() text.
 */
#include "core/errors/error_description.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace {

QString demangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : type.name());
    std::free(name);
    return result;
}

}  // namespace

QString describeError(const std::exception_ptr& error) {
    if (!error)
        return QStringLiteral("no error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // typeid on the caught reference gives the dynamic type, so a thrown
        // std::runtime_error("disk full") reads "std::runtime_error: disk full".
        return demangledName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
