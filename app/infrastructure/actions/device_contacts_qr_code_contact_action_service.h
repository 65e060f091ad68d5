#pragma once

#include "domain/actions/contact_code_action_service.h"
#include "domain/codes/contact_code.h"
#include "infrastructure/actions/device_contacts_code_action_service.h"

// Saves a MECARD record as a new contact: its first name is the record's first name entry and its
// last name the last entry; the birthday is kept without its year.
class DeviceContactsQrCodeContactActionService
    : public DeviceContactsCodeActionService<ContactCodeActionService, ContactCode> {
public:
    using DeviceContactsCodeActionService::DeviceContactsCodeActionService;

protected:
    DeviceContact contactOf(const ContactCode& card) const override;
};
