#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>

// Runs the benchmarks of an executable inside a GUI application, which drawing and fonts need;
// `beforeExit` lets go of what they kept while the application still runs.
inline int runBenchmarksInGuiApplication(int argc, char** argv, const std::function<void()>& beforeExit = {}) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
