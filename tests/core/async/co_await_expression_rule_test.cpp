#include "support/test_paths.h"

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

// Calls `check(path, source)` for every C++ source of the checkout but this file.
template <class Check>
int forEachSource(Check check) {
    int files = 0;
    for (const char* folder : {"/app", "/plugins", "/extension", "/host", "/tests"}) {
        QDirIterator sources(test::sourceDir() + QLatin1String(folder),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString path = sources.next();
            if (path.endsWith(QStringLiteral("co_await_expression_rule_test.cpp")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << path.toStdString();
                continue;
            }
            check(path, QString::fromUtf8(file.readAll()));
            ++files;
        }
    }
    return files;
}

qsizetype lineOf(const QString& source, qsizetype at) {
    return source.left(at).count(u'\n') + 1;
}

// GCC 12 destroys the temporary task of a co_await written inside the condition of an if, while or
// switch twice when the awaited work really suspends: the awaiting coroutine is resumed from freed
// memory and the app crashes. The result is awaited into a named value first, then tested.
TEST(CoAwaitExpressionRuleTest, NoConditionAwaits) {
    static const QRegularExpression condition(QStringLiteral("\\b(?:if|while|switch)\\s*(?:constexpr\\s*)?\\("));
    const int files = forEachSource([](const QString& path, const QString& source) {
        for (auto match = condition.globalMatch(source); match.hasNext();) {
            const auto found = match.next();
            EXPECT_FALSE(parenthesised(source, found.capturedEnd() - 1).contains(QStringLiteral("co_await")))
                << path.toStdString() << ":" << lineOf(source, found.capturedStart())
                << ": await into a named value before testing it";
        }
    });
    EXPECT_GT(files, 0);
}

// The same compiler destroys twice a temporary made by a conditional operator inside an awaited
// call (an optional text made on one branch lost a reference to a catalog text and corrupted the
// heap): the value is chosen into a named variable first.
TEST(CoAwaitExpressionRuleTest, NoConditionalOperatorInsideAnAwaitedExpression) {
    static const QRegularExpression awaited(QStringLiteral("\\bco_await\\b([^;]*);"));
    static const QRegularExpression literal(QStringLiteral("\"(?:\\\\.|[^\"\\\\])*\"|'(?:\\\\.|[^'\\\\])*'"));
    const int files = forEachSource([](const QString& path, const QString& source) {
        for (auto match = awaited.globalMatch(source); match.hasNext();) {
            const auto found = match.next();
            QString expression = found.captured(1);
            expression.remove(literal);
            EXPECT_FALSE(expression.contains(u'?')) << path.toStdString() << ":" << lineOf(source, found.capturedStart())
                                                    << ": choose the value into a named variable before awaiting";
        }
    });
    EXPECT_GT(files, 0);
}

}  // namespace
