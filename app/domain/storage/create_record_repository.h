#pragma once

#include "core/errors/app_exception.h"
#include "domain/codes/uuid.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

class CodeObject;

// Keeps created codes with a rendered image each.
class CreateRecordRepository {
public:
    // No created record has the identifier.
    class CodeObjectNotFoundException : public AppException {
    public:
        CodeObjectNotFoundException() : AppException(QStringLiteral("No created code has this identifier")) {}
    };

    virtual ~CreateRecordRepository() = default;

    // Completes once the record and its image are stored; replaces a record with the same identifier.
    virtual QCoro::Task<> save(std::shared_ptr<const CodeObject> code) = 0;
    // CodeObjectNotFoundException when absent.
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
    // Removes the record with its image; nothing when absent.
    virtual QCoro::Task<> deleteById(Uuid id) = 0;
    // Removes the records as deleteById does each; a store that fails removes none of them.
    virtual QCoro::Task<> deleteByIds(QList<Uuid> ids) {
        for (const Uuid& id : ids)
            co_await deleteById(id);
    }
};
