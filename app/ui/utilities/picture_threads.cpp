#include "ui/utilities/picture_threads.h"

#include <QThreadPool>

QThreadPool& PictureThreads::pool() {
    static QThreadPool* const threads = new QThreadPool;
    return *threads;
}
