/*
 * Declares the Bluesky view record. It takes the bidimensional base's constructors and gets its
 * clone from ViewCodeObjectType.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

// Only named here, since the builder takes it by pointer.
class BlueskyCode;

// The view record of a Bluesky profile.
class ViewBlueskyCode : public ViewCodeObjectType<ViewBlueskyCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewBlueskyCode> fromBlueskyCode(const std::shared_ptr<const BlueskyCode>& code,
                                                    CodeObjectDataSource dataSource);
};
