#pragma once

#include "application/result/result_screen_state.h"
#include "application/state/cubit.h"
#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <QCoro/QCoroTask>

#include <memory>

class CreateRecordRepository;
class ErrorLogService;
class ScanRecordRepository;

// The favourite flag of the record a result screen shows, read from and written to its store.
class ResultScreenCubit : public Cubit<ResultScreenState> {
public:
    ResultScreenCubit(std::shared_ptr<CreateRecordRepository> createRecords,
                      std::shared_ptr<ScanRecordRepository> scanRecords, std::shared_ptr<ErrorLogService> errorLog);

    // Takes the stored record's flag; a record that exists only in memory keeps the current one.
    // Throws when a stored record is missing.
    QCoro::Task<> setInitState(Uuid id, CodeObjectDataSource dataSource);
    // Flips the flag and writes it; a failed write is logged and the flag goes back.
    QCoro::Task<> toggleFavorite(Uuid id, CodeObjectDataSource dataSource);

private:
    QCoro::Task<> writeFavorite(Uuid id, CodeObjectDataSource dataSource, bool isFavorite);

    std::shared_ptr<CreateRecordRepository> createRecords_;
    std::shared_ptr<ScanRecordRepository> scanRecords_;
    std::shared_ptr<ErrorLogService> errorLog_;
    bool isFavorite_ = false;
};
