/*
 * Mirrors the favourite flag of the shown record in isFavorite_ and emits it as ResultScreenState.
 * The data source picks the repository: created records use the create store, scanned ones the
 * scan store, and any other source has no store. toggleFavorite changes isFavorite_ before its
 * write is awaited, so overlapping taps each flip the newest value.
 */
#include "application/result/result_screen_cubit.h"

#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/code_object.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"

#include <exception>
#include <stdexcept>

ResultScreenCubit::ResultScreenCubit(std::shared_ptr<CreateRecordRepository> createRecords,
                                     std::shared_ptr<ScanRecordRepository> scanRecords,
                                     std::shared_ptr<ErrorLogService> errorLog)
    : Cubit(ResultScreenState{}),
      createRecords_(std::move(createRecords)),
      scanRecords_(std::move(scanRecords)),
      errorLog_(std::move(errorLog)) {}

QCoro::Task<> ResultScreenCubit::setInitState(Uuid id, CodeObjectDataSource dataSource) {
    std::shared_ptr<const CodeObject> record;
    if (dataSource == CodeObjectDataSource::created)
        record = co_await createRecords_->read(id);
    else if (dataSource == CodeObjectDataSource::scanned)
        record = co_await scanRecords_->read(id);
    else {
        // A source with no store, such as an in-memory record, re-emits the flag the cubit already
        // holds.
        emit(ResultScreenState{isFavorite_});
        co_return;
    }
    if (!record)
        throw std::runtime_error("The record to show is not in its store");
    isFavorite_ = record->isFavorite();
    emit(ResultScreenState{isFavorite_});
}

QCoro::Task<> ResultScreenCubit::toggleFavorite(Uuid id, CodeObjectDataSource dataSource) {
    const bool flipped = !isFavorite_;
    isFavorite_ = flipped;
    // A co_await may not appear inside a catch handler, so the failure is kept here and logged
    // after the block.
    std::exception_ptr failure;
    try {
        co_await writeFavorite(id, dataSource, flipped);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        emit(ResultScreenState{isFavorite_});
        co_return;
    }
    // A later tap may have flipped the flag again meanwhile; that tap's value stands.
    if (isFavorite_ == flipped)
        isFavorite_ = !flipped;
    // Example: a tap sets true and starts writing, then a second tap sets false; if the first
    // write fails, isFavorite_ is already false and is kept.
    emit(ResultScreenState{isFavorite_});
    co_await errorLog_->logError(failure, StackTrace::current());
}

// Reads the stored record and saves a copy that differs only in isFavorite. A memory source throws
// here, so its toggle is logged and reverted.
QCoro::Task<> ResultScreenCubit::writeFavorite(Uuid id, CodeObjectDataSource dataSource, bool isFavorite) {
    if (dataSource == CodeObjectDataSource::created) {
        const auto record = co_await createRecords_->read(id);
        if (!record)
            throw std::runtime_error("The created record is not in its store");
        co_await createRecords_->save(record->copyCommonWith({.isFavorite = isFavorite}));
    } else if (dataSource == CodeObjectDataSource::scanned) {
        const auto record = co_await scanRecords_->read(id);
        if (!record)
            throw std::runtime_error("The scanned record is not in its store");
        co_await scanRecords_->save(record->copyCommonWith({.isFavorite = isFavorite}), true);
    } else {
        throw std::runtime_error("Unknown source");
    }
}
