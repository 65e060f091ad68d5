/*
 * A process-wide thread pool, created on first use and never deleted, plus a flag that is raised
 * only while finish() waits.
 */
#include "ui/utilities/picture_threads.h"

#include <QThreadPool>

#include <atomic>

namespace {

std::atomic<bool> finishingNow{false};

}  // namespace

QThreadPool& PictureThreads::pool() {
    static QThreadPool* const threads = new QThreadPool;
    return *threads;
}

void PictureThreads::finish() {
    finishingNow = true;
    pool().waitForDone();
    finishingNow = false;
}

bool PictureThreads::finishing() {
    return finishingNow;
}
