/*
 * Backs the image detail screen for either variant of ImageDetailParams. setParams keeps the first
 * convertible value and, for a retail barcode, builds the picture list and sets the zoom lock. The
 * getters branch through qr() and barcode(), each null until params are set or when the other
 * variant is held. QR params offer the main action and export. Barcode params offer share, the
 * marketplace and picture selection, which resets the zoom of the child PictureZoom.
 */
#include "ui/result/image_detail_screen_model.h"

#include "application/rating/rating_service.h"
#include "application/export/export_companion.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "infrastructure/storage/record_image_cache.h"
#include "resources/l10n/s.h"
#include "ui/result/network_picture_provider.h"
#include "ui/result/picture_zoom.h"
#include "ui/widgets/toast_presenter.h"

#include <QPointer>

ImageDetailScreenModel::ImageDetailScreenModel(QObject* parent) : QObject(parent), zoom_(new PictureZoom(this)) {}

void ImageDetailScreenModel::setParams(const QVariant& params) {
    // Only the first convertible value is taken; later writes and values of other types are
    // ignored.
    if (params_ || !params.canConvert<ImageDetailParams>())
        return;
    paramsValue_ = params;
    params_ = params.value<ImageDetailParams>();
    if (const auto* detail = barcode()) {
        const auto provider =
            detail->dataSource == CodeObjectDataSource::memory ? RecordImageCache::TempBarcodeProduct
                                                               : RecordImageCache::IOBarcodeProduct;
        // The stored picture is always index 0, followed by each link in order. Example: two links
        // give three pictures.
        pictures_.append(RecordImageCache::instance().source(provider, detail->id.value()).toString());
        for (const QString& link : detail->images)
            pictures_.append(NetworkPictureProvider::source(link));
        zoom_->setLockZoom(detail->lockZoom);
    }
    Q_EMIT paramsChanged();
}

const ImageDetailQrParams* ImageDetailScreenModel::qr() const {
    return params_ ? std::get_if<ImageDetailQrParams>(&params_->params) : nullptr;
}

const ImageDetailBarcodeParams* ImageDetailScreenModel::barcode() const {
    return params_ ? std::get_if<ImageDetailBarcodeParams>(&params_->params) : nullptr;
}

QString ImageDetailScreenModel::contents() const {
    if (qr())
        return QStringLiteral("qrCode");
    return barcode() ? QStringLiteral("barcode") : QString();
}

QString ImageDetailScreenModel::identifier() const {
    if (const auto* detail = qr())
        return detail->id.value();
    return barcode() ? barcode()->id.value() : QString();
}

bool ImageDetailScreenModel::inMemory() const {
    if (const auto* detail = qr())
        return detail->dataSource == CodeObjectDataSource::memory;
    return barcode() && barcode()->dataSource == CodeObjectDataSource::memory;
}

QString ImageDetailScreenModel::callToAction() const {
    return qr() ? qr()->callToAction : QString();
}

QString ImageDetailScreenModel::fallbackPicture() const {
    // For a barcode, this is the code-object cache entry with the same id, not the product
    // picture; QR params give an empty string.
    if (!barcode())
        return {};
    return RecordImageCache::instance()
        .source(inMemory() ? RecordImageCache::TempCodeObject : RecordImageCache::IOCodeObject, identifier())
        .toString();
}

void ImageDetailScreenModel::close() {
    Q_EMIT popRequested();
}

void ImageDetailScreenModel::action() {
    // The callback comes from the result screen, which checks its own guard before running the
    // main action.
    if (const auto* detail = qr(); detail && detail->onAction)
        detail->onAction();
}

void ImageDetailScreenModel::exportAs(const QString& format, QQuickItem* context) {
    // Export is offered only for QR params; barcodes share through their onShare callback instead.
    if (qr())
        startDetached(exportRecord(format, context));
}

QCoro::Task<> ImageDetailScreenModel::exportRecord(QString format, QPointer<QQuickItem> context) {
    QPointer<ImageDetailScreenModel> self(this);
    // The params are copied before the first await, so the values stay readable even if the model
    // is destroyed while suspended.
    const ImageDetailQrParams detail = *qr();
    auto& locator = ServiceLocator::instance();
    const bool memory = detail.dataSource == CodeObjectDataSource::memory;
    startDetached(locator.get<AnalyticsService>()->logEvent(
        QStringLiteral("share_result"), ValueMap{{QStringLiteral("scan_result_sharing_option"), format},
                                                 {QStringLiteral("scan_result_code_type_shared"), QStringLiteral("QR")}}));
    // Memory and stored records are exported by the companion registered under the matching name.
    const auto companion = locator.get<ExportCompanion>(memory ? QStringLiteral("inMemoryExportCompanion")
                                                               : QStringLiteral("iOExportCompanion"));
    const auto s = S::current();
    // Only memory records get a title for the CSV and text exports.
    const std::optional<QString> title = memory ? std::optional(s->batchScanTitle()) : std::nullopt;
    const QList<SelectionKey> keys{SelectionKey{detail.id, detail.dataSource}};
    ShareOutcome outcome = ShareOutcome::dismissed;
    // "image" and "csv" pick their own export, and any other format string exports as text.
    if (format == QLatin1String("image"))
        outcome = co_await companion->exportImage(context, keys);
    else if (format == QLatin1String("csv"))
        outcome = co_await companion->exportCsv(context, title, keys);
    else
        outcome = co_await companion->exportTxt(context, title, keys);
    // The companion exports nothing once the screen is gone; a sheet closed without sharing has
    // nothing to report.
    if (context && outcome == ShareOutcome::success)
        ToastPresenter::instance().showToast(
            format == QLatin1String("image") ? s->feedbackToastShareDownload() : s->feedbackToastShareSuccess(), true);
    const auto rating = locator.get<RatingService>();
    // The rating check follows every export, whatever its outcome, and stops if the model is gone
    // after the await.
    const bool due = co_await rating->shouldShow();
    if (!due || !self)
        co_return;
    // Only scanned records use after_share; created and memory records both use
    // after_share_created_qr.
    const RatingMoment moment = detail.dataSource == CodeObjectDataSource::scanned ? RatingMoment::after_share
                                                                                   : RatingMoment::after_share_created_qr;
    co_await rating->execute(true, moment);
}

void ImageDetailScreenModel::share() {
    if (const auto* detail = barcode(); detail && detail->onShare)
        detail->onShare();
}

bool ImageDetailScreenModel::hasMarketplace() const {
    const auto* detail = barcode();
    return detail && detail->onMarketplace;
}

void ImageDetailScreenModel::marketplace() {
    if (const auto* detail = barcode(); detail && detail->onMarketplace)
        detail->onMarketplace();
}

void ImageDetailScreenModel::select(int index) {
    // Out-of-range indices are ignored, and so is the current index, so choosing the same picture
    // again keeps its zoom. Example: with three pictures, select(3) does nothing.
    if (index < 0 || index >= pictures_.size() || index == currentIndex_)
        return;
    // The zoom is reset before the index changes, so the next picture opens unzoomed instead of
    // with the previous picture's transform.
    zoom_->reset();
    currentIndex_ = index;
    Q_EMIT currentIndexChanged();
}
