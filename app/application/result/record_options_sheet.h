#pragma once

#include "application/result/record_share_format.h"
#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"
#include "domain/rating/rating_moment.h"

#include <QString>

#include <functional>

// The options sheet of one record without a delete entry: the user picks an export, `onShared`
// hears which before the export runs.
class RecordOptionsSheet {
public:
    struct Request {
        Uuid id{QString()};
        CodeObjectDataSource dataSource = CodeObjectDataSource::scanned;
        QString title;
        RatingMoment ratingMoment = RatingMoment::after_share;
        std::function<void(RecordShareFormat)> onShared;
    };

    virtual ~RecordOptionsSheet() = default;

    virtual void show(Request request) = 0;
};
