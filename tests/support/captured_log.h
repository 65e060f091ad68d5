#pragma once

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace test {

// Keeps the critical messages logged while it lives, from any thread, with their category, and
// lets every other message through.
class CapturedLog {
public:
    CapturedLog() {
        instance() = this;
        previous_ = qInstallMessageHandler(&CapturedLog::handle);
    }
    ~CapturedLog() {
        qInstallMessageHandler(previous_);
        instance() = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // The critical messages of `category`.
    QStringList critical(const char* category) const {
        const QMutexLocker lock(&mutex_);
        return critical_.value(QString::fromLatin1(category));
    }

private:
    static CapturedLog*& instance() {
        static CapturedLog* current = nullptr;
        return current;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        CapturedLog* log = instance();
        if (log && type == QtCriticalMsg) {
            const QMutexLocker lock(&log->mutex_);
            log->critical_[QString::fromLatin1(context.category ? context.category : "")].append(message);
        }
        if (log && log->previous_)
            log->previous_(type, context, message);
    }

    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QHash<QString, QStringList> critical_;
};

}  // namespace test
