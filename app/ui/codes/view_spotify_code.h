/*
 * Declares the Spotify search view record, which is built only through fromSpotifyCode; the rest
 * of its behavior is inherited from the bidimensional view base.
 */
#pragma once

#include "ui/codes/view_bidimensional_code.h"

class SpotifyCode;

// The view record of a Spotify search.
class ViewSpotifyCode : public ViewCodeObjectType<ViewSpotifyCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewSpotifyCode> fromSpotifyCode(const std::shared_ptr<const SpotifyCode>& code,
                                                    CodeObjectDataSource dataSource);
};
