/*
 * Declares the web link view record, which is built only through fromUrlCode; the rest of its
 * behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class UrlCode;

// The view record of a web link.
class ViewUrlCode : public ViewCodeObjectType<ViewUrlCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewUrlCode> fromUrlCode(const std::shared_ptr<const UrlCode>& code,
                                                    CodeObjectDataSource dataSource);
};
