/*
 * Builds the two record stores of the History screen in one folder for benchmarks, and the screen
 * state holder's collaborators over them. The constructor resets the process-wide service locator,
 * registers the view factories and texts, and blocks until the US English texts are loaded. It
 * then builds one BoxProvider and one PlatformIOProvider that both repositories share. fill() then
 * writes records straight into the stores' SQLite files, bypassing the repositories.
 */
#pragma once

#include "box_filling.h"
#include "application/history/history_screen_bloc.h"
#include "application/history/history_store_failures.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/service_locator.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"

#include <functional>
#include <memory>

// Barcodes keep the product they have: the benchmarks ask no server.
class KeptProduct : public RetrieveProductFromBarcode {
public:
    // Hands the barcode back unchanged, so no product lookup ever changes a record or waits on
    // anything.
    QCoro::Task<std::shared_ptr<const Barcode>> execute(std::shared_ptr<const Barcode> barcode) override {
        co_return barcode;
    }
};

// The history's record stores in a folder, with the state holder's collaborators over them and the
// English texts loaded.
struct HistoryStores {
    explicit HistoryStores(const QString& folder) : path(folder) {
        auto& locator = ServiceLocator::instance();
        locator.reset();
        registerViewFactories(locator);
        registerL10n(locator);
        // waitFor blocks until the load task finishes, so the texts are in place before any
        // collaborator is built.
        test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        // The store's box files live under folder/store, which is where fill() later writes them
        // directly.
        provider = std::make_shared<BoxProvider>(path + QStringLiteral("/store"));
        io = std::make_shared<PlatformIOProvider>([folder] { return folder + QStringLiteral("/library"); },
                                                  [folder] { return folder + QStringLiteral("/cache"); });
        renderer = std::make_shared<DeviceCreateCodeObjectImageService>();
        // One factory is shared by both repositories.
        auto codes = std::make_shared<CodeObjectFromBoxFactory>();
        // Brace-initialised by position, so the order here must follow the fields of
        // HistoryScreenBloc::Collaborators.
        collaborators = {
            std::make_shared<BoxScanRecordRepository>(
                provider, codes,
                std::make_shared<BoxBarcodeProductRepository>(provider, std::make_shared<ProductFromBoxFactory>(), io),
                io, renderer),
            std::make_shared<BoxCreateRecordRepository>(provider, codes, io, renderer),
            std::make_shared<ViewCodeObjectFactory>(),
            std::make_shared<KeptProduct>(),
            std::make_shared<test::RecordingErrorLog>(),
            std::make_shared<MainScreenCubit>(),
            std::make_shared<HistoryStoreFailures>()};
    }

    // `perStore` records in each store, written in one transaction per box.
    void fill(int perStore, const std::function<std::shared_ptr<const CodeObject>(int)>& record) const {
        // The provider's database is awaited first, so the store exists before fillBox writes its
        // .sqlite files directly.
        test::waitFor(provider->database());
        // Both boxes get the same records from the same generator, perStore of each.
        for (const char* box : {"ScanRecord", "CreateRecord"})
            fillBox(path + QStringLiteral("/store/%1.sqlite").arg(QLatin1String(box)), perStore, record);
    }

    QString path;
    std::shared_ptr<BoxProvider> provider;
    std::shared_ptr<PlatformIOProvider> io;
    std::shared_ptr<DeviceCreateCodeObjectImageService> renderer;
    HistoryScreenBloc::Collaborators collaborators;
};
