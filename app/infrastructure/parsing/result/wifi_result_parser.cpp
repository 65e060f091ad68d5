/*
 * Reads a "WIFI:" text (upper-case prefix only) into a WifiParsedResult, asking DoCoMoFieldReader
 * for each field by name. The network name must be present and non-empty. Every other field is
 * copied as the reader returns it, except H, whose meaning depends on PH2.
 */
#include "infrastructure/parsing/result/wifi_result_parser.h"

#include "infrastructure/parsing/result/docomo_field_reader.h"
#include "infrastructure/parsing/result/result_text.h"

namespace {

const QString prefix = QStringLiteral("WIFI:");

}  // namespace

std::optional<WifiParsedResult> WifiResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(prefix))
        return std::nullopt;
    const DoCoMoFieldReader fields(raw.sliced(prefix.size()));
    const auto ssid = fields.field(u"S");
    if (!ssid || ssid->isEmpty())
        return std::nullopt;

    // phase2Method is filled here, before H is read, because the test below needs to know whether
    // PH2 was given.
    WifiParsedResult result{.ssid = *ssid,
                            .encryptionType = fields.field(u"T").value_or(QString()),
                            .password = fields.field(u"P"),
                            .identity = fields.field(u"I"),
                            .anonymousIdentity = fields.field(u"A"),
                            .eapMethod = fields.field(u"E"),
                            .phase2Method = fields.field(u"PH2")};
    if (const auto hidden = fields.field(u"H")) {
        const bool isTruthValue =
            hidden->compare(u"true", Qt::CaseInsensitive) == 0 || hidden->compare(u"false", Qt::CaseInsensitive) == 0;
        // With "PH2:GTC" and "H:yes", hidden becomes false; with "H:MSCHAPV2" and no PH2, that
        // value becomes the phase-2 method and hidden stays absent.
        if (result.phase2Method || isTruthValue)
            result.hidden = hidden->compare(u"true", Qt::CaseInsensitive) == 0;
        else
            result.phase2Method = *hidden;
    }
    return result;
}
