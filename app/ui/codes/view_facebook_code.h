/*
 * Declares the Facebook profile view record, which is built only through fromFacebookCode; the
 * rest of its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class FacebookCode;

// The view record of a Facebook profile.
class ViewFacebookCode : public ViewCodeObjectType<ViewFacebookCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewFacebookCode> fromFacebookCode(const std::shared_ptr<const FacebookCode>& code,
                                                    CodeObjectDataSource dataSource);
};
