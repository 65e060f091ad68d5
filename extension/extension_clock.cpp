/*
 * Holds the process-wide clock in a function-local shared pointer that starts as the system clock
 * and that install replaces.
 */
#include "extension_clock.h"

#include <QTimer>

namespace {

class SystemExtensionClock final : public ExtensionClock {
public:
    void singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> expired) override {
        // QTimer drops the call when context is destroyed first.
        QTimer::singleShot(delay, context, std::move(expired));
    }
};

std::shared_ptr<ExtensionClock>& installed() {
    static std::shared_ptr<ExtensionClock> clock = std::make_shared<SystemExtensionClock>();
    return clock;
}

}  // namespace

ExtensionClock& ExtensionClock::current() {
    return *installed();
}

void ExtensionClock::install(std::shared_ptr<ExtensionClock> clock) {
    // Null installs a fresh system clock, so current() never dereferences an empty pointer.
    installed() = clock ? std::move(clock) : std::make_shared<SystemExtensionClock>();
}
