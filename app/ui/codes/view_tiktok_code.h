/*
 * Declares the TikTok profile view record, which is built only through fromTikTokCode; the rest of
 * its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class TikTokCode;

// The view record of a TikTok profile.
class ViewTikTokCode : public ViewCodeObjectType<ViewTikTokCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewTikTokCode> fromTikTokCode(const std::shared_ptr<const TikTokCode>& code,
                                                    CodeObjectDataSource dataSource);
};
