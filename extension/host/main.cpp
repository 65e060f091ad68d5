// The pushlet host: this machine's stand-in for the system that starts the extension. It reads
// one notification request as JSON from the file named on the command line (or from standard
// input), hands it to the principal class and prints the content to show as JSON.
#include "notification_request.h"
#include "notification_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Reads at most one byte past the cap, so an endless input (a pipe, /dev/zero) is refused too.
std::optional<QByteArray> readInput(const QString& path) {
    QFile input(path);
    const bool fromStdin = path == QLatin1String("-");
    const QString name = fromStdin ? QStringLiteral("stdin") : path;
    if (!(fromStdin ? input.open(stdin, QIODevice::ReadOnly) : input.open(QIODevice::ReadOnly))) {
        std::fprintf(stderr, "pushlet: cannot read %s: %s\n", qPrintable(name), qPrintable(input.errorString()));
        return std::nullopt;
    }
    QByteArray json;
    while (json.size() <= NotificationRequest::maxJsonBytes) {
        const QByteArray chunk = input.read(NotificationRequest::maxJsonBytes + 1 - json.size());
        if (chunk.isEmpty())
            break;
        json += chunk;
    }
    if (input.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "pushlet: cannot read %s: %s\n", qPrintable(name), qPrintable(input.errorString()));
        return std::nullopt;
    }
    if (json.size() > NotificationRequest::maxJsonBytes) {
        std::fprintf(stderr, "pushlet: refused %s: a notification request is at most %lld bytes, and this one is larger\n",
                     qPrintable(name), static_cast<long long>(NotificationRequest::maxJsonBytes));
        return std::nullopt;
    }
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "usage: pushlet [notification.json | -]\n");
        return 2;
    }
    const std::optional<QByteArray> input = readInput(arguments.value(1, QStringLiteral("-")));
    if (!input)
        return 1;
    QString error;
    const std::optional<NotificationRequest> request = NotificationRequest::fromJson(*input, &error);
    if (!request) {
        std::fprintf(stderr, "pushlet: %s\n", qPrintable(error));
        return 1;
    }

    NotificationService service;
    service.didReceive(*request, [&application](const NotificationContent& content) {
        const QByteArray json = QJsonDocument(content.toJson()).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
        std::fflush(stdout);
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    return QCoreApplication::exec();
}
