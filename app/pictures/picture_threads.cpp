/*
 * Keeps two thread pools that are created once and never freed, plus a flag that finishing()
 * reports while finish() runs. finish waits on both pools against one shared deadline, clears the
 * queued work of any pool still busy, and resets the flag when it returns.
 */
#include "pictures/picture_threads.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThreadPool>

#include <atomic>

namespace {

Q_LOGGING_CATEGORY(lcPictureThreads, "tivora.pictures.threads")

std::atomic<bool> finishingNow{false};

}  // namespace

QThreadPool& PictureThreads::pool() {
    static QThreadPool* const threads = new QThreadPool;
    return *threads;
}

QThreadPool& PictureThreads::picks() {
    static QThreadPool* const threads = new QThreadPool;
    return *threads;
}

bool PictureThreads::finish(std::chrono::milliseconds longest) {
    finishingNow = true;
    const QDeadlineTimer deadline(longest);
    bool ended = true;
    for (QThreadPool* threads : {&pool(), &picks()}) {
        // The deadline is shared: if the first pool takes 2500 of 3000 ms, the second gets the
        // remaining 500.
        if (threads->waitForDone(int(deadline.remainingTime())))
            continue;
        ended = false;
        // Nothing more starts while the app goes on quitting.
        threads->clear();
    }
    if (!ended) {
        qCWarning(lcPictureThreads).noquote()
            << QStringLiteral("picture threads still decoding after %2 ms: %1; quitting without them")
                   .arg(pool().activeThreadCount() + picks().activeThreadCount())
                   .arg(longest.count());
    }
    // Reset so that decodes started after quitting has given up waiting run as usual.
    finishingNow = false;
    return ended;
}

bool PictureThreads::finishing() {
    return finishingNow;
}
