#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// The source of every delay the extension waits for. Tests install their own.
class ExtensionClock {
public:
    virtual ~ExtensionClock() = default;

    // Calls `expired` once after `delay`, unless `context` is destroyed first.
    virtual void singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> expired) = 0;

    static ExtensionClock& current();
    // Replaces the process-wide clock; null restores the system's timers.
    static void install(std::shared_ptr<ExtensionClock> clock);
};
