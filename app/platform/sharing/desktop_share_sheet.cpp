#include "platform/sharing/desktop_share_sheet.h"

#include "core/errors/app_exception.h"
#include "platform/sharing/share_request_rejected_exception.h"
#include "ui/sharing/share_sheet_view_model.h"
#include "ui/shell/image_providers.h"

#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

namespace {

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

// Windows are removed only once the event that closed the sheet has been handled.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

}  // namespace

DesktopShareSheet::DesktopShareSheet() = default;

DesktopShareSheet::~DesktopShareSheet() = default;

QQmlEngine& DesktopShareSheet::engine() {
    if (!engine_) {
        engine_ = std::make_unique<QQmlEngine>();
        installImageProviders(*engine_);
    }
    return *engine_;
}

QCoro::Task<ShareOutcome> DesktopShareSheet::present(ShareRequest request) {
    check(request);
    const std::unique_ptr<ShareSheetViewModel, LaterDeleter> viewModel(new ShareSheetViewModel(request));
    QQmlComponent component(&engine(), QUrl(QStringLiteral("qrc:/app/ui/sharing/ShareSheet.qml")));
    const std::unique_ptr<QObject, LaterDeleter> root(
        component.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(viewModel.get())}}));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window)
        throw AppException(QStringLiteral("the share sheet did not load: ") + component.errorString());

    window->setTransientParent(QGuiApplication::focusWindow());
    if (request.anchor)
        window->setPosition(request.anchor->bottomLeft().toPoint());
    window->show();
    co_return co_await qCoro(viewModel.get(), &ShareSheetViewModel::finished);
}
