#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace test {

// Keeps the messages logged while it lives, from any thread, the critical ones also by category,
// and passes each on to the handler before it, which comes back at its end.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QStringList messages() const;
    // Whether one message holds the text.
    bool contains(const QString& text) const;
    // The critical messages of `category`.
    QStringList critical(const char* category) const;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList messages_;
    QHash<QString, QStringList> critical_;
};

}  // namespace test
