/*
 * Tests the result survey at two levels. A table test checks the sheet model's submit rule and its
 * compact width limit. View tests then load the survey slot and bottom sheet over a
 * `ResultSurveyCompanion`, whose sender records each answer instead of sending it. In each view
 * test the card appears only after `showSurveyCard` finishes. "Yes" sends an answer at once and
 * swaps in the thanks card. "No" sends its own answer and opens the detailed sheet, whose submit
 * (by tap, by Enter, or from the keys alone) sends the chosen option and comment as a second
 * entry.
 */
#include "application/result/result_survey_companion.h"
#include "domain/result/send_result_survey_service.h"
#include "result_screen_fixture.h"
#include "support/key_clicks.h"
#include "ui/flows/drawn_check.h"
#include "ui/result/result_survey_sheet_model.h"
#include "ui/result/result_survey_view_model.h"

namespace {

using test::ResultScreenTest;

class RecordingSurveySender : public SendResultSurveyService {
public:
    QCoro::Task<> execute(QString message, std::optional<QString> comment) override {
        // Records the answer in call order and finishes without suspending.
        sent.append({message, comment.value_or(QStringLiteral("<none>"))});
        co_return;
    }
    QList<std::pair<QString, QString>> sent;
};

TEST(ResultSurveySheetModelTest, SubmitNeedsAnOptionAndACommentForOther) {
    const struct {
        int option;
        const char* comment;
        bool canSubmit;
    } cases[] = {{-1, "", false}, {-1, "text", false}, {0, "", true}, {1, "", true}, {2, "", false}, {2, "why", true}};
    for (const auto& c : cases) {
        ResultSurveySheetModel sheet;
        sheet.select(c.option);
        sheet.setComment(QString::fromUtf8(c.comment));
        EXPECT_EQ(sheet.canSubmit(), c.canSubmit) << c.option << " " << c.comment;
    }
    // A width of 375 is compact and 376 is not, so the limit lies between them.
    EXPECT_TRUE(ResultSurveySheetModel::compactFor(375));
    EXPECT_FALSE(ResultSurveySheetModel::compactFor(376));
}

class ResultSurveyViewTest : public ResultScreenTest {
protected:
    bool showSlot(int width = 390) {
        // Set before loading, so the QML binding `survey: surveyModel` resolves as soon as the
        // text is created.
        harness.setContextProperty(QStringLiteral("surveyModel"), &viewModel);
        const bool loaded = harness.loadText(
            "import QtQuick\nimport Tivora.Theme\nimport \"qrc:/app/ui/result\"\n"
            "Rectangle {\n color: Theme.background\n"
            " ResultSurveySlot { id: slot; x: 16; y: 16; width: parent.width - 32; survey: surveyModel;"
            "  onDetailsRequested: sheet.open() }\n"
            " ResultSurveyBottomSheet { id: sheet; onSubmitted: (option, comment) => surveyModel.submit(option, comment) }\n"
            "}\n");
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        // Both the window and the root item are resized, so the slot's width follows. For example,
        // the default 390 gives 390 - 32 = 358.
        harness.window()->resize(width, 844);
        qobject_cast<QQuickItem*>(harness.root())->setWidth(width);
        settle();
        return loaded;
    }

    // The slot's survey card, answered "No": the detailed sheet that opens, or null.
    QObject* openTheDetailedSheet(int width = 390) {
        // Returns null early if the slot failed to load, so callers can `ASSERT_TRUE` on the
        // result.
        if (!showSlot(width))
            return nullptr;
        // The card is hidden until the companion finishes showing it, so the "No" tap must come
        // after this call.
        test::waitFor(companion.showSurveyCard());
        settle();
        tap(QStringLiteral("resultSurveyNo"));
        QObject* sheet = harness.find<QObject>(QStringLiteral("resultSurveyBottomSheet"));
        // The outcome of the wait is not checked here. The sheet is returned even if it is still
        // closed, and callers check `opened` themselves.
        test::waitUntil([&] { return sheet && sheet->property("opened").toBool(); });
        return sheet;
    }

    // Declared in this order because `companion` takes `sender` and `viewModel` takes `companion`.
    // The fixture members it also uses are built before any of these.
    std::shared_ptr<RecordingSurveySender> sender = std::make_shared<RecordingSurveySender>();
    ResultSurveyCompanion companion{sender, connectivity, locator.get<LocalStorageService>(), analytics};
    ResultSurveyViewModel viewModel{&companion};
};

TEST_F(ResultSurveyViewTest, YesReplacesTheCardByTheThanksCard) {
    ASSERT_TRUE(showSlot());
    test::waitFor(companion.showSurveyCard());
    settle();
    EXPECT_TRUE(item(QStringLiteral("resultSurveyCard"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("thanksSurveyCard"))->isVisible());
    saveScreenshots(QStringLiteral("survey_card"));

    tap(QStringLiteral("resultSurveyYes"));
    EXPECT_FALSE(item(QStringLiteral("resultSurveyCard"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("thanksSurveyCard"))->isVisible());
    // A "Yes" sends exactly one answer with no comment.
    EXPECT_EQ(sender->sent, (QList<std::pair<QString, QString>>{{"Yes", "<none>"}}));
    saveScreenshots(QStringLiteral("survey_thanks"));
    tap(QStringLiteral("thanksSurveyClose"));
    EXPECT_FALSE(item(QStringLiteral("thanksSurveyCard"))->isVisible());
}

TEST_F(ResultSurveyViewTest, NoOpensTheSheetWhoseSubmitSendsTheDetailedAnswer) {
    // Uses a width of 375, the widest width the model treats as compact, so the sheet should open
    // in its compact form.
    auto* sheet = openTheDetailedSheet(375);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_TRUE(sheet->property("compact").toBool());

    auto* submit = item(QStringLiteral("surveySubmit"));
    EXPECT_FALSE(submit->isEnabled());
    // Picking option 2 is not enough on its own: submit stays off until a comment has been typed.
    tap(QStringLiteral("surveyOption2"));
    EXPECT_FALSE(submit->isEnabled());
    auto* comment = harness.find<QQuickItem>(QStringLiteral("surveyComment"));
    harness.click(comment);
    harness.typeText(QStringLiteral("Label is blurry"));
    settle();
    EXPECT_TRUE(submit->isEnabled());
    saveScreenshots(QStringLiteral("survey_sheet"));

    tap(QStringLiteral("surveySubmit"));
    EXPECT_TRUE(test::waitUntil([&] { return !sheet->property("opened").toBool(); }));
    // The first entry is the "No" sent from the card. Submitting the sheet adds option 2 as
    // "other" together with the typed comment.
    EXPECT_EQ(sender->sent, (QList<std::pair<QString, QString>>{{"No", "<none>"}, {"other", "Label is blurry"}}));
    EXPECT_TRUE(companion.state().showThanksCard);
}

// Enter in the comment does what "Submit" does, and nothing while "Submit" is off.
TEST_F(ResultSurveyViewTest, EnterInTheCommentSubmitsOnlyWhenSubmitIsOn) {
    auto* sheet = openTheDetailedSheet();
    ASSERT_TRUE(sheet);
    tap(QStringLiteral("surveyOption2"));
    harness.click(item(QStringLiteral("surveyComment")));
    // Keypad Enter with an empty comment is refused: the sheet stays open and nothing beyond the
    // card's "No" has been sent.
    QTest::keyClick(harness.window(), Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_FALSE(item(QStringLiteral("surveySubmit"))->isEnabled());
    EXPECT_TRUE(sheet->property("opened").toBool());
    EXPECT_EQ(sender->sent, (QList<std::pair<QString, QString>>{{"No", "<none>"}}));

    test::keyClicks(harness.window(), "Label is blurry");
    // Once the comment has been typed, Return submits just as the button would.
    QTest::keyClick(harness.window(), Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([&] { return !sheet->property("opened").toBool(); }));
    EXPECT_EQ(sender->sent, (QList<std::pair<QString, QString>>{{"No", "<none>"}, {"other", "Label is blurry"}}));
    EXPECT_TRUE(companion.state().showThanksCard);
}

// From the keys alone: Tab reaches the reasons, outlined, and the arrows walk them; Space picks
// one, Tab goes on to the comment and to Submit, and Enter there sends the answer.
TEST_F(ResultSurveyViewTest, TheSheetWorksFromTheKeys) {
    auto* sheet = openTheDetailedSheet();
    ASSERT_TRUE(sheet);
    QQuickWindow* window = harness.window();
    const auto keysOn = [&](const char* name) {
        return test::keysComeToShowOn(window, item(QString::fromLatin1(name)));
    };
    const struct {
        Qt::Key key;
        const char* focused;
    } steps[] = {{Qt::Key_Tab, "surveyOption0"}, {Qt::Key_Down, "surveyOption1"}, {Qt::Key_Down, "surveyOption2"},
                 {Qt::Key_Space, "surveyOption2"}, {Qt::Key_Tab, "surveyComment"}};
    for (const auto& step : steps) {
        QTest::keyClick(window, step.key);
        settle();
        EXPECT_TRUE(keysOn(step.focused)) << "after key " << step.key;
    }
    // At this point the comment is still empty, so submit must still be off.
    EXPECT_FALSE(item(QStringLiteral("surveySubmit"))->isEnabled());
    test::keyClicks(window, "Label is blurry");
    QTest::keyClick(window, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(keysOn("surveySubmit"));
    // Return on the focused submit button sends the answer and closes the sheet.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([&] { return !sheet->property("opened").toBool(); }));
    EXPECT_EQ(sender->sent, (QList<std::pair<QString, QString>>{{"No", "<none>"}, {"other", "Label is blurry"}}));
}

}  // namespace
