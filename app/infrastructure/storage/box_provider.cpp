#include "infrastructure/storage/box_provider.h"

#include "core/async/run_in_background.h"
#include "core/async/start_detached.h"
#include "core/errors/error_description.h"
#include "core/time/clock.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_code_object_style.h"
#include "infrastructure/storage/box_product.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/box_uuid.h"
#include "infrastructure/storage/damaged_box_exception.h"
#include "infrastructure/storage/opened_box.h"

#include <chrono>
#include <utility>

BoxProvider::BoxProvider(QString directory) : directory_(std::move(directory)) {}

QCoro::Task<BoxDatabase> BoxProvider::database() {
    while (!database_ && busy_)
        co_await Clock::current().delay(std::chrono::milliseconds(100));
    if (database_)
        // QCoro moves from a non-const lvalue that is co_returned.
        co_return std::as_const(*database_);
    busy_ = true;
    try {
        database_ = co_await open();
    } catch (...) {
        busy_ = false;
        throw BoxStoreException(QStringLiteral("The record store is not open: ") +
                                describeError(std::current_exception()));
    }
    busy_ = false;
    // QCoro moves from a non-const lvalue that is co_returned.
    co_return std::as_const(*database_);
}

QCoro::Task<std::shared_ptr<Box>> BoxProvider::box(QString name) {
    const BoxDatabase boxes = co_await database();
    const auto box = boxes.value(name);
    if (!box)
        throw BoxStoreException(QStringLiteral("The record store has no box named ") + name);
    co_return box;
}

std::shared_ptr<BoxAdapterRegistry> BoxProvider::adapters() {
    auto registry = std::make_shared<BoxAdapterRegistry>();
    registry->registerAdapter(std::make_shared<BoxUuidAdapter>());
    registry->registerAdapter(std::make_shared<BoxCodeObjectAdapter>());
    registry->registerAdapter(std::make_shared<BoxCodeObjectStyleAdapter>());
    registry->registerAdapter(std::make_shared<BoxProductAdapter>());
    return registry;
}

QCoro::Task<BoxDatabase> BoxProvider::open() const {
    std::shared_ptr<const BoxAdapterRegistry> registry = adapters();
    const QString directory = directory_;
    const QStringList names{createRecordBox, scanRecordBox, productBox};
    BoxDatabase database;
    for (const QString& name : names) {
        auto opening = runInBackground([directory, name, registry] { return OpenedBox::open(directory, name, registry); });
        OpenedBox opened = co_await std::move(opening);
        if (opened.setAside)
            reportUnhandledFailure(std::make_exception_ptr(DamagedBoxException(*opened.setAside)));
        database.insert(name, std::move(opened.box));
    }
    co_return database;
}
