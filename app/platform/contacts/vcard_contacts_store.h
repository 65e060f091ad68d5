#pragma once

#include "platform/contacts/contacts_store.h"

#include <QString>

// Keeps each new contact as a vCard file in the app's address-book folder.
class VCardContactsStore : public ContactsStore {
public:
    explicit VCardContactsStore(QString folder = defaultFolder());

    QCoro::Task<> create(DeviceContact contact) override;

    static QString defaultFolder();

private:
    QString folder_;
};
