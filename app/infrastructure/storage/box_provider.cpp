/*
 * Opens each of the store's three boxes when it is first asked for and keeps it. box checks the
 * name, waits while another request opens the same box, then opens the file on a background thread
 * with one shared adapter registry. database gathers the three boxes in turn. Together, opening_
 * and boxes_ keep a box from being opened twice, and a failed opening leaves neither holding its
 * name.
 */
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
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/opened_box.h"

#include <chrono>
#include <utility>

namespace {

// The outside cause of a failed opening, kept through the message that names the box.
BoxStoreException::Cause causeOf(const std::exception_ptr& failure) {
    // Rethrowing is how the exception's type is told apart: a store error keeps its own cause, a
    // file error maps to noRoom only when it reports one, and anything else has none.
    try {
        std::rethrow_exception(failure);
    } catch (const BoxStoreException& error) {
        return error.cause();
    } catch (const FileAccessException& error) {
        return error.noRoom() ? BoxStoreException::Cause::noRoom : BoxStoreException::Cause::none;
    } catch (...) {
        return BoxStoreException::Cause::none;
    }
}

}  // namespace

BoxProvider::BoxProvider(QString directory) : directory_(std::move(directory)) {}

QCoro::Task<BoxDatabase> BoxProvider::database() {
    BoxDatabase boxes;
    for (const QString& name : {createRecordBox, scanRecordBox, productBox})
        boxes.insert(name, co_await box(name));
    co_return boxes;
}

QCoro::Task<std::shared_ptr<Box>> BoxProvider::box(QString name) {
    if (name != createRecordBox && name != scanRecordBox && name != productBox)
        throw BoxStoreException(QStringLiteral("The record store has no box named ") + name);
    // A second request polls every 100 ms until the first either stores the box or fails and drops
    // the name. After a failure the waiting request falls through and tries the opening itself.
    while (!boxes_.contains(name) && opening_.contains(name))
        co_await Clock::current().delay(std::chrono::milliseconds(100));
    if (const auto opened = boxes_.value(name))
        co_return opened;

    // Built once, at the first opening, and shared by every later box.
    if (!registry_)
        registry_ = adapters();
    opening_.insert(name);
    const QString directory = directory_;
    auto opening = runInBackground(
        [directory, name, registry = registry_] { return OpenedBox::open(directory, name, registry); });
    OpenedBox opened;
    try {
        opened = co_await std::move(opening);
    } catch (...) {
        // The name is dropped before the throw, so that later requests do not wait on an opening
        // that has ended.
        opening_.remove(name);
        throw BoxStoreException(QStringLiteral("The box %1 cannot be opened from %2: %3")
                                    .arg(name, directory + QLatin1Char('/') + name + QStringLiteral(".sqlite"),
                                         describeError(std::current_exception())),
                                causeOf(std::current_exception()));
    }
    opening_.remove(name);
    boxes_.insert(name, opened.box);
    // A damaged file that was set aside still yields a usable empty box: the damage is logged and
    // announced, but the request succeeds.
    if (opened.setAside) {
        reportUnhandledFailure(std::make_exception_ptr(DamagedBoxException(*opened.setAside)));
        Q_EMIT boxSetAside(name);
    }
    co_return opened.box;
}

std::shared_ptr<BoxAdapterRegistry> BoxProvider::adapters() {
    auto registry = std::make_shared<BoxAdapterRegistry>();
    registry->registerAdapter(std::make_shared<BoxUuidAdapter>());
    registry->registerAdapter(std::make_shared<BoxCodeObjectAdapter>());
    registry->registerAdapter(std::make_shared<BoxCodeObjectStyleAdapter>());
    registry->registerAdapter(std::make_shared<BoxProductAdapter>());
    return registry;
}
