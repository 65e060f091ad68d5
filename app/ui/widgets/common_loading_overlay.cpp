/*
 * Keeps one shared loader state for QML: each show sets the loader and adds to a count, each hide
 * takes one away, and a cancellable load also joins the pop-up stack so the back gesture reaches
 * close.
 */
#include "ui/widgets/common_loading_overlay.h"

#include "core/lifetime/application_lifetime.h"
#include "resources/l10n/s.h"
#include "ui/widgets/overlay_popups.h"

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

void CommonLoadingOverlay::showCancellableProductLoad(const QString& barcode, bool multipleProducts) {
    showProductLoad(barcode, multipleProducts);
    setCancellable(true);
    // showProductLoad already emitted changed before the flag was set, so it is emitted again to
    // carry the new cancellable value.
    Q_EMIT changed();
}

void CommonLoadingOverlay::showLotteryLoad() {
    showLoader(QStringLiteral("lottery"));
}

void CommonLoadingOverlay::showLoader(const QString& loader, const QString& productText) {
    // Every show starts non-cancellable, so a plain loader shown over a cancellable one leaves the
    // pop-up stack.
    setCancellable(false);
    loader_ = loader;
    productText_ = productText;
    ++count_;
    Q_EMIT changed();
}

void CommonLoadingOverlay::hide() {
    if (count_ == 0)
        return;
    // The loader name is cleared only when the last caller hides; productText is left as it was.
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

void CommonLoadingOverlay::callOffWith(QObject* context, std::function<bool()> callOff) {
    connect(this, &CommonLoadingOverlay::cancelRequested, context, [this, callOff = std::move(callOff)] {
        if (callOff())
            hide();
    });
}

void CommonLoadingOverlay::setCancellable(bool cancellable) {
    if (cancellable_ == cancellable)
        return;
    cancellable_ = cancellable;
    // Only a real change touches the pop-up stack, so each opened is matched by one closed.
    if (cancellable)
        OverlayPopups::instance().opened(this);
    else
        OverlayPopups::instance().closed(this);
}

QCoro::Task<> CommonLoadingOverlay::duringCancellableProductLoad(QCoro::Task<> operation, const QString& barcode) {
    showCancellableProductLoad(barcode);
    // A back gesture during the lookup cancels the wait on it; the connection is dropped once the
    // wait ends.
    const QMetaObject::Connection cancel =
        connect(this, &CommonLoadingOverlay::cancelRequested, this, [this] { productLoad_.cancel(); });
    // The failure is held so the connection is dropped and the loader hidden before it is
    // rethrown, whether the lookup failed or was cancelled.
    std::exception_ptr failure;
    try {
        co_await productLoad_.run(std::move(operation));
    } catch (...) {
        failure = std::current_exception();
    }
    disconnect(cancel);
    hide();
    if (failure)
        std::rethrow_exception(failure);
}
