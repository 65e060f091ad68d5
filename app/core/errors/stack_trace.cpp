/*
 * Captures the call stack through backtrace as text frames, dropping its own frame, so at most 63
 * frames remain.
 */
#include "core/errors/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

StackTrace StackTrace::current() {
    constexpr int maxFrames = 64;
    void* addresses[maxFrames];
    const int count = backtrace(addresses, maxFrames);
    char** symbols = backtrace_symbols(addresses, count);
    QStringList frames;
    if (symbols) {
        // Frame 0 is this function.
        for (int i = 1; i < count; ++i)
            frames.append(QString::fromLocal8Bit(symbols[i]));
        // One malloc'd block holds all the strings; when it is null, the trace stays empty.
        std::free(symbols);
    }
    return StackTrace(std::move(frames));
}
