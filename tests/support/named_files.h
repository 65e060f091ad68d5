#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace test {

// An SVG drawing the picture at `link`: Qt's SVG reader loads the file it names.
inline QByteArray svgNaming(const QString& link) {
    return QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                             R"(width="40" height="40"><image width="40" height="40" xlink:href=")") +
           link.toUtf8() + QByteArrayLiteral(R"("/></svg>)");
}

// Tells whether a file was opened, by anyone, since it began to be watched.
class OpenedFileWatch {
public:
    explicit OpenedFileWatch(const QString& path) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = watch_ >= 0 && inotify_add_watch(watch_, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
    }
    OpenedFileWatch(const OpenedFileWatch&) = delete;
    OpenedFileWatch& operator=(const OpenedFileWatch&) = delete;
    ~OpenedFileWatch() {
        if (watch_ >= 0)
            ::close(watch_);
    }

    bool isWatching() const { return watching_; }
    // Each opening is noted as it happens, so nothing is waited for.
    bool wasOpened() {
        alignas(inotify_event) char events[4096];
        opened_ = opened_ || ::read(watch_, events, sizeof events) > 0;
        return opened_;
    }

private:
    int watch_;
    bool watching_ = false;
    bool opened_ = false;
};

}  // namespace test
