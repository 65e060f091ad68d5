/*
 * Drives the result screen. setParams picks the contents once and builds either the paired rows or
 * the barcode number row. For contents other than a product, it also takes the favourite state
 * holder, and for two-dimensional records it logs the view and checks the rating prompt. The
 * getters read params_, qrCode_ and barcode_, which stay empty until setParams succeeds, so each
 * falls back to an empty value. Buttons log analytics events and start their async work detached,
 * and callbacks that can outlive the model check a QPointer first.
 */
#include "ui/result/code_result_screen_model.h"

#include "application/rating/rating_service.h"
#include "application/result/colour_sheet_opener.h"
#include "application/result/result_screen_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "infrastructure/storage/record_image_cache.h"
#include "platform/haptics/haptic_feedback.h"
#include "resources/l10n/s.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_bidimensional_code.h"
#include "ui/products/view_barcode.h"
#include "ui/export/code_object_options_modal.h"
#include "ui/result/code_action_runner.h"
#include "ui/result/image_detail_params.h"
#include "ui/utilities/safe_url_launcher.h"
#include "ui/widgets/toast_presenter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace {

// Maps each encoding to its localized title; an enum value outside the four cases gives an empty
// string.
QString encodingName(EncodingType encoding) {
    const auto s = S::current();
    switch (encoding) {
    case EncodingType::barcode:
        return s->CreateCodeTitle2();
    case EncodingType::qr:
        return s->CreateCodeTitle();
    case EncodingType::dataMatrix:
        return s->CreateCodeTitle4();
    case EncodingType::aztec:
        return s->CreateCodeTitle3();
    }
    return {};
}

// Fixed English labels for the analytics code_type parameter, the same in every language; an
// unknown value gives an empty string.
QString codeTypeName(EncodingType encoding) {
    switch (encoding) {
    case EncodingType::barcode:
        return QStringLiteral("Barcode");
    case EncodingType::qr:
        return QStringLiteral("QR");
    case EncodingType::dataMatrix:
        return QStringLiteral("DataMatrix");
    case EncodingType::aztec:
        return QStringLiteral("AztecCode");
    }
    return {};
}

}  // namespace

// The runner is a child of the model, so it is deleted with it, and the runner's dialog requests
// are re-emitted as this model's own signal.
CodeResultScreenModel::CodeResultScreenModel(QObject* parent)
    : QObject(parent),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()),
      runner_(new CodeActionRunner(ServiceLocator::instance().get<ErrorLogService>(), this)) {
    connect(runner_, &CodeActionRunner::dialogRequested, this, &CodeResultScreenModel::dialogRequested);
}

CodeResultScreenModel::~CodeResultScreenModel() = default;

void CodeResultScreenModel::setParams(const QVariant& params) {
    // Only the first convertible value is taken: once contents_ is set, later writes are ignored,
    // and a QVariant of another type leaves the model unchanged.
    if (contents_ || !params.canConvert<CodeResultParams>())
        return;
    paramsValue_ = params;
    params_ = params.value<CodeResultParams>();
    try {
        contents_ = ResultContentsChoice::choose(params_.codeObjectView.get(), params_.dataSource);
    } catch (...) {
        startDetached(ServiceLocator::instance().get<ErrorLogService>()->logError(std::current_exception(),
                                                                                  StackTrace::current()));
        Q_EMIT paramsChanged();
        return;
    }
    if (*contents_ == ResultContents::qrCode) {
        // The cast checks nothing at run time; it relies on choose returning qrCode only for a
        // two-dimensional view.
        qrCode_ = std::static_pointer_cast<const ViewBidimensionalCode>(params_.codeObjectView);
        entries_ = ResultBoxRows::pair(qrCode_->fields());
    } else {
        // Both created and product barcodes take this branch, so each gets a barcode number row.
        barcode_ = std::static_pointer_cast<const ViewBarcode>(params_.codeObjectView);
        // The handler runs inside copy, so each copy of the number logs copy_code with no
        // parameters.
        barcodeNumber_ = ResultBox::fromBarcodeObject(barcode_->barcodeNumberField(),
                                                      [this] { logEvent(QStringLiteral("copy_code"), {}); });
    }
    // Emitted before cubit_ is set, so isFavorite reads false until the holder's first
    // favoriteChanged.
    Q_EMIT paramsChanged();
    // The product contents come with their own state holders.
    if (*contents_ == ResultContents::productBarcode)
        return;

    cubit_ = ServiceLocator::instance().get<ResultScreenCubit>();
    // Every state change of the holder is reported as favoriteChanged, whichever field changed.
    connect(cubit_.get(), &StateHolder::stateChanged, this, &CodeResultScreenModel::favoriteChanged);
    startDetached(cubit_->setInitState(params_.codeObjectView->id(), params_.dataSource));
    if (*contents_ != ResultContents::qrCode)
        return;
    // Only scanned or memory records log the view; created ones skip it. Example: a scanned QR
    // record titled Text logs code_type "QR" and qr_category "text".
    if (params_.dataSource == CodeObjectDataSource::scanned || params_.dataSource == CodeObjectDataSource::memory)
        logEvent(QStringLiteral("view_result_screen_qrcode"),
                 {{QStringLiteral("code_type"), codeTypeName(qrCode_->encodingType())},
                  {QStringLiteral("qr_category"), qrCode_->title().toLower()}});
    // Reached only for two-dimensional contents, so barcodes never trigger the rating check from
    // this screen.
    startDetached(checkRating());
}

QString CodeResultScreenModel::contents() const {
    return contents_ ? ResultContentsChoice::toString(*contents_) : QString();
}

QString CodeResultScreenModel::identifier() const {
    return params_.codeObjectView ? params_.codeObjectView->id().value() : QString();
}

bool CodeResultScreenModel::inMemory() const {
    return params_.dataSource == CodeObjectDataSource::memory;
}

bool CodeResultScreenModel::isCreated() const {
    return params_.dataSource == CodeObjectDataSource::created;
}

QString CodeResultScreenModel::title() const {
    return params_.codeObjectView ? params_.codeObjectView->title() : QString();
}

QString CodeResultScreenModel::icon() const {
    // An icon value of 0 means no icon, so the name is looked up only for non-zero values.
    return params_.codeObjectView && params_.codeObjectView->icon() != 0
               ? TivoraIcons::iconName(params_.codeObjectView->icon())
               : QString();
}

QString CodeResultScreenModel::encodingLine() const {
    if (!qrCode_ || isCreated())
        return {};
    // Example: a scanned QR record titled Text gives the localized QR title followed by " (Text)".
    return encodingName(qrCode_->encodingType()) + QStringLiteral(" (") + qrCode_->title() + QLatin1Char(')');
}

QVariantMap CodeResultScreenModel::barcodeNumberRow() const {
    return barcodeNumber_ ? barcodeNumber_->toVariant() : QVariantMap();
}

bool CodeResultScreenModel::showsFooter(CodeObjectDataSource dataSource, bool isLaunchable) {
    // Examples: memory gives true whatever isLaunchable is, scanned gives true only when
    // launchable, and created gives false.
    return dataSource == CodeObjectDataSource::memory || (dataSource == CodeObjectDataSource::scanned && isLaunchable);
}

bool CodeResultScreenModel::footerVisible() const {
    return qrCode_ && showsFooter(params_.dataSource, qrCode_->isLaunchable());
}

QString CodeResultScreenModel::callToAction() const {
    return qrCode_ ? qrCode_->callToAction() : QString();
}

bool CodeResultScreenModel::isFavorite() const {
    // False with no holder, that is, for product contents or before params are set.
    return cubit_ && cubit_->state().isFavorite;
}

void CodeResultScreenModel::close() {
    // When onClosed is set, it replaces the pop, and popRequested is not emitted.
    if (params_.onClosed)
        params_.onClosed();
    else
        Q_EMIT popRequested();
}

void CodeResultScreenModel::share(QQuickItem* context) {
    // Does nothing before params are set and for product contents, whose own holders deal with
    // sharing.
    if (!contents_ || *contents_ == ResultContents::productBarcode)
        return;
    // These defaults cover a created barcode; a QR record overrides them below.
    RatingMoment moment = RatingMoment::after_share_created_barcode;
    QString codeType = QStringLiteral("barcode_created");
    if (qrCode_) {
        const bool scanned = params_.dataSource == CodeObjectDataSource::scanned;
        // Only scanned QR records count as scanned, so a memory QR record shares with
        // after_share_created_qr and the label "Created".
        moment = scanned ? RatingMoment::after_share : RatingMoment::after_share_created_qr;
        codeType = scanned ? QStringLiteral("QR") : QStringLiteral("Created");
    }
    // The share callback can run after the sheet outlives this model, so it logs only while the
    // guard holds.
    QPointer<CodeResultScreenModel> self(this);
    CodeObjectOptionsModal::Options options;
    options.ratingMoment = moment;
    CodeObjectOptionsModal::show(
        context, DeleteModalSource::history,
        [self, codeType](ShareFormats format) {
            if (self)
                self->logEvent(QStringLiteral("share_result"),
                               {{QStringLiteral("scan_result_sharing_option"), ShareFormatsNames::name(format)},
                                {QStringLiteral("scan_result_code_type_shared"), codeType}});
        },
        {SelectionKey{params_.codeObjectView->id(), params_.dataSource}}, params_.codeObjectView->subtitle(), false,
        std::move(options));
}

void CodeResultScreenModel::toggleFavorite() {
    if (!cubit_)
        return;
    // The state is read before the toggle starts, so mark_as_favorite is logged only when turning
    // the favourite on. The haptic fires on every toggle.
    if (!cubit_->state().isFavorite)
        logEvent(QStringLiteral("mark_as_favorite"), {{QStringLiteral("favorite_screen"), QStringLiteral("Result")}});
    ServiceLocator::instance().get<HapticFeedback>()->mediumImpact();
    startDetached(cubit_->toggleFavorite(params_.codeObjectView->id(), params_.dataSource));
}

void CodeResultScreenModel::codeAction() {
    // Barcodes have no main action, so the call does nothing for them.
    if (qrCode_)
        startDetached(runner_->run(qrCode_));
}

void CodeResultScreenModel::tapImage() {
    if (!contents_ || *contents_ == ResultContents::productBarcode)
        return;
    // A created barcode only logs the tap and does not open the image detail.
    if (barcode_) {
        logEvent(QStringLiteral("tap_result_image"),
                 {{QStringLiteral("tap_result_image_type"), QStringLiteral("Created Barcode")}});
        return;
    }
    logEvent(QStringLiteral("tap_result_image"),
             {{QStringLiteral("tap_result_image_type"), isCreated() ? QStringLiteral("Created") : QStringLiteral("QR")}});
    QPointer<CodeResultScreenModel> self(this);
    // The detail screen's action goes back through the guard to this model's codeAction, so it
    // runs on this screen's runner and is dropped once the model is gone.
    const ImageDetailParams detail{ImageDetailQrParams{qrCode_->id(), params_.dataSource,
                                                       [self] {
                                                           if (self)
                                                               self->codeAction();
                                                       },
                                                       qrCode_->callToAction()}};
    Q_EMIT navigationRequested(QStringLiteral("/code-result/image-detail"), QVariant::fromValue(detail));
}

void CodeResultScreenModel::editColour() {
    if (!qrCode_ || !isCreated())
        return;
    logEvent(QStringLiteral("open_change_qr_colour"),
             {{QStringLiteral("pro_creator_button_status"), QStringLiteral("Open")}});
    const Uuid id = qrCode_->id();
    // The cache matching the data source is used. The callback given to the opener evicts this
    // record's cached image there, so the picture made before the colour change is dropped.
    const auto provider = inMemory() ? RecordImageCache::TempCodeObject : RecordImageCache::IOCodeObject;
    ServiceLocator::instance().get<ColourSheetOpener>()->open(
        id, params_.dataSource, [id, provider] { RecordImageCache::instance().evict(provider, id); });
}

const ResultBox* CodeResultScreenModel::box(int entry, int half) const {
    // Gives null for any index out of range. Example: with two entries of two halves each, box(1,
    // 1) is the last box, and box(2, 0) and box(0, 2) are null.
    if (entry < 0 || half < 0 || entry >= static_cast<int>(entries_.size()))
        return nullptr;
    const auto& rows = entries_[static_cast<size_t>(entry)];
    return half < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(half)] : nullptr;
}

void CodeResultScreenModel::copyRow(int entry, int half) {
    if (const ResultBox* row = box(entry, half))
        copy(*row);
}

void CodeResultScreenModel::copyBarcodeNumber() {
    if (barcodeNumber_)
        copy(*barcodeNumber_);
}

void CodeResultScreenModel::copy(const ResultBox& box) const {
    // A box that cannot be copied gives no clipboard change and no toast. Otherwise onCopy runs
    // before the text is written.
    if (!box.copyable)
        return;
    if (box.onCopy)
        box.onCopy();
    QGuiApplication::clipboard()->setText(box.clipboardText());
    ToastPresenter::instance().showToast(box.copyToast(), true);
}

void CodeResultScreenModel::tapValue(int entry, int half, int value) {
    const ResultBox* row = box(entry, half);
    // Out-of-range indices are ignored, and a value with no tap target launches nothing.
    if (!row || value < 0 || value >= row->values.size())
        return;
    if (const auto target = row->tapTarget(row->values[value]))
        startDetached(SafeUrlLauncher::launchUrlSafely(*target, this));
}

void CodeResultScreenModel::logEvent(const QString& name, const ValueMap& parameters) const {
    // An empty map is sent as no parameters at all rather than as an empty map.
    startDetached(analytics_->logEvent(name, parameters.isEmpty() ? std::nullopt : std::optional<ValueMap>(parameters)));
}

QCoro::Task<> CodeResultScreenModel::checkRating() {
    QPointer<CodeResultScreenModel> self(this);
    const auto rating = ServiceLocator::instance().get<RatingService>();
    // The guard is checked after the await before params_ is read, because the model may be gone
    // by then.
    const bool due = co_await rating->shouldShow();
    if (!due || !self)
        co_return;
    // fromScanner wins over the data source. A scanned record opened from elsewhere uses
    // open_code_history, and created or memory records show no prompt.
    if (params_.fromScanner.value_or(false))
        co_await rating->execute(true, RatingMoment::after_scan_qr);
    else if (params_.dataSource == CodeObjectDataSource::scanned)
        co_await rating->execute(true, RatingMoment::open_code_history);
}
