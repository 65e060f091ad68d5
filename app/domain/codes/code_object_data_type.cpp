/*
 * Keeps one table pairing each data-type member with its stored name and fixed number, and answers
 * every lookup by a linear scan of it. Names are matched exactly, including case.
 */
#include "domain/codes/code_object_data_type.h"


namespace {

using T = CodeObjectDataType;

// One row of the table. The numbers leave gaps between the groups: 19 jumps to 100, and 104 jumps
// to 999.
struct Member {
    T type;
    const char* name;
    int number;
};

constexpr Member members[] = {
    {T::text, "text", 0},
    {T::calendar, "calendar", 1},
    {T::email, "email", 2},
    {T::facebook, "facebook", 3},
    {T::instagram, "instagram", 4},
    {T::phoneNumber, "phoneNumber", 5},
    {T::sms, "sms", 6},
    {T::spotify, "spotify", 7},
    {T::twitter, "twitter", 8},
    {T::url, "url", 9},
    {T::vcard, "vcard", 10},
    {T::viber, "viber", 11},
    {T::whatsapp, "whatsapp", 12},
    {T::wifi, "wifi", 13},
    {T::location, "location", 14},
    {T::contact, "contact", 15},
    {T::snapchat, "snapchat", 16},
    {T::tiktok, "tiktok", 17},
    {T::bluesky, "bluesky", 18},
    {T::linkedin, "linkedin", 19},
    {T::productBarcode, "productBarcode", 100},
    {T::barcodeEan8, "barcodeEan8", 101},
    {T::barcodeEan13, "barcodeEan13", 102},
    {T::barcodeUpcA, "barcodeUpcA", 103},
    {T::barcodeUpcE, "barcodeUpcE", 104},
    {T::undefined, "undefined", 999},
};

// Returns null only for a value absent from the table; toString then gives an empty string and
// number gives -1.
const Member* member(T type) {
    for (const auto& m : members) {
        if (m.type == type)
            return &m;
    }
    return nullptr;
}

}  // namespace

namespace CodeObjectDataTypes {

QString toString(CodeObjectDataType type) {
    const Member* m = member(type);
    return m ? QString::fromLatin1(m->name) : QString();
}

std::optional<CodeObjectDataType> fromString(QStringView name) {
    for (const auto& m : members) {
        if (name == QLatin1String(m.name))
            return m.type;
    }
    return std::nullopt;
}

int number(CodeObjectDataType type) {
    const Member* m = member(type);
    return m ? m->number : -1;
}

// With the table as it stands, this yields {100, 101, 102, 103, 104}.
QList<int> barcodeTypes() {
    return {number(T::productBarcode), number(T::barcodeEan8), number(T::barcodeEan13), number(T::barcodeUpcA),
            number(T::barcodeUpcE)};
}

}  // namespace CodeObjectDataTypes
