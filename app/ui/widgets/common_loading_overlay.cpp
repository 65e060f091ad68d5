#include "ui/widgets/common_loading_overlay.h"

#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/lifetime/application_lifetime.h"
#include "resources/l10n/s.h"
#include "ui/widgets/overlay_popups.h"

#include <memory>

CommonLoadingOverlay& CommonLoadingOverlay::instance() {
    static CommonLoadingOverlay& overlay = ApplicationLifetime::keep(new CommonLoadingOverlay);
    return overlay;
}

void CommonLoadingOverlay::show() {
    showLoader(QStringLiteral("generic"));
}

void CommonLoadingOverlay::showProductLoad(const QString& barcode, bool multipleProducts) {
    const auto s = S::current();
    showLoader(QStringLiteral("product"),
               multipleProducts ? s->searchingForBatch() : s->searchingForBarcode(barcode.toHtmlEscaped()));
}

void CommonLoadingOverlay::showCancellableProductLoad(const QString& barcode) {
    showProductLoad(barcode);
    setCancellable(true);
    Q_EMIT changed();
}

void CommonLoadingOverlay::showLotteryLoad() {
    showLoader(QStringLiteral("lottery"));
}

void CommonLoadingOverlay::showLoader(const QString& loader, const QString& productText) {
    setCancellable(false);
    loader_ = loader;
    productText_ = productText;
    ++count_;
    Q_EMIT changed();
}

void CommonLoadingOverlay::hide() {
    if (count_ == 0)
        return;
    if (--count_ == 0)
        loader_.clear();
    setCancellable(false);
    Q_EMIT changed();
}

void CommonLoadingOverlay::hideForced() {
    count_ = 0;
    loader_.clear();
    setCancellable(false);
    Q_EMIT changed();
}

void CommonLoadingOverlay::close() {
    if (cancellable_)
        Q_EMIT cancelRequested();
}

void CommonLoadingOverlay::setCancellable(bool cancellable) {
    if (cancellable_ == cancellable)
        return;
    cancellable_ = cancellable;
    if (cancellable)
        OverlayPopups::instance().opened(this);
    else
        OverlayPopups::instance().closed(this);
}

QCoro::Task<> CommonLoadingOverlay::duringCancellableProductLoad(QCoro::Task<> operation, const QString& barcode) {
    showCancellableProductLoad(barcode);
    // Settled by whichever comes first: the lookup's end or the user's cancel.
    const auto outcome = std::make_shared<Completer>();
    const QMetaObject::Connection cancel =
        connect(this, &CommonLoadingOverlay::cancelRequested, outcome.get(),
                [outcome] { outcome->fail(std::make_exception_ptr(LoadCancelled())); });
    startDetached([](QCoro::Task<> lookup, std::shared_ptr<Completer> settled) -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            co_await std::move(lookup);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            settled->fail(failure);
        else
            settled->complete();
    }(std::move(operation), outcome));
    std::exception_ptr failure;
    try {
        co_await Completer::future(outcome);
    } catch (...) {
        failure = std::current_exception();
    }
    disconnect(cancel);
    hide();
    if (failure)
        std::rethrow_exception(failure);
}
