#pragma once

#include "domain/actions/vcard_code_action_service.h"
#include "domain/codes/vcard_code.h"
#include "infrastructure/actions/device_contacts_code_action_service.h"

// Saves a vCard record as a new contact. Phones and e-mails without a value are left out; each
// address keeps its parts and a text of all five parts joined by ", ".
class DeviceContactsQrCodeVCardActionService
    : public DeviceContactsCodeActionService<VCardCodeActionService, VCardCode> {
public:
    using DeviceContactsCodeActionService::DeviceContactsCodeActionService;

protected:
    DeviceContact contactOf(const VCardCode& card) const override;
};
