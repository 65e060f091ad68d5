/*
 * Declares the phone number view record, which is built only through fromPhoneCode; the rest of
 * its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class PhoneCode;

// The view record of a phone number.
class ViewPhoneCode : public ViewCodeObjectType<ViewPhoneCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewPhoneCode> fromPhoneCode(const std::shared_ptr<const PhoneCode>& code,
                                                    CodeObjectDataSource dataSource);
};
