/*
 * Declares the Snapchat profile view record, which is built only through fromSnapchatCode; the
 * rest of its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class SnapchatCode;

// The view record of a Snapchat profile.
class ViewSnapchatCode : public ViewCodeObjectType<ViewSnapchatCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewSnapchatCode> fromSnapchatCode(const std::shared_ptr<const SnapchatCode>& code,
                                                    CodeObjectDataSource dataSource);
};
