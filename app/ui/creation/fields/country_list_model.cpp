/*
 * Builds the full country list once, in the constructor: the regions from `PhoneNumbers`, named in
 * the app's default locale and sorted by ICU collation. `shown_` holds pointers into `countries_`,
 * and each new search rebuilds it inside a model reset. Nothing outside the constructor changes
 * `countries_`, so those pointers stay valid.
 */
#include "ui/creation/fields/country_list_model.h"

#include "domain/creation/forms/phone_numbers.h"
#include "resources/l10n/intl.h"

#include <QFile>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace {

// The region becomes a locale with only a country part, so ICU gives the country's name in the
// language of `locale`. The UTF-16 buffer is then copied into a `QString`.
QString displayName(const QString& region, const icu::Locale& locale) {
    const icu::Locale country("", region.toLatin1().constData());
    icu::UnicodeString name;
    country.getDisplayCountry(locale, name);
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

// Lower case without accents, so "cote" finds "Côte d’Ivoire".
QString folded(const QString& text) {
    QString result;
    // NFD splits an accented letter into its base and a combining mark. Dropping `Mark_NonSpacing`
    // characters keeps only the base, which is then case folded.
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c.toCaseFolded());
    return result;
}

}  // namespace

CountryListModel::CountryListModel(QObject* parent) : QAbstractListModel(parent) {
    const icu::Locale locale(Intl::defaultLocale().toLatin1().constData());
    for (const QString& region : PhoneNumbers::regions()) {
        const QString name = displayName(region, locale);
        countries_.push_back({region, name, folded(name)});
    }
    // If the collator cannot be made, the list stays in the order `PhoneNumbers` gives.
    // `stable_sort` also keeps that order for names the collator ranks equal. The error status of
    // each comparison is ignored.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_SUCCESS(status))
        std::stable_sort(countries_.begin(), countries_.end(), [&collator](const Country& a, const Country& b) {
            UErrorCode compared = U_ZERO_ERROR;
            return collator->compare(reinterpret_cast<const char16_t*>(a.name.utf16()), static_cast<int32_t>(a.name.size()),
                                     reinterpret_cast<const char16_t*>(b.name.utf16()), static_cast<int32_t>(b.name.size()),
                                     compared) == UCOL_LESS;
        });
    // The pointers are taken only after sorting, because sorting moves the elements.
    for (const Country& country : countries_)
        shown_.push_back(&country);
}

void CountryListModel::setSearch(const QString& search) {
    if (search == search_)
        return;
    // The whole model is reset because rows may disappear anywhere in the list.
    beginResetModel();
    search_ = search;
    shown_.clear();
    for (const Country& country : countries_)
        if (matches(country))
            shown_.push_back(&country);
    endResetModel();
    Q_EMIT searchChanged();
}

bool CountryListModel::matches(const Country& country) const {
    // The search is trimmed before matching. For " +44 ": it is not a two-letter code, so the "+"
    // is stripped and "44" is all digits. It then matches each region whose calling code starts
    // with 44, so "4" alone matches every code starting with 4. A search that mixes letters and
    // digits falls through to the name search.
    const QString wanted = search_.trimmed();
    if (wanted.isEmpty())
        return true;
    if (country.code.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    QString digits = wanted;
    if (digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    const bool onlyDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    if (onlyDigits)
        return callingCodeText(country.code).mid(1).startsWith(digits);
    return country.foldedName.contains(folded(wanted));
}

int CountryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant CountryListModel::data(const QModelIndex& index, int role) const {
    // The row check guards against an index from before the last reset.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Country& country = *shown_[static_cast<size_t>(index.row())];
    switch (role) {
    case CodeRole:
        return country.code;
    case NameRole:
        return country.name;
    case CallingCodeRole:
        return callingCodeText(country.code);
    case FlagRole:
        return flagSource(country.code);
    default:
        return {};
    }
}

QHash<int, QByteArray> CountryListModel::roleNames() const {
    return {{CodeRole, "code"}, {NameRole, "name"}, {CallingCodeRole, "callingCode"}, {FlagRole, "flag"}};
}

QString CountryListModel::callingCodeText(const QString& region) {
    const int code = PhoneNumbers::callingCode(region);
    // A calling code of 0 means there is none and gives the empty text.
    return code == 0 ? QString() : QStringLiteral("+%1").arg(code);
}

bool CountryListModel::available() {
    return PhoneNumbers::available();
}

QString CountryListModel::flagSource(const QString& region) {
    const QString path = QStringLiteral(":/assets/flags/%1.png").arg(region.toLower());
    // The "qrc" prefix turns the resource path into an address QML's Image accepts, for example
    // "qrc:/assets/flags/gb.png" for "GB".
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}
