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

std::optional<QByteArray> readInput(const QString& path) {
    QFile input(path);
    const bool fromStdin = path == QLatin1String("-");
    if (!(fromStdin ? input.open(stdin, QIODevice::ReadOnly) : input.open(QIODevice::ReadOnly))) {
        std::fprintf(stderr, "pushlet: cannot read %s: %s\n", qPrintable(fromStdin ? QStringLiteral("stdin") : path),
                     qPrintable(input.errorString()));
        return std::nullopt;
    }
    return input.readAll();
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
