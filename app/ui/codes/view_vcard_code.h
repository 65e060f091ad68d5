/*
 * Declares the view record for vCard contacts: a two-dimensional code view built from a VCardCode
 * and a data source, with its own success and permission-denied reactions.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class VCardCode;

// The view record of a vCard contact.
class ViewVCardCode : public ViewCodeObjectType<ViewVCardCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewVCardCode> fromVCardCode(const std::shared_ptr<const VCardCode>& code,
                                                    CodeObjectDataSource dataSource);

    CodeActionReaction codeActionSuccessCallback() const override;
    CodeActionReaction codeActionPermissionDeniedCallback() const override;
};
