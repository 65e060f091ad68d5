#pragma once

#include "domain/codes/linkedin_profile_type.h"
#include "ui/codes/view_bidimensional_code.h"

class LinkedinCode;

// The view record of a LinkedIn page.
class ViewLinkedinCode : public ViewCodeObjectType<ViewLinkedinCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewLinkedinCode> fromLinkedinCode(const std::shared_ptr<const LinkedinCode>& code,
                                                    CodeObjectDataSource dataSource);

    // The row label of the page kind, by its index: personal, company, any later kind a job posting.
    static QString getFieldTitle(LinkedinProfileType profileType);
};
