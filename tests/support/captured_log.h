#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace test {

// Collects the messages logged while it lives; the handler before it comes back at its end.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const QStringList& messages() const { return messages_; }
    // Whether one message holds the text.
    bool contains(const QString& text) const;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList messages_;
    QtMessageHandler previous_;
};

}  // namespace test
