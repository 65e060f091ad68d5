/*
 * Scans every QML file under the app's source folder for Text and Label elements. It fails for
 * each one whose text is not the app's own and that does not state plain text. A regular
 * expression finds each element's opening brace, and directProperties then reads only the lines of
 * that element's own body, so properties of nested elements are not taken for its own.
 */
#include "support/test_paths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The direct properties of the QML element whose body starts after `open` (the index of its "{").
QStringList directProperties(const QString& source, qsizetype open) {
    // Walks from the opening brace while counting depth. Only characters at depth 1 are kept, and
    // each newline ends one property line. For example, a body whose lines are id: t, text:
    // S.current.x and font { bold: true } yields "id: t", "text: S.current.x" and "font".
    QStringList properties;
    QString line;
    int depth = 0;
    for (qsizetype i = open; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth == 0)
                break;
        } else if (c == u'\n') {
            if (depth == 1 && !line.trimmed().isEmpty())
                properties << line.trimmed();
            line.clear();
        } else if (depth == 1) {
            line += c;
        }
    }
    return properties;
}

// A text element may show rich text only when its text is the app's own: a catalog text or a
// literal. Anything else (scanned, shared or typed text, a location) is outside text, shown plain.
TEST(PlainTextRuleTest, EveryTextElementShowsOutsideTextAsPlainText) {
    // Catalog texts composed in C++ with every outside value escaped first.
    static const QStringList catalogMarkup{QStringLiteral("LoadingOverlay.productText"),
                                           QStringLiteral("box.text"),
                                           QStringLiteral("box.ingredients"),
                                           QStringLiteral("LotteryHelpLayout.titleMarkup(Theme.primary)"),
                                           QStringLiteral("item.open ? item.answer : \"\""),
                                           QStringLiteral("model.highlighted(S.current.DMATitle, Theme.primary)"),
                                           QStringLiteral("model.highlighted(S.current.dmaLoaderTitle, Theme.primary)"),
                                           QStringLiteral("model.smallPrint(color)")};
    // Matches Text or Label only when it follows the start of the file, whitespace or a brace, and
    // is itself followed by a brace, so PlainLabel and TextField are not caught. capturedEnd() - 1
    // is then the index of that brace.
    static const QRegularExpression element(QStringLiteral("(?:^|[\\s{])(Text|Label)\\s*\\{"));
    int checked = 0;
    QDirIterator files(test::sourceDir() + QStringLiteral("/app"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = element.globalMatch(source); match.hasNext();) {
            const auto found = match.next();
            const QStringList properties = directProperties(source, found.capturedEnd() - 1);
            QString text;
            bool plain = false;
            for (const QString& property : properties) {
                if (property.startsWith(QStringLiteral("text:")))
                    text = property.sliced(5).trimmed();
                plain = plain || property == QStringLiteral("textFormat: Text.PlainText");
            }
            ++checked;
            // Own text means one of four cases: there is no text property, the text is a catalog
            // lookup, it is a quoted literal, or it is one of the listed markup expressions.
            const bool ownText = text.isEmpty() || text.startsWith(QStringLiteral("S.current")) ||
                                 text.startsWith(QLatin1Char('"')) || catalogMarkup.contains(text);
            EXPECT_TRUE(ownText || plain) << path.toStdString() << ": " << found.captured(1).toStdString()
                                          << " showing " << text.toStdString()
                                          << " must be a PlainLabel or state textFormat: Text.PlainText";
        }
    }
    // Fails if no element was found at all, for example when the source folder is wrong and the
    // loop above ran over nothing.
    EXPECT_GT(checked, 0);
}

}  // namespace
