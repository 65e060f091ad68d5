/*
 * Drives the batch list from the batch state holder. The constructor subscribes to the holder and
 * asks for the stored batch, and onState turns each new state into list signals, scanner
 * callbacks, the loading overlay or a route to the results. Taps, options and export read the
 * current item list and post events to the holder. Callbacks that may run after this model is gone
 * hold the holder only weakly. The overlay's cancel is registered to call the holder's product
 * lookup cancel.
 */
#include "ui/scanner/batch_scan_screen_view_model.h"

#include "application/scanner/batch_scan_screen_bloc.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/ad_load_service.h"
#include "domain/analytics/analytics_service.h"
#include "infrastructure/storage/record_image_cache.h"
#include "resources/l10n/s.h"
#include "ui/ads/interstitial_then.h"
#include "ui/codes/view_code_object.h"
#include "ui/export/code_object_options_modal.h"
#include "ui/products/view_barcode.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"
#include "ui/widgets/common_loading_overlay.h"

// The first load is requested last, after the state connection is made, so its states reach
// onState.
BatchScanScreenViewModel::BatchScanScreenViewModel(QObject* parent)
    : QObject(parent),
      bloc_(ServiceLocator::instance().get<BatchScanScreenBloc>()),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()),
      ads_(ServiceLocator::instance().get<AdLoadService>()) {
    connect(bloc_.get(), &StateHolder::stateChanged, this, &BatchScanScreenViewModel::onState);
    CommonLoadingOverlay::instance().callOffWith(this, [bloc = bloc_] { return bloc->cancelProductLookup(); });
    bloc_->add(BatchScanScreenLoadBatchScans{});
}

BatchScanScreenViewModel::~BatchScanScreenViewModel() {
    bloc_->close();
}

void BatchScanScreenViewModel::setParams(const QVariant& params) {
    params_ = params.value<BatchScanScreenParams>();
    Q_EMIT paramsChanged();
}

// For example, a batch of 4 items gives the title followed by " (4)".
QString BatchScanScreenViewModel::title() const {
    return S::current()->batchScanTitle() + QStringLiteral(" (%1)").arg(bloc_->state().status().scanItems().size());
}

bool BatchScanScreenViewModel::empty() const {
    return bloc_->state().status().scanItems().isEmpty();
}

// One map per item, in list order; the index that QML passes back to tapItem and itemOptions
// refers to this order.
QVariantList BatchScanScreenViewModel::items() const {
    QVariantList rows;
    for (const auto& item : bloc_->state().status().scanItems()) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), item->id().value()},
            {QStringLiteral("title"), item->subtitle()},
            {QStringLiteral("date"), item->creationDate().toQDateTime()},
            {QStringLiteral("imageSource"),
             RecordImageCache::instance().source(RecordImageCache::TempCodeObject, item->id().value())},
        });
    }
    return rows;
}

// previousKind_ is updated before the switch, so the next state sees this one. stateChanged goes
// out for every state, and the work for each kind follows.
void BatchScanScreenViewModel::onState() {
    const BatchScanScreenState state = bloc_->state();
    const auto previous = previousKind_;
    previousKind_ = state.kind();
    Q_EMIT stateChanged();
    switch (state.kind()) {
    case BatchScanScreenState::Kind::initial:
        break;
    // For example, initial followed by itemsLoaded calls nothing, while itemsLoaded after an item
    // was removed calls onItemsChanged.
    case BatchScanScreenState::Kind::itemsLoaded:
        // Every change after the first load, also one after a product refresh, so that the
        // scanner's count follows the list; the refresh's own reload changes no count.
        if (previous && previous != BatchScanScreenState::Kind::initial &&
            previous != BatchScanScreenState::Kind::reloadBarcodeProduct && params_.onItemsChanged)
            params_.onItemsChanged();
        break;
    // The scanner's callback runs before the list is popped.
    case BatchScanScreenState::Kind::itemsSaved:
        if (params_.onItemsSaved)
            params_.onItemsSaved();
        AppRouter::instance().pop(false);
        break;
    case BatchScanScreenState::Kind::reloadBarcodeProduct:
        CommonLoadingOverlay::instance().showCancellableProductLoad(state.barcodeText());
        break;
    // The overlay is forced closed before the results are pushed, and the results carry the lookup
    // outcome the state reports.
    case BatchScanScreenState::Kind::reloadedCompleteBarcodeProduct:
        CommonLoadingOverlay::instance().hideForced();
        startDetached(navigateToResults(state.viewCodeObject(), state.lookup()));
        break;
    }
}

void BatchScanScreenViewModel::back() {
    AppRouter::instance().pop(true);
}

void BatchScanScreenViewModel::scanFromEmpty() {
    startDetached(analytics_->logEvent(QStringLiteral("tap_scan_batch_empty_screen")));
    AppRouter::instance().pop(false);
}

void BatchScanScreenViewModel::finish() {
    startDetached(analytics_->logEvent(
        QStringLiteral("save_batch_scan"),
        ValueMap{{QStringLiteral("batch_scan_number"), static_cast<qint64>(bloc_->state().status().scanItems().size())}}));
    startDetached(saveAfterInterstitial());
}

// The save event is posted only after the interstitial step, and only if the holder still exists
// by then; the holder is held weakly so that the ad does not keep it alive.
QCoro::Task<> BatchScanScreenViewModel::saveAfterInterstitial() {
    const std::weak_ptr<BatchScanScreenBloc> weak = bloc_;
    const auto ads = ads_;
    const auto save = [weak] {
        if (const auto bloc = weak.lock())
            bloc->add(BatchScanScreenSaveRecords{});
    };
    co_await showInterstitialThen(ads, InterstitialAdSource::scanned_batch, save);
}

// Out-of-range indices are ignored. A barcode whose product was never retrieved is sent to the
// holder for an update instead of being opened, and every other item opens the results at once.
void BatchScanScreenViewModel::tapItem(int index) {
    const auto& items = bloc_->state().status().scanItems();
    if (index < 0 || index >= items.size())
        return;
    const auto& item = items.at(index);
    const auto* barcode = dynamic_cast<const ViewBarcode*>(item.get());
    if (barcode && !barcode->isProductRetrieved())
        bloc_->add(BatchScanScreenUpdateBarcodeProduct{item->id()});
    else
        startDetached(navigateToResults(item));
}

// The sheet gets the item as an in-memory record. Delete is logged on tap, but the item leaves the
// list only when the sheet reports a deletion and the holder still exists.
void BatchScanScreenViewModel::itemOptions(int index, QQuickItem* context) {
    const auto& items = bloc_->state().status().scanItems();
    if (index < 0 || index >= items.size())
        return;
    const auto& item = items.at(index);
    startDetached(analytics_->logEvent(QStringLiteral("tap_side_menu_batch_codes")));
    const auto analytics = analytics_;
    const auto chosen = [analytics](const QString& option) {
        startDetached(analytics->logEvent(QStringLiteral("select_side_menu_batch_option"),
                                          ValueMap{{QStringLiteral("batch_side_menu_selected_option"), option}}));
    };
    const std::weak_ptr<BatchScanScreenBloc> weak = bloc_;
    const Uuid id = item->id();
    CodeObjectOptionsModal::Options options;
    options.onTapDelete = [chosen] { chosen(QStringLiteral("delete")); };
    options.onDeleteResponse = [weak, id](bool deleted) {
        if (const auto bloc = weak.lock(); bloc && deleted)
            bloc->add(BatchScanScreenRemoveItem{id});
    };
    CodeObjectOptionsModal::show(
        context, DeleteModalSource::batch, [chosen](ShareFormats format) { chosen(ShareFormatsNames::name(format)); },
        {SelectionKey{id, CodeObjectDataSource::memory}}, item->subtitle(), true, std::move(options));
}

// Nothing happens for an empty batch. One item titles the sheet with its subtitle, while, for
// example, 3 items use the multiple-codes text with 3. A confirmed deletion removes every item
// from the list.
void BatchScanScreenViewModel::exportAll(QQuickItem* context) {
    const auto& items = bloc_->state().status().scanItems();
    if (items.isEmpty())
        return;
    startDetached(analytics_->logEvent(QStringLiteral("export_all_batch")));
    const QString title = items.size() == 1 ? items.first()->subtitle()
                                            : S::current()->exportMultipleCodes(static_cast<int>(items.size()));
    QList<SelectionKey> keys;
    for (const auto& item : items)
        keys << SelectionKey{item->id(), CodeObjectDataSource::memory};
    const auto analytics = analytics_;
    const auto chosen = [analytics](const QString& option) {
        startDetached(analytics->logEvent(QStringLiteral("export_all_batch_options"),
                                          ValueMap{{QStringLiteral("export_all_batch_selected_option"), option}}));
    };
    const std::weak_ptr<BatchScanScreenBloc> weak = bloc_;
    CodeObjectOptionsModal::Options options;
    options.onTapDelete = [chosen] { chosen(QStringLiteral("delete")); };
    options.onDeleteResponse = [weak](bool deleted) {
        if (const auto bloc = weak.lock(); bloc && deleted)
            bloc->add(BatchScanScreenRemoveAll{});
    };
    CodeObjectOptionsModal::show(
        context, DeleteModalSource::batch, [chosen](ShareFormats format) { chosen(ShareFormatsNames::name(format)); },
        std::move(keys), title, true, std::move(options));
}

// The results get the view as an in-memory record. Scan again pops two routes, the results and
// then this list, and a product update reloads the batch if the holder still exists. The exit
// event is logged once the awaited push returns.
QCoro::Task<> BatchScanScreenViewModel::navigateToResults(std::shared_ptr<const ViewCodeObject> view,
                                                          ProductLookupOutcome lookup) {
    const std::weak_ptr<BatchScanScreenBloc> weak = bloc_;
    const auto analytics = analytics_;
    const CodeResultParams params{.codeObjectView = std::move(view),
                                  .dataSource = CodeObjectDataSource::memory,
                                  .productLookup = lookup,
                                  .onScanAgain =
                                      [] {
                                          AppRouter::instance().pop();
                                          AppRouter::instance().pop();
                                      },
                                  .onProductUpdated =
                                      [weak] {
                                          if (const auto bloc = weak.lock())
                                              bloc->add(BatchScanScreenLoadBatchScans{});
                                      }};
    co_await AppRouter::instance().push(QStringLiteral("/code-result"), QVariant::fromValue(params));
    startDetached(analytics->logEvent(QStringLiteral("exit_screen_results")));
}
