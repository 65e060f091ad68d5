#pragma once

#include "ui/codes/view_bidimensional_code.h"

class ViberCode;

// The view record of a Viber chat.
class ViewViberCode : public ViewCodeObjectType<ViewViberCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewViberCode> fromViberCode(const std::shared_ptr<const ViberCode>& code,
                                                    CodeObjectDataSource dataSource);

    // The error toast that the app is missing.
    CodeActionReaction codeActionErrorCallback(std::optional<int> errorCode) const override;
};
