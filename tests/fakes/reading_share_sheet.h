#pragma once

#include "platform/sharing/share_sheet.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>

namespace test {

// Keeps each request and the bytes of its files, by file name, as they were while the sheet was
// open; closes at once with the given outcome.
class ReadingShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareOutcome> present(ShareRequest request) override {
        for (const QString& path : request.files) {
            QFile file(path);
            contents[QFileInfo(path).fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        requests << request;
        co_return outcome;
    }

    ShareOutcome outcome = ShareOutcome::success;
    QList<ShareRequest> requests;
    QMap<QString, QByteArray> contents;
};

}  // namespace test
