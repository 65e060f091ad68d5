/*
 * Declares the e-mail view record, which is built only through fromEmailCode; the rest of its
 * behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class EmailCode;

// The view record of an e-mail.
class ViewEmailCode : public ViewCodeObjectType<ViewEmailCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewEmailCode> fromEmailCode(const std::shared_ptr<const EmailCode>& code,
                                                    CodeObjectDataSource dataSource);
};
