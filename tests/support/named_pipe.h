#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

// A named pipe in the place of a file, watched from a thread of its own: whoever opens it to read
// (and would wait there for ever) is given a few bytes and the end of the data, so that the test
// goes on and can tell that the pipe was opened.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : path_(QFile::encodeName(path)) {
        created_ = ::mkfifo(path_.constData(), 0600) == 0;
        watcher_ = std::thread([this] { watch(); });
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    ~NamedPipe() {
        stop_ = true;
        watcher_.join();
    }

    bool isCreated() const { return created_; }
    bool wasOpened() const { return opened_; }

private:
    void watch() {
        const QByteArray bytes(4096, 'x');
        while (!stop_) {
            // Opening the writing end without waiting succeeds only while someone reads.
            const int end = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (end >= 0) {
                struct stat status {};
                // The pipe may have been replaced by a file meanwhile; that is left alone.
                if (::fstat(end, &status) == 0 && S_ISFIFO(status.st_mode)) {
                    opened_ = true;
                    [[maybe_unused]] const ssize_t written = ::write(end, bytes.constData(), size_t(bytes.size()));
                }
                ::close(end);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    QByteArray path_;
    bool created_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};

}  // namespace test
