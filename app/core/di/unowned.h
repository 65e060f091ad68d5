#pragma once

#include <memory>

// A shared handle to a process-wide instance that the container hands out but does not own.
template <class T>
std::shared_ptr<T> unowned(T& instance) {
    return std::shared_ptr<T>(&instance, [](T*) {});
}
