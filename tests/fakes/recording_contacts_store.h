#pragma once

#include "platform/contacts/contacts_store.h"
#include "platform/files/file_write_exception.h"

#include <QList>

namespace test {

// An address book that keeps every contact it is given, or fails to store them when the test says so.
class RecordingContactsStore : public ContactsStore {
public:
    QCoro::Task<> create(DeviceContact contact) override {
        if (writeFails)
            throw FileWriteException(QStringLiteral("disk full"));
        created << std::move(contact);
        co_return;
    }

    bool writeFails = false;
    QList<DeviceContact> created;
};

}  // namespace test
