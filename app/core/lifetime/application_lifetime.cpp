#include "core/lifetime/application_lifetime.h"

#include <vector>

namespace ApplicationLifetime {
namespace {

std::vector<std::function<void()>>& ends() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void addEnd(std::function<void()> end) {
    ends().push_back(std::move(end));
}

void endAll() {
    // An object may keep another as it ends; that one ends next.
    while (!ends().empty()) {
        const std::function<void()> end = std::move(ends().back());
        ends().pop_back();
        end();
    }
}

}  // namespace ApplicationLifetime
