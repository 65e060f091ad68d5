#include "infrastructure/export/csv_encoder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Where the decimal mark is a comma, spreadsheets read CSV with ";" as the separator; others take
// a tab. A cell that any of them splits out must not start a formula.
TEST(CsvEncoderTest, EveryCellASpreadsheetMaySplitOutIsQuotedAndKeptFromRunning) {
    const struct {
        const char* content;
        const char* written;
    } cases[] = {
        {"Price;=cmd|' /C calc'!A0;@SUM(1+1)", "\"Price;'=cmd|' /C calc'!A0;'@SUM(1+1)\""},
        {"name\t+1 555 0100", "\"name\t'+1 555 0100\""},
        {"a,-2", "\"a,'-2\""},
        {"first line\n=1+1", "\"first line\n'=1+1\""},
        {"=1+1", "'=1+1"},
        {"a;b", "\"a;b\""},
        {"a\tb", "\"a\tb\""},
        {"a-b=c@d", "a-b=c@d"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvEncoder::encode({{QString::fromUtf8(c.content), QStringLiteral("text")}}),
                  QString::fromUtf8(c.written) + QStringLiteral(",text"))
            << c.content;

    // Read by a reader that ignores quotes, at each separator, no cell starts a formula.
    const QString written = CsvEncoder::encode(
        {{QStringLiteral("Price;=cmd|' /C calc'!A0;@SUM(1+1)"), QStringLiteral("x\t-1,+2\r\n@3")}});
    for (const char* separator : {",", ";", "\t", "\r\n"}) {
        for (QString cell : written.split(QString::fromUtf8(separator))) {
            cell.remove(QRegularExpression(QStringLiteral("^[\"\r\n]+")));
            EXPECT_FALSE(!cell.isEmpty() && QStringLiteral("=+-@").contains(cell.front()))
                << cell.toStdString() << " split at " << separator;
        }
    }
}

}  // namespace
