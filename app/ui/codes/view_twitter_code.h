/*
 * Declares the Twitter profile view record, which is built only through fromTwitterCode; the rest
 * of its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class TwitterCode;

// The view record of a Twitter profile.
class ViewTwitterCode : public ViewCodeObjectType<ViewTwitterCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewTwitterCode> fromTwitterCode(const std::shared_ptr<const TwitterCode>& code,
                                                    CodeObjectDataSource dataSource);
};
