/*
 * Declares the MECARD contact view record. It is built only through fromContactCode and overrides
 * the reactions to the contact action's success and to a refused permission.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class ContactCode;

// The view record of a MECARD contact.
class ViewContactCode : public ViewCodeObjectType<ViewContactCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewContactCode> fromContactCode(const std::shared_ptr<const ContactCode>& code,
                                                    CodeObjectDataSource dataSource);

    CodeActionReaction codeActionSuccessCallback() const override;
    CodeActionReaction codeActionPermissionDeniedCallback() const override;
};
