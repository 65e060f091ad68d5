/*
 * Declares the Instagram profile view record, which is built only through fromInstagramCode; the
 * rest of its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class InstagramCode;

// The view record of an Instagram profile.
class ViewInstagramCode : public ViewCodeObjectType<ViewInstagramCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewInstagramCode> fromInstagramCode(const std::shared_ptr<const InstagramCode>& code,
                                                    CodeObjectDataSource dataSource);
};
