#include "ui/widgets/common_loading_overlay.h"

#include "core/lifetime/application_lifetime.h"
#include "resources/l10n/s.h"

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

void CommonLoadingOverlay::showLotteryLoad() {
    showLoader(QStringLiteral("lottery"));
}

void CommonLoadingOverlay::showLoader(const QString& loader, const QString& productText) {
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
    Q_EMIT changed();
}

void CommonLoadingOverlay::hideForced() {
    count_ = 0;
    loader_.clear();
    Q_EMIT changed();
}
