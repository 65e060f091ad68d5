/*
 * Turns a DeviceContact into vCard 3.0 bytes. VCardWriter::write walks the contact's fields in a
 * fixed order and hands each property and its escaped value to Lines. Lines joins the two with a
 * colon and runs the line through folded, which produces UTF-8 lines ending in CRLF. Structured
 * values (N, ADR) escape each part on its own before joining them with semicolons.
 */
#include "platform/contacts/vcard_writer.h"

#include "domain/codes/content_line_escaping.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int maximumLineBytes = 75;

// Each part is escaped on its own; the semicolons added by the join are never escaped, so they
// stay the field separators.
QString structured(const QStringList& parts) {
    QStringList escaped;
    for (const QString& part : parts)
        escaped << ContentLineEscaping::text(part);
    return escaped.join(QLatin1Char(';'));
}

// An address known only by its text keeps that text as its street, so readers that show the
// parts still show it.
QStringList addressParts(const ContactAddress& address) {
    const QStringList parts{address.street, address.city, address.state, address.postalCode, address.country};
    const bool hasParts = std::any_of(parts.begin(), parts.end(), [](const QString& part) { return !part.isEmpty(); });
    // With every part empty, the formatted text takes the third of the seven ADR fields, the
    // street; the two leading fields are the post-office box and extended address, left empty.
    if (!hasParts)
        return {{}, {}, address.formatted, {}, {}, {}, {}};
    // Prepends the two empty leading fields, giving seven in all.
    return QStringList{{}, {}} + parts;
}

// Zero-pads to at least two digits: 3 becomes "03", while 123 keeps all three digits.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString isoDate(const ContactDate& date) {
    const QString monthAndDay = twoDigits(date.month) + QLatin1Char('-') + twoDigits(date.day);
    // A known year gives "YYYY-MM-DD", e.g. "1999-06-07", with year 7 padded to "0007"; without a
    // year it gives the no-year form "--06-07".
    return date.year ? QStringLiteral("%1-").arg(*date.year, 4, 10, QLatin1Char('0')) + monthAndDay
                     : QStringLiteral("--") + monthAndDay;
}

// Folds after at most 75 bytes, never inside a UTF-8 sequence; continuation lines start with a blank.
QByteArray folded(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    QByteArray result;
    int lineStart = 0;
    int limit = maximumLineBytes;
    // The first line may hold 75 bytes and each continuation only 74, since its leading blank
    // counts. E.g. 200 bytes fold as 75, then 74, then the remaining 51.
    while (bytes.size() - lineStart > limit) {
        int cut = lineStart + limit;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands on the start of a
        // character; bytes[cut] stays inside the array because more than limit bytes remain.
        while ((static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        // The blank after the CRLF starts the continuation line; readers drop it again when they
        // unfold.
        result += bytes.mid(lineStart, cut - lineStart) + "\r\n ";
        lineStart = cut;
        limit = maximumLineBytes - 1;
    }
    return result + bytes.mid(lineStart) + "\r\n";
}

// Collects the content lines as bytes. add expects a value that is already escaped, while
// addIfPresent escapes the value itself and skips an empty one.
class Lines {
public:
    void add(const QString& property, const QString& value) { text_ += folded(property + QLatin1Char(':') + value); }
    void addIfPresent(const QString& property, const QString& value) {
        if (!value.isEmpty())
            add(property, ContentLineEscaping::text(value));
    }
    QByteArray text() const { return text_; }

private:
    QByteArray text_;
};

}  // namespace

QByteArray VCardWriter::write(const DeviceContact& contact) {
    Lines lines;
    // BEGIN and VERSION come first and END last, framing every property in between.
    lines.add(QStringLiteral("BEGIN"), QStringLiteral("VCARD"));
    lines.add(QStringLiteral("VERSION"), QStringLiteral("3.0"));
    // The five N fields are family name, given name and three empty ones.
    lines.add(QStringLiteral("N"), structured({contact.lastName, contact.firstName, {}, {}, {}}));
    // Trimmed so that a contact with only one name has no stray blank; FN is written even when it
    // ends up empty.
    const QString fullName = (contact.firstName + QLatin1Char(' ') + contact.lastName).trimmed();
    lines.add(QStringLiteral("FN"), ContentLineEscaping::text(fullName));
    lines.addIfPresent(QStringLiteral("NICKNAME"), contact.nickname);
    for (const QString& phone : contact.mobilePhones)
        lines.add(QStringLiteral("TEL;TYPE=CELL"), ContentLineEscaping::text(phone));
    for (const QString& email : contact.homeEmails)
        lines.add(QStringLiteral("EMAIL;TYPE=INTERNET,HOME"), ContentLineEscaping::text(email));
    for (const QString& homepage : contact.homepages)
        lines.add(QStringLiteral("URL"), ContentLineEscaping::uri(homepage));
    lines.addIfPresent(QStringLiteral("NOTE"), contact.note);
    for (const ContactAddress& address : contact.homeAddresses) {
        // Each address gives an ADR line, followed by a LABEL line when it has formatted text.
        lines.add(QStringLiteral("ADR;TYPE=HOME"), structured(addressParts(address)));
        lines.addIfPresent(QStringLiteral("LABEL;TYPE=HOME"), address.formatted);
    }
    lines.addIfPresent(QStringLiteral("ORG"), contact.organization);
    lines.addIfPresent(QStringLiteral("TITLE"), contact.jobTitle);
    // The anniversary goes under an extension property and is written only when it is set.
    if (contact.anniversary)
        lines.add(QStringLiteral("X-ANNIVERSARY"), isoDate(*contact.anniversary));
    lines.add(QStringLiteral("END"), QStringLiteral("VCARD"));
    return lines.text();
}
