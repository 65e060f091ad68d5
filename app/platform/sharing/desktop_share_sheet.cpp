/*
 * Presents a share request as a QML sheet in the app's window and waits for its view model's
 * result. The request is checked first; then the view model is made and the sheet is built from
 * ShareSheet.qml with it, put under the window's content item and opened. The sheet's destruction
 * is passed to the view model's sheetClosed. Once finished gives the outcome, the sheet, if still
 * there, and the view model are deleted later.
 */
#include "platform/sharing/desktop_share_sheet.h"

#include "core/errors/app_exception.h"
#include "platform/sharing/share_request_rejected_exception.h"
#include "platform/windows/app_window.h"
#include "ui/sharing/share_sheet_view_model.h"

#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Refuses a request with neither text nor files, with text that is given but empty, or naming any
// path that is not a regular file, before anything is shown.
void check(const ShareRequest& request) {
    if (!request.text && request.files.isEmpty())
        throw ShareRequestRejectedException(QStringLiteral("nothing to share"));
    if (request.text && request.text->isEmpty())
        throw ShareRequestRejectedException(QStringLiteral("the text to share is empty"));
    for (const QString& file : request.files) {
        if (!QFileInfo(file).isFile())
            throw ShareRequestRejectedException(QStringLiteral("no file at %1").arg(file));
    }
}

// The sheet is removed only once the event that closed it has been handled.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::shared_ptr<LocalStorageService> preferences)
    : preferences_(std::move(preferences)) {}

QCoro::Task<ShareOutcome> DesktopShareSheet::present(ShareRequest request) {
    check(request);
    QQuickWindow* window = AppWindow::find();
    if (!window)
        throw ShareRequestRejectedException(QStringLiteral("no app window to show the share sheet in"));
    // Owned here: on every exit from the coroutine, a throw included, it goes through deleteLater.
    const std::unique_ptr<ShareSheetViewModel, LaterDeleter> viewModel(new ShareSheetViewModel(request, preferences_));
    QQmlComponent component(AppWindow::engineOf(window), QUrl(QStringLiteral("qrc:/app/ui/sharing/ShareSheet.qml")));
    QObject* created =
        component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(viewModel.get())}});
    auto* sheet = qobject_cast<QQuickItem*>(created);
    // A load error gives null or an object that is not an item; the object is deleted and the
    // component's error text thrown.
    if (!sheet) {
        delete created;
        throw AppException(QStringLiteral("the share sheet did not load: ") + component.errorString());
    }
    // The window owns it, so that it goes with the window should the app end while it is open.
    sheet->setParent(window->contentItem());
    // setParent gives QObject ownership; setParentItem puts the sheet in the visual tree, so it is
    // drawn.
    sheet->setParentItem(window->contentItem());
    const QPointer<QQuickItem> shown(sheet);
    // Tells the view model when the sheet is destroyed some other way, such as with its window.
    QObject::connect(sheet, &QObject::destroyed, viewModel.get(), &ShareSheetViewModel::sheetClosed);
    // Calls the sheet's QML method "open" by name, through the meta-object.
    QMetaObject::invokeMethod(sheet, "open");
    // Suspends until finished is emitted; its argument is the outcome.
    const ShareOutcome outcome = co_await qCoro(viewModel.get(), &ShareSheetViewModel::finished);
    // The QPointer is null once the sheet is gone, so no destroyed item is touched.
    if (shown)
        shown->deleteLater();
    co_return outcome;
}
