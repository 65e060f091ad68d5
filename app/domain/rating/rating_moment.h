#pragma once

#include <QString>

// The moments after which the app may ask for a rating.
enum class RatingMoment {
    after_scan_qr,
    after_scan_barcode,
    after_create_qr,
    after_create_barcode,
    requested_by_user,
    after_share,
    after_share_created_qr,
    after_share_created_barcode,
    open_code_history,
};

// The text analytics receives as the moment that triggered the prompt.
QString ratingMomentSource(RatingMoment moment);
