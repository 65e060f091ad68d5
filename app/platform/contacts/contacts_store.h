#pragma once

#include "platform/contacts/device_contact.h"

#include <QCoro/QCoroTask>

// The device's address book.
class ContactsStore {
public:
    virtual ~ContactsStore() = default;

    // Completes when the contact is stored; throws when it could not be.
    virtual QCoro::Task<> create(DeviceContact contact) = 0;
};
