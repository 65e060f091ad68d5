/*
 * Builds the header shared by all view records and gives the base class its property list,
 * type-aware equality, readable description and favourite-flag copy.
 */
#include "ui/codes/view_code_object.h"

#include "core/di/type_name.h"
#include "core/text/bidi_controls.h"
#include "domain/codes/code_object.h"

#include <typeinfo>

ViewCodeObjectHeader ViewCodeObjectHeader::of(const CodeObject& code, CodeObjectDataSource dataSource, QString title,
                                              QString subtitle, char32_t icon) {
    // Only the subtitle passes through BidiControls::visible; the title is stored exactly as
    // given.
    return ViewCodeObjectHeader{.id = code.id(),
                                .subtitle = BidiControls::visible(subtitle),
                                .title = std::move(title),
                                .icon = icon,
                                .creationDate = code.creationDate(),
                                .encodingType = code.encodingType(),
                                .dataSource = dataSource,
                                .isFavorite = code.isFavorite()};
}

ValueList ViewCodeObject::props() const {
    // The icon code point enters as a 64-bit integer and both enums by their string names;
    // subclasses append their own properties after these eight.
    return {header_.id.value(),
            header_.subtitle,
            header_.title,
            static_cast<qint64>(header_.icon),
            header_.creationDate,
            EncodingTypes::toString(header_.encodingType),
            CodeObjectDataSources::toString(header_.dataSource),
            header_.isFavorite};
}

bool ViewCodeObject::equals(const ViewCodeObject& other) const {
    // Comparing typeid first keeps records of two different classes unequal even when their
    // property lists match.
    return typeid(*this) == typeid(other) && props() == other.props();
}

QString ViewCodeObject::description() const {
    return QString::fromStdString(readableTypeName(typeid(*this))) + Value(props()).describe();
}

std::shared_ptr<const ViewCodeObject> ViewCodeObject::withFavorite(bool isFavorite) const {
    // clone() copies through the concrete class, so the copy keeps its dynamic type and its own
    // members; only the header's flag is then changed.
    auto copy = clone();
    copy->header_.isFavorite = isFavorite;
    return copy;
}

bool operator==(const ViewCodeObject& left, const ViewCodeObject& right) {
    return left.equals(right);
}
