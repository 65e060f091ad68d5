#pragma once

#include <functional>

// Process-wide objects that own Qt objects end while the application object still stands: ended
// later, at the exit of the process, their Qt objects would post to an event loop that is gone.
namespace ApplicationLifetime {

void addEnd(std::function<void()> end);

// Keeps a process-wide object until the application object goes, then deletes it.
template <class T>
T& keep(T* object) {
    addEnd([object] { delete object; });
    return *object;
}

// Ends what was kept, the last kept first, as the exit of the process would. The application
// object calls it as it goes.
void endAll();

}  // namespace ApplicationLifetime
