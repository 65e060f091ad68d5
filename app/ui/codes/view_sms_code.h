/*
 * Declares the text message view record, which is built only through fromSmsCode; the rest of its
 * behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class SmsCode;

// The view record of a text message.
class ViewSmsCode : public ViewCodeObjectType<ViewSmsCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewSmsCode> fromSmsCode(const std::shared_ptr<const SmsCode>& code,
                                                    CodeObjectDataSource dataSource);
};
