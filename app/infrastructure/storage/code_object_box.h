#pragma once

#include "core/time/date_time.h"
#include "domain/codes/uuid.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/unreadable_record_reports.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CodeObject;
struct BoxCodeObject;

// One box of code records, looked up on first use and kept: records go in as stored copies and
// come out rebuilt.
class CodeObjectBox {
public:
    CodeObjectBox(std::shared_ptr<BoxProvider> provider, QString boxName,
                  std::shared_ptr<CodeObjectFromBoxFactory> factory)
        : provider_(std::move(provider)), boxName_(std::move(boxName)), factory_(std::move(factory)) {}

    // A given last-update time replaces the record's own in the stored copy.
    QCoro::Task<> put(std::shared_ptr<const CodeObject> code, std::optional<DateTime> lastUpdateDate);
    // Null when nothing is stored under the identifier; an unreadable record throws
    // UnreadableRecordException.
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id);
    // As read for each identifier, in their order, off the UI thread.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readEach(QList<Uuid> ids);
    // Every record that reads back, newest last-update time first, read and rebuilt off the UI
    // thread; each one that does not read back is left out, and reported to the error log the first
    // time.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll();
    // The readable records whose content text is the message, as readAll; only those are rebuilt.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readWithMessage(QString message);
    // Removes what is stored under the identifier, readable or not; whether anything was.
    QCoro::Task<bool> remove(Uuid id);
    // Removes what is stored under the identifiers in one transaction, off the UI thread; the
    // identifiers that were stored. A failure removes none.
    QCoro::Task<QList<Uuid>> removeAll(QList<Uuid> ids);
    QCoro::Task<QStringList> keys();

private:
    // The readable records whose stored bytes hold mustContain (any, when empty) and that match.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readMatching(QByteArray mustContain,
                                                                      std::function<bool(const BoxCodeObject&)> matches);
    QCoro::Task<std::shared_ptr<Box>> box();

    std::shared_ptr<BoxProvider> provider_;
    QString boxName_;
    std::shared_ptr<CodeObjectFromBoxFactory> factory_;
    std::shared_ptr<Box> box_;
    UnreadableRecordReports unreadable_;
};
