/*
 * Builds, copies and lists the colours and texts of a record's style. copyWith replaces only the
 * colours it is given and keeps both texts. props widens each colour to qint64, so 0xFFFFFFFF is
 * listed as 4294967295 rather than -1.
 */
#include "domain/codes/code_object_style.h"

CodeObjectStyle::CodeObjectStyle(quint32 foregroundColor, quint32 backgroundColor, std::optional<QString> firstText,
                                 std::optional<QString> secondText)
    : foregroundColor_(foregroundColor),
      backgroundColor_(backgroundColor),
      firstText_(std::move(firstText)),
      secondText_(std::move(secondText)) {}

CodeObjectStyle CodeObjectStyle::copyWith(std::optional<quint32> foregroundColor,
                                          std::optional<quint32> backgroundColor) const {
    CodeObjectStyle copy = *this;
    if (foregroundColor)
        copy.foregroundColor_ = *foregroundColor;
    if (backgroundColor)
        copy.backgroundColor_ = *backgroundColor;
    return copy;
}

ValueList CodeObjectStyle::props() const {
    return {Value(static_cast<qint64>(foregroundColor_)), Value(static_cast<qint64>(backgroundColor_)),
            Value(firstText_), Value(secondText_)};
}
