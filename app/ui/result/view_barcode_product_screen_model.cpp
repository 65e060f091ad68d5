/*
 * Backs the barcode product result for QML by following two state holders fetched from the service
 * locator in setParams: the product state holder and the favourite state holder. Each product
 * state change rebuilds the header, allergen and section values, each only when its own selection
 * differs, and emits one signal per changed part. User actions log analytics, then start detached
 * coroutines that check a QPointer to this model before touching it after an await. The outcome of
 * a failed lookup is kept in lookup_, so that sectionOf can pick the card to show.
 */
#include "ui/result/view_barcode_product_screen_model.h"

#include "application/rating/rating_service.h"
#include "application/result/result_screen_cubit.h"
#include "application/result/view_product_barcode_screen_cubit.h"
#include "application/scanner/lookup_failure.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "infrastructure/storage/record_image_cache.h"
#include "platform/haptics/haptic_feedback.h"
#include "platform/links/link_opener.h"
#include "resources/l10n/s.h"
#include "ui/export/code_object_options_modal.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"
#include "ui/result/image_detail_params.h"
#include "ui/result/network_picture_provider.h"
#include "ui/result/product_link_launch.h"
#include "ui/result/product_number_format.h"
#include "ui/result/product_section_contents.h"
#include "ui/result/product_view_event.h"
#include "ui/result/result_survey_view_model.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Widths up to and including this value get the short description; see descriptionMaxLines.
constexpr qreal narrowScreenWidth = 321;

// True for the e-commerce, food and cosmetic product views; tapImage passes the negation of this
// to the image detail.
bool zoomable(const ViewBarcode& view) {
    return dynamic_cast<const ViewBarcodeECommerceProduct*>(&view) ||
           dynamic_cast<const ViewBarcodeFoodProduct*>(&view) ||
           dynamic_cast<const ViewBarcodeCosmeticProduct*>(&view);
}

// The product's picture links, or an empty list for a view that is no ViewBarcodeProduct.
QStringList imagesOf(const ViewBarcode& view) {
    const auto* product = dynamic_cast<const ViewBarcodeProduct*>(&view);
    return product ? product->images() : QStringList();
}

}  // namespace

ViewBarcodeProductScreenModel::ViewBarcodeProductScreenModel(QObject* parent)
    : QObject(parent), analytics_(ServiceLocator::instance().get<AnalyticsService>()) {}

// The product state holder is closed together with this model; without params it was never
// fetched, so nothing is closed.
ViewBarcodeProductScreenModel::~ViewBarcodeProductScreenModel() {
    if (cubit_)
        cubit_->close();
}

// Runs once: a second call, or params that are no CodeResultParams or carry no barcode view,
// leaves the model untouched. The survey model wraps the survey the product state holder embeds,
// so it can only be built after cubit_ is set. paramsChanged goes out before initialize, so
// identifier, inMemory and survey are already readable when the first product state is handled.
void ViewBarcodeProductScreenModel::setParams(const QVariant& params) {
    if (cubit_ || !params.canConvert<CodeResultParams>())
        return;
    const auto next = params.value<CodeResultParams>();
    const auto barcode = std::dynamic_pointer_cast<const ViewBarcode>(next.codeObjectView);
    if (!barcode)
        return;
    paramsValue_ = params;
    params_ = next;
    lookup_ = next.productLookup;
    auto& locator = ServiceLocator::instance();
    functions_ = locator.get<FunctionService>();
    cubit_ = locator.get<ViewProductBarcodeScreenCubit>();
    survey_ = new ResultSurveyViewModel(&cubit_->survey(), this);
    connect(cubit_.get(), &StateHolder::stateChanged, this, &ViewBarcodeProductScreenModel::onStateChanged);
    favorite_ = locator.get<ResultScreenCubit>();
    connect(favorite_.get(), &StateHolder::stateChanged, this, &ViewBarcodeProductScreenModel::favoriteChanged);
    // Loads whether the record is a favourite without waiting; favoriteChanged then follows the
    // favourite holder's stateChanged.
    startDetached(favorite_->setInitState(barcode->id(), barcode->dataSource()));
    Q_EMIT paramsChanged();
    cubit_->initialize(barcode);
}

std::shared_ptr<const ViewBarcode> ViewBarcodeProductScreenModel::view() const {
    return cubit_ ? cubit_->state().view : nullptr;
}

// A server that answers too slowly or fails is no lost connection: the card says the search timed
// out or could not be completed. Without a backend no lookup can be made: the card is that of a
// code with nothing to show, and offers no retry.
QVariantMap ViewBarcodeProductScreenModel::sectionOf(const ViewBarcode& view) const {
    // The checks run in this order. For a view with no product, a lookup marked failed and no
    // configured backend, the card is the one without backend; a timed-out lookup wins over both.
    if (!view.isProductRetrieved() && lookup_ == ProductLookupOutcome::timedOut)
        return ProductSectionContents::timedOut(view);
    if (!view.isProductRetrieved() && !functions_->isConfigured())
        return ProductSectionContents::withoutBackend();
    if (!view.isProductRetrieved() && lookup_ == ProductLookupOutcome::failed)
        return ProductSectionContents::lookupFailed(view);
    return ProductSectionContents::of(view, ProductNumberFormat());
}

// Header and allergens are compared separately, so each signal fires only on a real change. The
// section rebuild, the rows and the view event stop early while the shown view equals the one last
// handled, so a state change that keeps the view equal logs no second view event.
void ViewBarcodeProductScreenModel::onStateChanged() {
    const auto shown = view();
    if (!shown)
        return;
    const auto header = ProductHeaderState::from(*shown);
    if (header != header_) {
        header_ = header;
        Q_EMIT headerChanged();
    }
    const auto allergens = ProductAllergenState::from(*shown);
    if (allergens != allergens_) {
        allergens_ = allergens;
        Q_EMIT allergensChanged();
    }
    if (sectionView_ && sectionView_->equals(*shown))
        return;
    sectionView_ = shown;
    section_ = sectionOf(*shown);
    // Rows are rebuilt from scratch. Only the uncategorised view fills them; other views leave the
    // list empty, and copyProductRow then ignores every index.
    productRows_.clear();
    // Shared by the barcode-number row of the uncategorised rows and by barcodeNumber_, so a copy
    // from either one logs copy_code.
    const auto copied = [this] { logEvent(QStringLiteral("copy_code"), {}); };
    if (const auto* other = dynamic_cast<const ViewBarcodeUncategorizedProduct*>(shown.get())) {
        productRows_.push_back({ResultBox::fromProduct(other->barcodeNumberField(),
                                                       S::current()->codeCopiedToClipboard(), copied)});
        // Category and country become plain rows with no copy toast, each only when present and
        // not empty.
        for (const auto& field : {other->categoryField(), other->countryField()})
            if (field && !field->value.isEmpty())
                productRows_.push_back({ResultBox::fromProduct({field->label, field->value, false}, std::nullopt, {})});
        // Stored under "rows" for QML; the index of each row here is the entry that copyProductRow
        // takes.
        section_.insert(QStringLiteral("rows"), ResultBoxRows::toVariant(productRows_));
    }
    barcodeNumber_ = ResultBox::fromProduct(shown->barcodeNumberField(), S::current()->codeCopiedToClipboard(), copied);
    logEvent(QStringLiteral("view_result_screen_barcode"), ProductViewEvent::parameters(*shown));
    Q_EMIT sectionChanged();
}

QString ViewBarcodeProductScreenModel::identifier() const {
    return params_.codeObjectView ? params_.codeObjectView->id().value() : QString();
}

bool ViewBarcodeProductScreenModel::inMemory() const {
    return params_.codeObjectView && params_.codeObjectView->dataSource() == CodeObjectDataSource::memory;
}

// Empty until a header exists. The first entry is the stored product picture from the record
// cache, keyed by identifier, with the temporary or the stored provider chosen by inMemory. The
// header's links follow it, each through the network picture provider.
QStringList ViewBarcodeProductScreenModel::headerPictures() const {
    if (!header_)
        return {};
    const auto provider = inMemory() ? RecordImageCache::TempBarcodeProduct : RecordImageCache::IOBarcodeProduct;
    QStringList pictures{RecordImageCache::instance().source(provider, identifier()).toString()};
    for (const QString& link : header_->images)
        pictures << NetworkPictureProvider::source(link);
    return pictures;
}

QString ViewBarcodeProductScreenModel::fallbackPicture() const {
    if (!params_.codeObjectView)
        return {};
    const auto provider = inMemory() ? RecordImageCache::TempCodeObject : RecordImageCache::IOCodeObject;
    return RecordImageCache::instance().source(provider, identifier()).toString();
}

QObject* ViewBarcodeProductScreenModel::survey() const {
    return survey_;
}

// Before the first state this is a box with one empty value, so QML always reads a map of the same
// shape.
QVariantMap ViewBarcodeProductScreenModel::barcodeNumberRow() const {
    if (!barcodeNumber_)
        return ResultBox{.values = {QString()}}.toVariant();
    return barcodeNumber_->toVariant();
}

bool ViewBarcodeProductScreenModel::footerVisible() const {
    const auto shown = view();
    return shown && shown->hasProductLink();
}

bool ViewBarcodeProductScreenModel::isFavorite() const {
    return favorite_ && favorite_->state().isFavorite;
}

// For example, 320 or 321 gives 3 lines, and 360 gives 5.
int ViewBarcodeProductScreenModel::descriptionMaxLines(qreal screenWidth) {
    return screenWidth <= narrowScreenWidth ? 3 : 5;
}

// ratingChecked_ is set before the task starts, so a second call, even while the check is still
// running, starts no second check.
void ViewBarcodeProductScreenModel::firstShown() {
    if (ratingChecked_ || !cubit_)
        return;
    ratingChecked_ = true;
    startDetached(checkRating());
}

// The sources are read before the await; after it, the task stops if the model is gone. A scanner
// origin wins over a history origin, and a result that is neither shows no prompt even when one is
// due.
QCoro::Task<> ViewBarcodeProductScreenModel::checkRating() {
    QPointer<ViewBarcodeProductScreenModel> self(this);
    const auto rating = ServiceLocator::instance().get<RatingService>();
    const bool fromScanner = params_.fromScanner.value_or(false);
    const bool fromHistory = params_.codeObjectView->dataSource() == CodeObjectDataSource::scanned;
    const bool due = co_await rating->shouldShow();
    if (!due || !self)
        co_return;
    if (fromScanner)
        co_await rating->execute(true, RatingMoment::after_scan_barcode);
    else if (fromHistory)
        co_await rating->execute(true, RatingMoment::open_code_history);
}

void ViewBarcodeProductScreenModel::close() {
    if (params_.onClosed)
        params_.onClosed();
    else
        Q_EMIT popRequested();
}

void ViewBarcodeProductScreenModel::share(QQuickItem* context) {
    startDetached(shareProductLink(context));
}

// A product view with a product URL is shared as a link under the loading overlay. Any other view
// opens the options sheet for this record, with the after_share rating moment. The sheet's format
// callback holds only a QPointer, so a choice made after the model is gone logs nothing.
QCoro::Task<> ViewBarcodeProductScreenModel::shareProductLink(QPointer<QQuickItem> context) {
    const auto shown = view();
    if (!shown)
        co_return;
    if (dynamic_cast<const ViewBarcodeProduct*>(shown.get()) && shown->productUrl()) {
        logEvent(QStringLiteral("share_result"),
                 {{QStringLiteral("scan_result_sharing_option"), QStringLiteral("urlAmazon")},
                  {QStringLiteral("scan_result_code_type_shared"), QStringLiteral("Barcode")}});
        auto sharing = cubit_->shareUrl(context, S::current()->shareAmazonResult());
        co_await CommonLoadingOverlay::instance().during(std::move(sharing));
        co_return;
    }
    QPointer<ViewBarcodeProductScreenModel> self(this);
    CodeObjectOptionsModal::Options options;
    options.ratingMoment = RatingMoment::after_share;
    CodeObjectOptionsModal::show(
        context, DeleteModalSource::history,
        [self](ShareFormats format) {
            if (self)
                self->logEvent(QStringLiteral("share_result"),
                               {{QStringLiteral("scan_result_sharing_option"), ShareFormatsNames::name(format)},
                                {QStringLiteral("scan_result_code_type_shared"), QStringLiteral("Barcode")}});
        },
        {SelectionKey{shown->id(), shown->dataSource()}}, shown->subtitle(), false, std::move(options));
}

// Only marking is logged, not unmarking; the check reads the favourite state before the toggle
// starts.
void ViewBarcodeProductScreenModel::toggleFavorite() {
    const auto shown = view();
    if (!shown)
        return;
    if (!favorite_->state().isFavorite)
        logEvent(QStringLiteral("mark_as_favorite"), {{QStringLiteral("favorite_screen"), QStringLiteral("Result")}});
    ServiceLocator::instance().get<HapticFeedback>()->mediumImpact();
    startDetached(favorite_->toggleFavorite(shown->id(), shown->dataSource()));
}

// The marketplace action is left empty when the view has no product link. Both callbacks hold
// QPointers to this model and to the context item, since the detail route can outlive either; once
// the context is gone, a share from the detail passes a null item.
void ViewBarcodeProductScreenModel::tapImage(QQuickItem* context) {
    const auto shown = view();
    if (!shown)
        return;
    logEvent(QStringLiteral("tap_result_image"), {{QStringLiteral("tap_result_image_type"), QStringLiteral("Barcode")}});
    QPointer<ViewBarcodeProductScreenModel> self(this);
    QPointer<QQuickItem> anchor(context);
    std::function<void()> onMarketplace = nullptr;
    if (shown->hasProductLink()) {
        onMarketplace = [self] {
            if (self)
                self->canLaunchAmazon();
        };
    }
    const ImageDetailParams detail{ImageDetailBarcodeParams{shown->id(), shown->dataSource(), imagesOf(*shown),
                                                            std::move(onMarketplace),
                                                            [self, anchor] {
                                                                if (self)
                                                                    self->share(anchor);
                                                            },
                                                            !zoomable(*shown)}};
    Q_EMIT navigationRequested(QStringLiteral("/code-result/image-detail"), QVariant::fromValue(detail));
}

// Does nothing before the first state, or for a row that is not copyable.
void ViewBarcodeProductScreenModel::copyBarcodeNumber() {
    if (!barcodeNumber_ || !barcodeNumber_->copyable)
        return;
    barcodeNumber_->onCopy();
    QGuiApplication::clipboard()->setText(barcodeNumber_->clipboardText());
    ToastPresenter::instance().showToast(barcodeNumber_->copyToast(), true);
}

// Out-of-range indices are ignored, which includes any index while the list is empty; each row
// copies the first box of its entries.
void ViewBarcodeProductScreenModel::copyProductRow(int entry) {
    if (entry < 0 || entry >= static_cast<int>(productRows_.size()))
        return;
    const ResultBox& row = productRows_[static_cast<size_t>(entry)].front();
    if (!row.copyable)
        return;
    if (row.onCopy)
        row.onCopy();
    QGuiApplication::clipboard()->setText(row.clipboardText());
    ToastPresenter::instance().showToast(row.copyToast(), true);
}

void ViewBarcodeProductScreenModel::canLaunchAmazon() {
    startDetached(launchAmazonWhenOnline());
}

// Checks the connection before openMarketplace, which checks it again. Only this path raises the
// footer's offline alert, while an offline result inside openMarketplace raises the sections'
// dialog.
QCoro::Task<> ViewBarcodeProductScreenModel::launchAmazonWhenOnline() {
    QPointer<ViewBarcodeProductScreenModel> self(this);
    const auto connectivity = ServiceLocator::instance().get<ConnectivityCheckerService>();
    const bool online = co_await connectivity->hasConnection();
    if (!self)
        co_return;
    if (!online) {
        Q_EMIT offlineAlertRequested();
        co_return;
    }
    co_await openMarketplace(QStringLiteral("CTA"));
}

void ViewBarcodeProductScreenModel::goToAmazon(const QString& origin) {
    startDetached(openMarketplace(origin));
}

// The failure is kept in an exception_ptr because co_await is not allowed inside a catch handler,
// and logging the error needs an await. The dialog needs the model to be alive, but the error is
// still logged after the model is gone, since errorLog was fetched before the await.
QCoro::Task<> ViewBarcodeProductScreenModel::openMarketplace(QString origin) {
    QPointer<ViewBarcodeProductScreenModel> self(this);
    const auto shown = view();
    if (!shown)
        co_return;
    const auto connectivity = ServiceLocator::instance().get<ConnectivityCheckerService>();
    const bool online = co_await connectivity->hasConnection();
    if (!self)
        co_return;
    if (!online) {
        Q_EMIT noConnectionDialogRequested();
        co_return;
    }
    logEvent(QStringLiteral("search_on_amazon"), {{QStringLiteral("buttons_result_page_amazon"), origin}});
    const auto errorLog = ServiceLocator::instance().get<ErrorLogService>();
    std::exception_ptr failure;
    try {
        co_await openProductLink(ServiceLocator::instance().get<LinkOpener>(), shown);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (self)
        Q_EMIT linkUnavailableDialogRequested();
    co_await errorLog->logError(failure, StackTrace::current());
}

void ViewBarcodeProductScreenModel::retry() {
    startDetached(refresh());
}

// The state holder and params are copied, so the awaited load and the success callback keep
// working after the screen is left. A cancel tells the holder to cancel the refresh and changes
// nothing else, and a success runs the params' product-updated callback. Any other failure stores
// its outcome in lookup_ and rebuilds the section, so sectionOf shows the timed-out or
// lookup-failed card.
QCoro::Task<> ViewBarcodeProductScreenModel::refresh() {
    const auto shown = view();
    if (!shown)
        co_return;
    QPointer<ViewBarcodeProductScreenModel> self(this);
    // Held here: the screen may be left while the lookup runs.
    const auto cubit = cubit_;
    const CodeResultParams params = params_;
    bool found = false;
    bool cancelled = false;
    ProductLookupOutcome lookup = ProductLookupOutcome::none;
    try {
        auto refreshing = cubit->refreshProduct(shown->dataSource());
        co_await CommonLoadingOverlay::instance().duringCancellableProductLoad(std::move(refreshing), shown->subtitle());
        found = true;
    } catch (const LoadCancelled&) {
        cubit->cancelRefresh();
        cancelled = true;
    } catch (...) {
        // The card stays, names the cause and can be tried again.
        lookup = lookupOutcomeOf(std::current_exception());
    }
    if (found) {
        params.productUpdated();
        co_return;
    }
    if (cancelled || !self)
        co_return;
    self->lookup_ = lookup;
    if (const auto current = self->view()) {
        self->section_ = self->sectionOf(*current);
        Q_EMIT self->sectionChanged();
    }
}

void ViewBarcodeProductScreenModel::scanAgain() {
    params_.scanAgain();
}

// An empty parameter map is sent as no parameters at all.
void ViewBarcodeProductScreenModel::logEvent(const QString& name, const ValueMap& parameters) const {
    startDetached(analytics_->logEvent(name, parameters.isEmpty() ? std::nullopt : std::optional<ValueMap>(parameters)));
}
