/*
 * Shows a QML file dialog over the app's window and waits for it to close. Its accepted, rejected
 * or closed signal, or its destruction, completes one completer, after which the dialog's result
 * and selected file are read. A missing window, a dialog that fails to build or is destroyed while
 * open, a cancel, or a non-local file all give no path.
 */
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"

#include "core/async/completer.h"
#include "platform/windows/app_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

QCoro::Task<std::optional<QString>> FileDialogPhotoLibraryPicker::pickImage() {
    QQuickWindow* window = AppWindow::find();
    if (!window)
        co_return std::nullopt;
    QQmlComponent component(AppWindow::engineOf(window), QUrl(QStringLiteral("qrc:/app/ui/scanner/PhotoLibraryDialog.qml")));
    // The user's pictures, or home when there is no such folder.
    const QString picturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QUrl pictures = QUrl::fromLocalFile(QDir(picturesFolder).exists() ? picturesFolder : QDir::homePath());
    // Parented to the window, so that it goes with it.
    const QPointer<QObject> dialog = component.createWithInitialProperties(
        {{QStringLiteral("parentWindow"), QVariant::fromValue(window)}, {QStringLiteral("currentFolder"), pictures}});
    if (!dialog)
        co_return std::nullopt;
    dialog->setParent(window);
    const auto closed = std::make_shared<Completer>();
    QObject::connect(dialog, SIGNAL(accepted()), closed.get(), SLOT(complete()));
    QObject::connect(dialog, SIGNAL(rejected()), closed.get(), SLOT(complete()));
    // Closed as the pop-up on top (Escape) without an answer.
    QObject::connect(dialog, SIGNAL(closed()), closed.get(), SLOT(complete()));
    // Destruction completes the completer too, so the await ends even when the window takes the
    // dialog with it; the QPointer then reads null.
    QObject::connect(dialog, &QObject::destroyed, closed.get(), &Completer::complete);
    QMetaObject::invokeMethod(dialog, "open");
    co_await Completer::future(closed);
    if (!dialog)
        co_return std::nullopt;
    // Only a result of 1 counts as accepted; a close by Escape leaves another value and gives no
    // path.
    const bool accepted = dialog->property("result").toInt() == 1;
    const QUrl file = dialog->property("selectedFile").toUrl();
    dialog->deleteLater();
    if (!accepted || !file.isLocalFile())
        co_return std::nullopt;
    co_return file.toLocalFile();
}
