#pragma once

#include "core/braze/messaging_sdk.h"
#include "core/recording/recorded_calls.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

// The messaging SDK of this machine: it records what it is asked and sends nothing. Opened pushes
// arrive, once started, from a local socket that only this user may reach (one JSON object per
// line, {"type": "push_opened", "url": "…"}; a line over 8 KiB or malformed is dropped and logged)
// and from "--push-opened <url>" on the command line (the push that launched the app). A socket
// left at the name by a run that ended abruptly is replaced; one that another instance listens on,
// or a file that is no socket, is left alone, and this instance gets no pushes (logged). Events
// before the first subscription are replayed to it. A flood is read a bounded number of lines per
// turn of the event loop into a bounded buffer, and of each turn's events only the latest of each
// type is delivered: an older navigation would be replaced at once by the newer one.
class DesktopMessagingSdk : public QObject, public MessagingSdk {
    Q_OBJECT
public:
    static constexpr qsizetype maxLineBytes = 8 * 1024;
    static constexpr qsizetype maxReplayedEvents = 20;
    static constexpr int maxLinesPerTurn = 64;
    static constexpr qsizetype readBufferBytes = 8 * maxLineBytes;

    // An empty server name opens no socket.
    DesktopMessagingSdk(QString serverName, QStringList arguments);
    ~DesktopMessagingSdk() override;

    void initialise(const QString& apiKey, const QString& endpoint) override;
    void changeUser(const QString& id) override;
    int subscribeToPushEvents(PushListener listener) override;
    void cancelSubscription(int id) override;
    void setPushSubscriptionOptedIn() override;
    void requestImmediateDataFlush() override;

    bool isListening() const;
    RecordedCalls& calls() { return calls_; }

private:
    struct Event {
        QString type;
        std::optional<QString> url;
    };

    void listen();
    void readLines(QLocalSocket* socket);
    std::optional<Event> eventOf(const QByteArray& line);
    void deliver(const Event& event);

    QString serverName_;
    QStringList arguments_;
    std::unique_ptr<QLocalServer> server_;
    QMap<int, PushListener> listeners_;
    int nextSubscription_ = 1;
    bool subscribedOnce_ = false;
    QList<Event> replay_;
    QMap<QLocalSocket*, bool> discarding_;
    QSet<QLocalSocket*> resuming_;
    RecordedCalls calls_;
};
