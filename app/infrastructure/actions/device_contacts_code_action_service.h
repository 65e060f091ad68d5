#pragma once

#include "domain/actions/code_action_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/permissions/permission_service.h"
#include "platform/contacts/contacts_store.h"

#include <memory>
#include <optional>

// Saves a contact record into the device's address book once contacts access is granted. Reports
// the refusal, the saved contact, or a failed write (also sent to the error log) as an error.
template <class Contract, class Record>
class DeviceContactsCodeActionService : public Contract {
public:
    DeviceContactsCodeActionService(std::shared_ptr<PermissionService> permissions,
                                    std::shared_ptr<ErrorLogService> errorLog, std::shared_ptr<ContactsStore> contacts)
        : permissions_(std::move(permissions)), errorLog_(std::move(errorLog)), contacts_(std::move(contacts)) {}

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override {
        const auto record = std::dynamic_pointer_cast<const Record>(code);
        if (!record)
            co_return;
        const bool permitted = co_await permissions_->hasContactsPermission();
        if (!permitted) {
            codeActionPermissionDeniedCallback();
            co_return;
        }
        bool saved = false;
        try {
            co_await contacts_->create(contactOf(*record));
            saved = true;
        } catch (...) {
            auto logged = errorLog_->logError(std::current_exception(), StackTrace::current());
        }
        if (saved)
            codeActionSuccessCallback();
        else
            codeActionErrorCallback(std::nullopt);
    }

protected:
    // The new address-book entry made from the record's fields.
    virtual DeviceContact contactOf(const Record& record) const = 0;

private:
    std::shared_ptr<PermissionService> permissions_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<ContactsStore> contacts_;
};
