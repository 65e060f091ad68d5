#pragma once

#include "infrastructure/storage/box.h"
#include "raw_box.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace test {

// A removal of keys from a box on a thread of its own, held in SQLite's wait for the write lock that
// another connection to the box's file took first, as another process would, until `release`.
class HeldDelete {
public:
    HeldDelete(const QString& folder, const QString& boxName, std::shared_ptr<Box> box, QStringList keys)
        : other_(folder, boxName) {
        locked_ = other_.execute(QStringLiteral("BEGIN EXCLUSIVE")) == SQLITE_OK;
        if (!locked_)
            return;
        thread_ = std::thread([this, box = std::move(box), keys = std::move(keys)] {
            deleter_ = gettid();
            try {
                removed_ = box->removeAll(keys);
            } catch (...) {
                failed_ = true;
            }
            ended_ = true;
        });
        // The removal sleeps only in SQLite's wait for the lock.
        while (!ended_ && (deleter_ == 0 || threadState(deleter_) != 'S'))
            std::this_thread::yield();
    }
    ~HeldDelete() { release(); }
    HeldDelete(const HeldDelete&) = delete;
    HeldDelete& operator=(const HeldDelete&) = delete;

    bool locked() const { return locked_; }
    bool ended() const { return ended_; }
    bool failed() const { return failed_; }

    // Lets the other connection go and waits for the removal's end; the keys it removed.
    QStringList release() {
        if (thread_.joinable()) {
            other_.execute(QStringLiteral("ROLLBACK"));
            thread_.join();
        }
        return removed_;
    }

private:
    // A thread's state as the system shows it ('S' while it sleeps).
    static char threadState(pid_t thread) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
        if (!stat.open(QIODevice::ReadOnly))
            return '?';
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        return end >= 0 && end + 2 < line.size() ? line[end + 2] : '?';
    }

    RawBox other_;
    bool locked_ = false;
    std::thread thread_;
    std::atomic<pid_t> deleter_ = 0;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> failed_ = false;
    QStringList removed_;
};

}  // namespace test
