#include "core/braze/desktop_messaging_sdk.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QTimer>

#include <sys/stat.h>

namespace {

Q_LOGGING_CATEGORY(lcMessaging, "tivora.messaging")

// Where the local server puts a socket of this name.
QString socketPath(const QString& serverName) {
    if (serverName.startsWith(QLatin1Char('/')))
        return serverName;
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + serverName;
}

// What holds the socket's path. A socket nobody listens on was left by a run that ended abruptly
// and may be replaced; a socket that answers belongs to another instance, and a file that is no
// socket is not ours.
enum class PathHolder { nobody, anotherInstance, otherFile };

PathHolder holderOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return PathHolder::nobody;
    if (!S_ISSOCK(status.st_mode))
        return PathHolder::otherFile;
    QLocalSocket probe;
    probe.connectToServer(path);
    probe.waitForConnected(1000);
    return probe.error() == QLocalSocket::ConnectionRefusedError ? PathHolder::nobody : PathHolder::anotherInstance;
}

}  // namespace

DesktopMessagingSdk::DesktopMessagingSdk(QString serverName, QStringList arguments)
    : serverName_(std::move(serverName)), arguments_(std::move(arguments)) {}

DesktopMessagingSdk::~DesktopMessagingSdk() {
    // The server's sockets close as it goes; they must not call back into this half-destroyed object.
    if (server_) {
        for (QLocalSocket* socket : server_->findChildren<QLocalSocket*>())
            socket->disconnect(this);
    }
}

void DesktopMessagingSdk::initialise(const QString&, const QString&) {
    calls_.record(QStringLiteral("initialise"));
    const qsizetype launch = arguments_.indexOf(QStringLiteral("--push-opened"));
    if (launch >= 0 && launch + 1 < arguments_.size())
        deliver(Event{QStringLiteral("push_opened"), arguments_[launch + 1]});
    if (!serverName_.isEmpty())
        listen();
}

void DesktopMessagingSdk::listen() {
    // Listening puts the new socket in place of whatever the path holds, so it is looked at first.
    const QString path = socketPath(serverName_);
    switch (holderOf(path)) {
    case PathHolder::nobody:
        break;
    case PathHolder::anotherInstance:
        qCWarning(lcMessaging).noquote() << "another instance receives the opened pushes on" << path;
        return;
    case PathHolder::otherFile:
        qCWarning(lcMessaging).noquote() << "opened pushes are not received:" << path << "is a file, not a socket";
        return;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        qCWarning(lcMessaging) << "cannot listen for opened pushes on" << serverName_ << ":" << server_->errorString();
        server_.reset();
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // What the writer sends beyond this waits in its own buffers, not in ours.
            socket->setReadBufferSize(readBufferBytes);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLines(socket); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                discarding_.remove(socket);
                resuming_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool DesktopMessagingSdk::isListening() const {
    return server_ && server_->isListening();
}

void DesktopMessagingSdk::readLines(QLocalSocket* socket) {
    QList<Event> latest;
    const auto keep = [&latest](Event event) {
        latest.removeIf([&event](const Event& kept) { return kept.type == event.type; });
        latest.append(std::move(event));
    };
    for (int lines = 0; lines < maxLinesPerTurn; ++lines) {
        if (socket->canReadLine()) {
            const QByteArray line = socket->readLine(maxLineBytes + 2);
            if (!line.endsWith('\n')) {
                qCWarning(lcMessaging) << "a push line over" << maxLineBytes << "bytes was dropped";
                discarding_[socket] = true;
                continue;
            }
            if (std::exchange(discarding_[socket], false))
                continue;
            if (line.size() - 1 > maxLineBytes) {
                qCWarning(lcMessaging) << "a push line over" << maxLineBytes << "bytes was dropped";
            } else if (std::optional<Event> event = eventOf(line.chopped(1))) {
                keep(std::move(*event));
            }
            continue;
        }
        // A line longer than the limit without its end yet: drop what has come so far.
        if (socket->bytesAvailable() > maxLineBytes) {
            if (!discarding_.value(socket))
                qCWarning(lcMessaging) << "a push line over" << maxLineBytes << "bytes was dropped";
            discarding_[socket] = true;
            socket->read(socket->bytesAvailable());
        }
        break;
    }
    // The rest waits for the next turn, so the window keeps drawing and answering under a flood.
    if (socket->canReadLine() && !resuming_.contains(socket)) {
        resuming_.insert(socket);
        QTimer::singleShot(0, socket, [this, socket] {
            resuming_.remove(socket);
            readLines(socket);
        });
    }
    for (const Event& event : latest)
        deliver(event);
}

std::optional<DesktopMessagingSdk::Event> DesktopMessagingSdk::eventOf(const QByteArray& line) {
    if (line.trimmed().isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QStringLiteral("type"));
    const QJsonValue url = object.value(QStringLiteral("url"));
    if (!document.isObject() || !type.isString() || !(url.isUndefined() || url.isNull() || url.isString())) {
        qCWarning(lcMessaging) << "a malformed push line was dropped";
        return std::nullopt;
    }
    return Event{type.toString(), url.isString() ? std::optional<QString>(url.toString()) : std::nullopt};
}

void DesktopMessagingSdk::deliver(const Event& event) {
    if (!subscribedOnce_) {
        if (replay_.size() >= maxReplayedEvents)
            replay_.removeFirst();
        replay_.append(event);
        return;
    }
    for (const PushListener& listener : QList<PushListener>(listeners_.values()))
        listener(event.type, event.url);
}

void DesktopMessagingSdk::changeUser(const QString&) {
    calls_.record(QStringLiteral("changeUser"));
}

int DesktopMessagingSdk::subscribeToPushEvents(PushListener listener) {
    const int id = nextSubscription_++;
    listeners_.insert(id, listener);
    if (!subscribedOnce_) {
        subscribedOnce_ = true;
        // Delivered on the next turn of the event loop, as events are, after the subscriber's own set-up.
        QTimer::singleShot(0, this, [this, events = std::exchange(replay_, {})] {
            for (const Event& event : events)
                deliver(event);
        });
    }
    return id;
}

void DesktopMessagingSdk::cancelSubscription(int id) {
    listeners_.remove(id);
}

void DesktopMessagingSdk::setPushSubscriptionOptedIn() {
    calls_.record(QStringLiteral("setPushSubscriptionOptedIn"));
}

void DesktopMessagingSdk::requestImmediateDataFlush() {
    calls_.record(QStringLiteral("requestImmediateDataFlush"));
}
