// The smallest Qt Quick program: a phone-sized window with one text. The start benchmark's yardstick.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Minimal/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool shown = false;
        if (!std::exchange(shown, true)) {
            std::fputs("window shown\n", stderr);
            std::fflush(stderr);
        }
    });
    return QGuiApplication::exec();
}
