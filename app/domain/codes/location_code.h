#pragma once

#include "domain/codes/bidimensional_code.h"

#include <QString>

#include <memory>
#include <optional>

// A place on the globe.
class LocationCode : public CodeObjectType<LocationCode, BidimensionalCode> {
public:
    struct Fields {
        double latitude = 0.0;
        double longitude = 0.0;
        std::optional<double> altitude = std::nullopt;
    };

    // Without a message the payload is a "geo:" link with the numbers in their shortest form.
    LocationCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    // The numbers must be stored as decimals; a whole number in their place is rejected.
    static std::shared_ptr<const LocationCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                          const ValueMap& fields);

    double latitude() const { return fields_.latitude; }
    double longitude() const { return fields_.longitude; }
    const std::optional<double>& altitude() const { return fields_.altitude; }

    // Two decimals each.
    QString formattedLatitude() const;
    QString formattedLongitude() const;
    // Two decimals without trailing zeros or a trailing point; absent without an altitude.
    std::optional<QString> formattedAltitude() const;

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
