#pragma once

#include <csignal>
#include <sys/resource.h>

namespace test {

// While it lives, no file this process writes may grow past the given size, as on a disk that
// is all but full: a write beyond it is cut short and then fails, instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

    bool isActive() const { return active_; }

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
    bool active_ = false;
};

}  // namespace test
