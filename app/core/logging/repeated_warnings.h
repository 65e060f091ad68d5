#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <memory>

class QTimer;

// Keeps a flood of one warning out of the log: a warning (or critical message) is written the
// first time; the same one again, of the same category, within the window after it is only
// counted, and the count is written once the window has passed, as the message followed by
// "(repeated N more times)". Other messages pass as they are. While it lives it stands before the
// message handler that was installed when it was made, for the whole process.
class RepeatedWarnings {
public:
    explicit RepeatedWarnings(std::chrono::milliseconds window = std::chrono::seconds(10));
    RepeatedWarnings(const RepeatedWarnings&) = delete;
    RepeatedWarnings& operator=(const RepeatedWarnings&) = delete;
    // Writes the pending counts and puts the earlier handler back.
    ~RepeatedWarnings();

    // Writes the pending counts and leaves the filter before the handler to the end of the process,
    // for threads that may still log as it ends.
    static void keepToTheEnd(std::unique_ptr<RepeatedWarnings> filter);

    // Writes the counts whose window has passed; all of them when `all`.
    void flush(bool all = false);

private:
    struct Key {
        QtMsgType type;
        QByteArray category;
        QString message;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) { return qHashMulti(seed, int(key.type), key.category, key.message); }
    struct Seen {
        qint64 since;
        qint64 repeats = 0;
    };
    struct Line {
        QtMsgType type;
        QByteArray category;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void take(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // The summary lines of the counts to write now; called with the mutex held.
    QList<Line> due(qint64 now, bool all);
    void write(const QList<Line>& lines) const;

    const qint64 window_;
    QtMessageHandler previous_;
    QMutex mutex_;
    QHash<Key, Seen> seen_;
    QTimer* timer_ = nullptr;
};
