/*
 * Keeps the colour choice of one creation visit and applies it to two-dimensional codes only.
 * Saving a finished record stores it, logs an analytics event and, for a web link, sends the link
 * to the backend. Each step is awaited in that order, so a failure stops the steps after it.
 */
#include "application/creation/create_my_codes_companion.h"

#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/codes/barcode.h"
#include "domain/codes/bidimensional_code.h"
#include "domain/codes/url_code.h"
#include "domain/creation/send_qr_url_service.h"
#include "domain/storage/create_record_repository.h"

CreateMyCodesCompanion::CreateMyCodesCompanion(std::shared_ptr<CreateRecordRepository> records,
                                               std::shared_ptr<SendQrUrlService> sendQrUrl,
                                               std::shared_ptr<AnalyticsService> analytics)
    : records_(std::move(records)), sendQrUrl_(std::move(sendQrUrl)), analytics_(std::move(analytics)) {}

void CreateMyCodesCompanion::setCustomQrColors(std::optional<quint32> foreground, std::optional<quint32> background) {
    foreground_ = foreground;
    background_ = background;
}

std::shared_ptr<const CodeObject> CreateMyCodesCompanion::withChosenColors(std::shared_ptr<const CodeObject> code) const {
    // Anything that is not a BidimensionalCode comes back as the same pointer, untouched.
    if (!dynamic_cast<const BidimensionalCode*>(code.get()))
        return code;
    const CodeObjectStyle style = code->codeObjectStyle().copyWith(foreground_, background_);
    return code->copyCommonWith({.codeObjectStyle = style});
}

QCoro::Task<> CreateMyCodesCompanion::saveCode(std::shared_ptr<const CodeObject> code) {
    co_await records_->save(code);
    const auto* barcode = dynamic_cast<const Barcode*>(code.get());
    // Barcodes report their data type through the overload taking true; other codes use the plain
    // one.
    const QString type = barcode ? barcode->serializeCodeObjectDataType(true) : code->serializeCodeObjectDataType();
    const ValueMap properties{{QStringLiteral("create_codes_type"), type},
                              {QStringLiteral("characters_number_created_code"),
                               static_cast<qint64>(code->message().size())}};
    co_await analytics_->logEvent(QStringLiteral("finish_creating_code"), properties);
    // The link is sent only after the event has been logged.
    if (const auto* url = dynamic_cast<const UrlCode*>(code.get()))
        co_await sendQrUrl_->execute(url->url());
}
