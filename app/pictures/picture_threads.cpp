#include "pictures/picture_threads.h"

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

bool PictureThreads::finish(std::chrono::milliseconds longest) {
    finishingNow = true;
    const bool ended = pool().waitForDone(int(longest.count()));
    if (!ended) {
        // Nothing more starts while the app goes on quitting.
        pool().clear();
        qCWarning(lcPictureThreads).noquote()
            << QStringLiteral("picture threads still decoding after %2 ms: %1; quitting without them")
                   .arg(pool().activeThreadCount())
                   .arg(longest.count());
    }
    finishingNow = false;
    return ended;
}

bool PictureThreads::finishing() {
    return finishingNow;
}
