#pragma once

#include "ui/codes/view_bidimensional_code.h"

class WhatsappCode;

// The view record of a WhatsApp chat.
class ViewWhatsappCode : public ViewCodeObjectType<ViewWhatsappCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewWhatsappCode> fromWhatsappCode(const std::shared_ptr<const WhatsappCode>& code,
                                                    CodeObjectDataSource dataSource);

    // The error toast that the app is missing.
    CodeActionReaction codeActionErrorCallback(std::optional<int> errorCode) const override;
};
