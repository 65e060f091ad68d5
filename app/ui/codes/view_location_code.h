/*
 * Declares the location view record, which is built only through fromLocationCode; the rest of its
 * behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class LocationCode;

// The view record of a geographic location.
class ViewLocationCode : public ViewCodeObjectType<ViewLocationCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewLocationCode> fromLocationCode(const std::shared_ptr<const LocationCode>& code,
                                                    CodeObjectDataSource dataSource);
};
