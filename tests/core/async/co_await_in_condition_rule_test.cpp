#include "test_paths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The text between the "(" that ends at `open` and its matching ")".
QString parenthesised(const QString& source, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < source.size(); ++i) {
        if (source[i] == u'(') {
            ++depth;
        } else if (source[i] == u')' && --depth == 0) {
            return source.mid(open + 1, i - open - 1);
        }
    }
    return source.mid(open + 1);
}

// GCC 12 destroys the temporary task of a co_await written inside the condition of an if, while or
// switch twice when the awaited work really suspends: the awaiting coroutine is resumed from freed
// memory and the app crashes. The result is awaited into a named value first, then tested.
TEST(CoAwaitInConditionRuleTest, NoConditionAwaits) {
    static const QRegularExpression condition(QStringLiteral("\\b(?:if|while|switch)\\s*(?:constexpr\\s*)?\\("));
    int files = 0;
    for (const char* folder : {"/app", "/extension", "/host", "/tests"}) {
        QDirIterator sources(QStringLiteral(TIVORA_SOURCE_DIR) + QLatin1String(folder),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString path = sources.next();
            if (path.endsWith(QStringLiteral("co_await_in_condition_rule_test.cpp")))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString source = QString::fromUtf8(file.readAll());
            ++files;
            for (auto match = condition.globalMatch(source); match.hasNext();) {
                const auto found = match.next();
                const QString tested = parenthesised(source, found.capturedEnd() - 1);
                EXPECT_FALSE(tested.contains(QStringLiteral("co_await")))
                    << path.toStdString() << ":" << source.left(found.capturedStart()).count(u'\n') + 1
                    << ": await into a named value before testing it";
            }
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
