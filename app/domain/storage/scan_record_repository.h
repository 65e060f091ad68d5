#pragma once

#include "core/errors/app_exception.h"
#include "domain/codes/uuid.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

class CodeObject;

// Keeps scanned codes, with the product data of scanned barcodes and a rendered image each.
class ScanRecordRepository {
public:
    // No scanned record has the identifier.
    class CodeObjectNotFoundException : public AppException {
    public:
        CodeObjectNotFoundException() : AppException(QStringLiteral("No scanned code has this identifier")) {}
    };

    virtual ~ScanRecordRepository() = default;

    // Stores the record (replacing one with the same identifier), its product and its image; with
    // updateDate the stored copy takes the current time as its last-update time.
    virtual QCoro::Task<> save(std::shared_ptr<const CodeObject> code, bool updateDate = false) = 0;
    // The record with its product joined; CodeObjectNotFoundException when absent.
    virtual QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) = 0;
    // As read for each identifier, in their order.
    virtual QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readByIds(QList<Uuid> ids) {
        QList<std::shared_ptr<const CodeObject>> records;
        for (const Uuid& id : ids)
            records.append(co_await read(id));
        co_return records;
    }
    // Every record, newest last-update time first.
    virtual QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() = 0;
    // The records whose content text is the message, newest last-update time first: what a new
    // scan of that content would duplicate, found without building every stored record.
    virtual QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readWithMessage(QString message) = 0;
    // Removes the record with its product and image; nothing when absent.
    virtual QCoro::Task<> deleteById(Uuid id) = 0;
    // Removes the records as deleteById does each; a store that fails removes none of them.
    virtual QCoro::Task<> deleteByIds(QList<Uuid> ids) {
        for (const Uuid& id : ids)
            co_await deleteById(id);
    }
    virtual QCoro::Task<> deleteAll() = 0;
};
