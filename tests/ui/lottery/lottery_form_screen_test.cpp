/*
 * Tests the lottery form screen, shown above the camera with LotteryFormScreenParams either as a
 * manual entry or as a ticket read from a photo. Tests click fields, type digits through the
 * harness, press keys and turn mouse wheels, then read the outcome three ways: QML items by object
 * name (focus, borderKind, texts), the rows view model reached through the editor's viewModel
 * property, and the ticket held by the form's bloc. Date tests set the container's clock or the
 * preferred languages. Check tests set the lookup's answer, delay or failure and follow the
 * loader, dialogs and the router's shell stack. Every input helper settles after its event so the
 * next check sees the result.
 */
#include "application/lottery/lottery_form_screen_bloc.h"
#include "domain/lottery/lottery_ticket_quota_exceeded_error.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "lottery_screen_fixture.h"
#include "support/wheel_scrolling.h"
#include "ui/flows/drawn_check.h"
#include "ui/lottery/lottery_form_screen_params.h"
#include "ui/lottery/lottery_form_screen_view_model.h"
#include "ui/lottery/lottery_result_screen_params.h"
#include "ui/lottery/lottery_rows_view_model.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Numbers = QList<std::optional<int>>;

// The form's route under the camera route.
const QString formLocation = QStringLiteral("/lottery-camera/lottery-form-screen");

// Builds a ticket of count rows, each with five empty numbers and no special ball; Numbers(5)
// holds five nullopt. The game and date are fixed so only the rows vary.
LotteryTicket emptyRows(int count) {
    return LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                         QList<LotteryTicketRow>(count, LotteryTicketRow(Numbers(5), std::nullopt)));
}

class LotteryFormScreenTest : public test::LotteryScreenFixture {
protected:
    // Goes to the camera first, so the form sits above it and popping or closing the form lands
    // there.
    bool showForm(LotteryTicket ticket, bool manual) {
        AppRouter::instance().go(QStringLiteral("/lottery-camera"));
        return show(formLocation, QVariant::fromValue(LotteryFormScreenParams{.ticket = std::move(ticket), .isManualEntry = manual}));
    }

    LotteryFormScreenViewModel* form() const {
        return harness->find<LotteryFormScreenViewModel>(QStringLiteral("lotteryFormViewModel"));
    }
    // The rows editor exposes its view model as a property; this returns null when the editor item
    // is missing.
    LotteryRowsViewModel* rows() const {
        QQuickItem* editor = item(QStringLiteral("lotteryFormRows"));
        return editor ? editor->property("viewModel").value<LotteryRowsViewModel*>() : nullptr;
    }
    // Fields 0 to 4 are a row's numbers and field 5 its special ball. Clicks go to
    // "lotteryField_r_f" and focus is checked on the input inside it.
    QQuickItem* input(int row, int field) const { return item(QStringLiteral("lotteryInput_%1_%2").arg(row).arg(field)); }
    // Checks active focus, not just focus within its scope, so only the field the keys really
    // reach counts.
    bool focusedOn(int row, int field) const { return input(row, field) && input(row, field)->hasActiveFocus(); }
    void type(const QString& text) {
        harness->typeText(text);
        test::settle();
    }
    void backspace() {
        QTest::keyClick(harness->window(), Qt::Key_Backspace);
        test::settle();
    }
    // The kinds seen in these tests are "primary" for the field being typed in, "outline" for an
    // unmarked field and "error".
    QString border(int row, int field) const {
        return item(QStringLiteral("lotteryField_%1_%2").arg(row).arg(field))->property("borderKind").toString();
    }
    // One turn of a mouse wheel over the item: a notch is 120, negative towards the user.
    void turnWheel(QQuickItem* over, int angle) {
        test::turnWheel(over, angle);
        test::settle();
    }
    // Clicks near the top of the form's background, away from every field, to take the focus off
    // the numbers; the rows are checked on that.
    void tapOutside() {
        QQuickItem* background = item(QStringLiteral("lotteryFormBackground"));
        QTest::mouseClick(harness->window(), Qt::LeftButton, {},
                          background->mapToScene(QPointF(20, 5)).toPoint());
        test::settle();
    }
};

TEST_F(LotteryFormScreenTest, FocusMovesOnTwoDigitsAndBackOnAnEmptiedFieldAcrossRows) {
    // In the trace, "12" fills (0,0) and moves to (0,1), "03040506" fills fields 1 to 4 and lands
    // on (0,5), and "07" moves on to the next row.
    ASSERT_TRUE(showForm(emptyRows(2), true));
    EXPECT_EQ(textOf(QStringLiteral("lotteryFormHeading")), QStringLiteral("Ticket manual entry"));
    click(QStringLiteral("lotteryField_0_0"));
    ASSERT_TRUE(focusedOn(0, 0));
    type(QStringLiteral("1"));
    EXPECT_TRUE(focusedOn(0, 0));
    EXPECT_EQ(border(0, 0), QStringLiteral("primary"));
    type(QStringLiteral("2"));
    EXPECT_TRUE(focusedOn(0, 1));
    type(QStringLiteral("03040506"));
    EXPECT_TRUE(focusedOn(0, 5));
    type(QStringLiteral("07"));
    EXPECT_TRUE(focusedOn(1, 0));
    type(QStringLiteral("8"));
    // Emptying (1,0) with a backspace sends the focus back to the previous row's last field.
    backspace();
    EXPECT_TRUE(focusedOn(0, 5));
    // A backspace that leaves a digit stays put: "07" becomes "0". The next backspace empties the
    // field and moves back to (0,4).
    backspace();
    EXPECT_TRUE(focusedOn(0, 5));
    EXPECT_EQ(rows()->text(0, 5), QStringLiteral("0"));
    backspace();
    EXPECT_TRUE(focusedOn(0, 4));

    // The last field of the last row keeps the focus.
    click(QStringLiteral("lotteryField_1_5"));
    type(QStringLiteral("11"));
    EXPECT_TRUE(focusedOn(1, 5));
    // Many edits across both rows are still recorded as one edit event.
    EXPECT_EQ(container.eventNames().count(QStringLiteral("edit_lottery_numbers")), 1);
    // The emptied special ball is nullopt, and the "06" left in field 4 counts as 6.
    EXPECT_EQ(form()->bloc()->ticket().rows().first(), LotteryTicketRow({12, 3, 4, 5, 6}, std::nullopt));
}

TEST_F(LotteryFormScreenTest, BothMessagesAndTheTouchedRule) {
    ASSERT_TRUE(showForm(emptyRows(2), true));
    // Leaving the form with every field empty shows the message, but nothing is outlined red until
    // a field has been touched.
    tapOutside();
    EXPECT_TRUE(shown(QStringLiteral("lotteryRowsError")));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowsErrorText")), QStringLiteral("Fields cannot be empty"));
    // No field was touched: none is marked.
    for (int field = 0; field < 6; ++field)
        EXPECT_EQ(border(0, field), QStringLiteral("outline")) << field;

    click(QStringLiteral("lotteryField_1_2"));
    // Touching one field of row 1 marks that whole row on leaving, while the untouched row 0 stays
    // plain.
    tapOutside();
    for (int field = 0; field < 6; ++field) {
        EXPECT_EQ(border(0, field), QStringLiteral("outline")) << field;
        EXPECT_EQ(border(1, field), QStringLiteral("error")) << field;
    }

    click(QStringLiteral("lotteryField_1_0"));
    type(QStringLiteral("10"));
    tapOutside();
    // Once a row is partly filled the message changes to the one about missing numbers, and only
    // the still-empty fields stay red.
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowsErrorText")), QStringLiteral("Fill in the missing numbers"));
    EXPECT_EQ(border(1, 0), QStringLiteral("outline"));
    EXPECT_EQ(border(1, 1), QStringLiteral("error"));
    EXPECT_EQ(border(0, 0), QStringLiteral("outline"));
    saveScreenshots(QStringLiteral("form_manual"));
}

// Once an error shows, each edit checks the rows again: the filled number loses its red outline
// and the message follows at once, with no tap outside, until none is left.
TEST_F(LotteryFormScreenTest, AShownErrorFollowsEachEdit) {
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, std::nullopt)}),
                         false));
    // Two adds and one remove leave two rows. The read row's empty special ball is already red,
    // with no field touched and no tap outside.
    click(QStringLiteral("lotteryAddRowButton"));
    click(QStringLiteral("lotteryAddRowButton"));
    click(QStringLiteral("lotteryRemoveRowButton"));
    ASSERT_EQ(rows()->rowCount(), 2);
    ASSERT_EQ(border(0, 5), QStringLiteral("error"));
    ASSERT_TRUE(shown(QStringLiteral("lotteryRowsError")));

    click(QStringLiteral("lotteryField_0_5"));
    // Two digits fill the special ball, clear its red at once and send the focus on to the next
    // row's first field.
    type(QStringLiteral("06"));
    EXPECT_EQ(border(0, 5), QStringLiteral("outline"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowsErrorText")), QStringLiteral("Fields cannot be empty"));
    ASSERT_TRUE(focusedOn(1, 0));
    // Five two-digit numbers fill row 1 except its special ball, so the message turns to the
    // missing-numbers one.
    type(QStringLiteral("0708091011"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowsErrorText")), QStringLiteral("Fill in the missing numbers"));
    EXPECT_EQ(border(1, 4), QStringLiteral("outline"));
    EXPECT_EQ(border(1, 5), QStringLiteral("error"));
    // The last two digits complete the ticket: the message goes and the check button turns on.
    type(QStringLiteral("12"));
    EXPECT_FALSE(shown(QStringLiteral("lotteryRowsError")));
    for (int field = 0; field < 6; ++field)
        EXPECT_NE(border(1, field), QStringLiteral("error")) << field;
    EXPECT_TRUE(item(QStringLiteral("lotteryCheckNumbers"))->isEnabled());
}

TEST_F(LotteryFormScreenTest, RowLimitsAndTheCheckButtonFollowTheTicket) {
    // Read from a photo: three numbers and the special ball.
    const LotteryTicket read(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                             {LotteryTicketRow({5, 12, 23}, 8)});
    ASSERT_TRUE(showForm(read, false));
    EXPECT_EQ(textOf(QStringLiteral("lotteryFormHeading")), QStringLiteral("Check your numbers"));
    // Read numbers show padded to two digits, 5 as "05", and the unread fourth number shows empty.
    EXPECT_EQ(rows()->text(0, 0), QStringLiteral("05"));
    EXPECT_EQ(rows()->text(0, 3), QString());
    EXPECT_EQ(rows()->text(0, 5), QStringLiteral("08"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowLetter_0")), QStringLiteral("A"));
    QQuickItem* check = item(QStringLiteral("lotteryCheckNumbers"));
    EXPECT_FALSE(check->isEnabled());
    saveScreenshots(QStringLiteral("form_photo"));
    click(QStringLiteral("lotteryField_0_3"));
    // "45" and "67" fill fields 3 and 4, the ticket is complete and the check turns on.
    type(QStringLiteral("4567"));
    EXPECT_TRUE(check->isEnabled());

    // "−" does nothing with one row; "+" stops at ten.
    click(QStringLiteral("lotteryRemoveRowButton"));
    EXPECT_EQ(rows()->rowCount(), 1);
    // Eleven clicks stop at ten rows, lettered A to J. The new rows are empty, so the check turns
    // off.
    for (int i = 0; i < 11; ++i)
        click(QStringLiteral("lotteryAddRowButton"));
    EXPECT_EQ(rows()->rowCount(), 10);
    EXPECT_EQ(form()->rowCount(), 10);
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowCount")), QStringLiteral("10"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowLetter_9")), QStringLiteral("J"));
    EXPECT_FALSE(check->isEnabled());
    // Back down to one row the complete first row remains and the check is on again, so "−" takes
    // rows from the end.
    for (int i = 0; i < 10; ++i)
        click(QStringLiteral("lotteryRemoveRowButton"));
    EXPECT_EQ(rows()->rowCount(), 1);
    EXPECT_TRUE(check->isEnabled());

    // Removing the only row leaves one empty row.
    click(QStringLiteral("lotteryRemoveRow_0"));
    EXPECT_EQ(rows()->rowCount(), 1);
    EXPECT_EQ(rows()->text(0, 0), QString());
    EXPECT_EQ(form()->bloc()->ticket().rows(), QList<LotteryTicketRow>{LotteryTicketRow(Numbers(5), std::nullopt)});
    EXPECT_FALSE(check->isEnabled());
}

// A click beside the drawn circle of "+" or "−", within 44 × 44 around its middle, counts.
TEST_F(LotteryFormScreenTest, TheRowButtonsTakeClicksAroundTheirCircle) {
    ASSERT_TRUE(showForm(emptyRows(1), true));
    for (const auto& [name, rowsAfter] : {std::pair{"lotteryAddRowButton", 5}, std::pair{"lotteryRemoveRowButton", 1}}) {
        QQuickItem* button = item(QString::fromLatin1(name));
        // The drawn circle is 36 × 36. Each click point lies 3 outside an edge (−3 or 39), inside
        // the 44 × 44 area.
        ASSERT_EQ(button->size(), QSizeF(36, 36)) << name;
        for (const QPointF beside : {QPointF(18, -3), QPointF(18, 39), QPointF(-3, 18), QPointF(39, 18)}) {
            QTest::mouseClick(harness->window(), Qt::LeftButton, {}, button->mapToScene(beside).toPoint());
            test::settle();
        }
        // Four clicks on "+" take one row to five, and four on "−" take five rows back to one.
        EXPECT_EQ(rows()->rowCount(), rowsAfter) << name;
    }
}

TEST_F(LotteryFormScreenTest, RowLettersFollowThePositionsAfterARemoval) {
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, 6), LotteryTicketRow({11, 12, 13, 14, 15}, 16),
                                        LotteryTicketRow({21, 22, 23, 24, 25}, 26)}),
                         false));
    // After removing the middle row, the third row moves to index 1 and takes the letter B.
    click(QStringLiteral("lotteryRemoveRow_1"));
    ASSERT_EQ(rows()->rowCount(), 2);
    EXPECT_EQ(rows()->text(1, 0), QStringLiteral("21"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowLetter_0")), QStringLiteral("A"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowLetter_1")), QStringLiteral("B"));
    click(QStringLiteral("lotteryRemoveRow_0"));
    EXPECT_EQ(rows()->text(0, 0), QStringLiteral("21"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryRowLetter_0")), QStringLiteral("A"));
}

TEST_F(LotteryFormScreenTest, TheGameSheetAndTheDatePopUp) {
    // A date read from a photo may lie before the first draw: the wheel starts at 1 January 1992.
    const LotteryTicket old(LotteryTicketType::megamillions, DateTime::local(1985, 6, 1), {LotteryTicketRow({1, 2, 3, 4, 5}, 6)});
    ASSERT_TRUE(showForm(old, false));
    // The wheel start is clamped up to the first year on offer, 1992, while the ticket keeps its
    // 1985 date until a new one is chosen.
    EXPECT_EQ(form()->pickerStart(), (QVariantMap{{"year", 1992}, {"month", 1}, {"day", 1}}));

    click(QStringLiteral("lotteryGameField"));
    ASSERT_TRUE(opened(QStringLiteral("lotteryGameSheet")));
    // The sheet holds its rows whole, above the bottom edge.
    QQuickItem* powerball = item(QStringLiteral("lotteryGame_1"));
    EXPECT_LE(powerball->mapToScene(QPointF(0, powerball->height())).y(), harness->window()->height());
    saveScreenshots(QStringLiteral("form_game_sheet"));
    click(QStringLiteral("lotteryGame_1"));
    EXPECT_FALSE(opened(QStringLiteral("lotteryGameSheet")));
    EXPECT_EQ(form()->bloc()->ticket().type(), LotteryTicketType::powerball);
    EXPECT_EQ(textOf(QStringLiteral("lotteryGameFieldValue")), QStringLiteral("Powerball"));
    EXPECT_EQ(rows()->specialBallLabel(), QStringLiteral("PB"));

    // Dismissed: nothing changes; "Ok": the wheels' day.
    click(QStringLiteral("lotteryDateField"));
    ASSERT_TRUE(opened(QStringLiteral("lotteryDatePopup")));
    // Hiding the pop-up through its property dismisses it without "Ok".
    popup(QStringLiteral("lotteryDatePopup"))->setProperty("visible", false);
    test::settle();
    EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(1985, 6, 1));
    click(QStringLiteral("lotteryDateField"));
    // Index 33 is 2025 (1992 + 33) and day index 30 is the 31st. The month is set last, to
    // February, so the clamp runs with the 31st already standing.
    item(QStringLiteral("lotteryWheelYear"))->setProperty("currentIndex", 2025 - 1992);
    item(QStringLiteral("lotteryWheelDay"))->setProperty("currentIndex", 30);
    item(QStringLiteral("lotteryWheelMonth"))->setProperty("currentIndex", 1);
    test::settle();
    // The 31st turned to February stands at the last day of that February.
    click(QStringLiteral("lotteryDateOk"));
    EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(2025, 2, 28));
    click(QStringLiteral("lotteryDateField"));
    // Reopened, the wheels stand at the ticket's date, February at index 1.
    EXPECT_EQ(item(QStringLiteral("lotteryWheelMonth"))->property("currentIndex"), 1);
    // Index 11 is December and day index 23 is the 24th.
    item(QStringLiteral("lotteryWheelMonth"))->setProperty("currentIndex", 11);
    item(QStringLiteral("lotteryWheelDay"))->setProperty("currentIndex", 23);
    test::settle();
    click(QStringLiteral("lotteryDateOk"));
    EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(2025, 12, 24));
    EXPECT_EQ(textOf(QStringLiteral("lotteryDateFieldValue")), QStringLiteral("12/24/2025"));

    // A draw still to come starts the wheel today, and a later day cannot be chosen.
    form()->chooseDate(2026, 3, 1);
    test::settle();
    EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(2026, 1, 15));
    // A later date put straight into the bloc bypasses chooseDate; the wheels still start at
    // today.
    form()->bloc()->add(LotteryFormUpdateTicket{.drawDate = DateTime::local(2026, 5, 1)});
    test::settle();
    EXPECT_EQ(form()->pickerStart(), (QVariantMap{{"year", 2026}, {"month", 1}, {"day", 15}}));
}

// The wheels stand in the order of the drawing date's text in the locale.
TEST_F(LotteryFormScreenTest, TheDateWheelsFollowTheLocalesDateOrder) {
    const auto speakTheSystemLanguageAgain = qScopeGuard([] {
        Localizations::instance().setPreferredLanguages(&Localizations::systemPreferredLanguages);
        test::waitFor(Localizations::instance().loadPreferred());
    });
    struct Case {
        const char* language;
        QString dateText;
        QStringList wheels;
    };
    // Each case gives the language, the date text of emptyRows' 14 January 2026 in it, and the
    // wheels from left to right.
    for (const Case& c : {Case{"en-US", "1/14/2026", {"Month", "Day", "Year"}},
                          Case{"ja-JP", "2026/1/14", {"Year", "Month", "Day"}},
                          Case{"de-DE", "14.1.2026", {"Day", "Month", "Year"}},
                          Case{"zh-Hans", "2026/1/14", {"Year", "Month", "Day"}}}) {
        const QStringList language{QString::fromLatin1(c.language)};
        Localizations::instance().setPreferredLanguages([language] { return language; });
        test::waitFor(Localizations::instance().loadPreferred());
        ASSERT_TRUE(showForm(emptyRows(1), true));
        EXPECT_EQ(textOf(QStringLiteral("lotteryDateFieldValue")), c.dateText) << c.language;
        click(QStringLiteral("lotteryDateField"));
        ASSERT_TRUE(opened(QStringLiteral("lotteryDatePopup")));
        // Sorting the three wheels by their left edge in the scene gives their order on screen.
        QList<std::pair<qreal, QString>> lefts;
        for (const QString& name : {QStringLiteral("Day"), QStringLiteral("Month"), QStringLiteral("Year")})
            lefts.append({item(QStringLiteral("lotteryWheel") + name)->mapToScene({}).x(), name});
        std::sort(lefts.begin(), lefts.end());
        QStringList order;
        for (const auto& left : lefts)
            order.append(left.second);
        EXPECT_EQ(order, c.wheels) << c.language;
        if (QString::fromLatin1(c.language) == QLatin1String("ja-JP") || QString::fromLatin1(c.language) == QLatin1String("en-US"))
            saveScreenshots(QStringLiteral("form_date_popup_") + QString::fromLatin1(c.language));
        // The wheels still pick the day they show.
        item(QStringLiteral("lotteryWheelDay"))->setProperty("currentIndex", 2);
        test::settle();
        click(QStringLiteral("lotteryDateOk"));
        EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(2026, 1, 3)) << c.language;
    }
}

// The wheels offer no day after today: turned to this year, the month wheel ends at this month and
// stands there, the day wheel at today; a year back they offer every month and day again.
TEST_F(LotteryFormScreenTest, TheDateWheelsOfferNoDayAfterToday) {
    // Today is 10 March 2026 for this test.
    container.clock->set(DateTime::local(2026, 3, 10, 18, 30));
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2025, 12, 20), {LotteryTicketRow()}), true));
    click(QStringLiteral("lotteryDateField"));
    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryDatePopup")); }));
    QQuickItem* day = item(QStringLiteral("lotteryWheelDay"));
    QQuickItem* month = item(QStringLiteral("lotteryWheelMonth"));
    QQuickItem* year = item(QStringLiteral("lotteryWheelYear"));
    const auto standing = [&](QQuickItem* wheel) {
        return std::pair{wheel->property("count").toInt(), wheel->property("currentItem").value<QQuickItem*>()->property("text").toString()};
    };
    EXPECT_EQ(standing(day), std::pair(31, QStringLiteral("20")));
    EXPECT_EQ(standing(month), std::pair(12, QStringLiteral("12")));
    // The year wheel runs from 1992 to this year: 2026 − 1992 + 1 = 35 items.
    EXPECT_EQ(standing(year), std::pair(2026 - 1992 + 1, QStringLiteral("2025")));

    // A notch towards the user, −120, turns to the next year, 2026. The month wheel then offers
    // only January to March and clamps to March, and the day wheel clamps to the 10th.
    turnWheel(year, -120);
    EXPECT_EQ(standing(year).second, QStringLiteral("2026"));
    EXPECT_EQ(standing(month), std::pair(3, QStringLiteral("3")));
    EXPECT_EQ(standing(day), std::pair(10, QStringLiteral("10")));
    saveScreenshots(QStringLiteral("form_date_popup_today"));
    // Back to February of 2026 the day wheel offers 28 days and keeps the 10th; forward to March
    // again it offers 10.
    turnWheel(month, 120);
    EXPECT_EQ(standing(day), std::pair(28, QStringLiteral("10")));
    turnWheel(month, -120);
    EXPECT_EQ(standing(day), std::pair(10, QStringLiteral("10")));
    click(QStringLiteral("lotteryDateOk"));
    EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(2026, 3, 10));
}

// The day wheel offers the days of the month it stands beside, February's in leap years too; a
// day past the month's end goes to its last day, which "Ok" gives.
TEST_F(LotteryFormScreenTest, TheDayWheelOffersTheDaysOfItsMonth) {
    container.clock->set(DateTime::local(2026, 3, 10, 18, 30));
    // Each case gives the start date, the wheel to turn, the notch count, the day wheel's count
    // after the turning and the date "Ok" then gives.
    const struct {
        QDate start;
        const char* wheel;
        // Notches towards the user: the next month or year.
        int notches;
        int days;
        QDate picked;
    } cases[] = {
        {QDate(2025, 10, 31), "lotteryWheelMonth", 1, 30, QDate(2025, 11, 30)},
        {QDate(2025, 4, 30), "lotteryWheelMonth", -1, 31, QDate(2025, 3, 30)},
        {QDate(2024, 1, 31), "lotteryWheelMonth", 1, 29, QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), "lotteryWheelYear", -1, 28, QDate(2023, 2, 28)},
        {QDate(1999, 2, 28), "lotteryWheelYear", 1, 29, QDate(2000, 2, 28)},
        {QDate(2025, 6, 30), "lotteryWheelMonth", -4, 28, QDate(2025, 2, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions,
                                           DateTime::local(c.start.year(), c.start.month(), c.start.day()), {LotteryTicketRow()}),
                             true));
        click(QStringLiteral("lotteryDateField"));
        ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryDatePopup")); }));
        // A positive notch count turns towards the user with −120 per notch, a negative one away
        // with 120.
        for (int notch = 0; notch < std::abs(c.notches); ++notch)
            turnWheel(item(QString::fromLatin1(c.wheel)), c.notches > 0 ? -120 : 120);
        QQuickItem* day = item(QStringLiteral("lotteryWheelDay"));
        EXPECT_EQ(day->property("count").toInt(), c.days);
        EXPECT_EQ(day->property("currentItem").value<QQuickItem*>()->property("text").toString(), QString::number(c.picked.day()));
        click(QStringLiteral("lotteryDateOk"));
        EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(c.picked.year(), c.picked.month(), c.picked.day()));
    }
}

// Every notch of a mouse wheel turns the wheel under it one item, either way.
TEST_F(LotteryFormScreenTest, AWheelNotchTurnsEachDateWheelOneItem) {
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2020, 6, 15), {LotteryTicketRow()}), true));
    click(QStringLiteral("lotteryDateField"));
    ASSERT_TRUE(opened(QStringLiteral("lotteryDatePopup")));
    // The start indexes come from 15 June 2020: day 15 is index 14, June is index 5 and 2020 is
    // index 2020 − 1992 = 28.
    for (const auto& [name, start] : {std::pair{"lotteryWheelDay", 14}, std::pair{"lotteryWheelMonth", 5}, std::pair{"lotteryWheelYear", 2020 - 1992}}) {
        QQuickItem* wheel = item(QString::fromLatin1(name));
        ASSERT_EQ(wheel->property("currentIndex").toInt(), start) << name;
        turnWheel(wheel, -120);
        EXPECT_EQ(wheel->property("currentIndex").toInt(), start + 1) << name;
        turnWheel(wheel, -120);
        EXPECT_EQ(wheel->property("currentIndex").toInt(), start + 2) << name;
        // A touchpad's half notches count once they make a whole one.
        turnWheel(wheel, 60);
        EXPECT_EQ(wheel->property("currentIndex").toInt(), start + 2) << name;
        turnWheel(wheel, 60);
        EXPECT_EQ(wheel->property("currentIndex").toInt(), start + 1) << name;
    }
}

// The keys in the open pop-up: Up and Down turn the outlined wheel, Left, Right, Tab and Shift+Tab
// go to another wheel (month, day, year in en_US), Enter hands the day on as "Ok" does and Escape
// closes the pop-up without a change.
TEST_F(LotteryFormScreenTest, TheKeysTurnTheDateWheelsAndConfirmOrDismiss) {
    const struct {
        QList<Qt::Key> keys;
        const char* markedWheel;
        QDate drawn;
    } cases[] = {
        {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Return}, "lotteryWheelYear", QDate(2019, 7, 14)},
        {{Qt::Key_Down, Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Escape}, "lotteryWheelYear", QDate(2020, 6, 15)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2020, 6, 15), {LotteryTicketRow()}), true));
        click(QStringLiteral("lotteryDateField"));
        ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryDatePopup")); }));
        const auto marks = [&] {
            QStringList marked;
            for (QQuickItem* mark : harness->root()->findChildren<QQuickItem*>(QStringLiteral("wheelMark"))) {
                if (mark->isVisible())
                    marked << mark->parentItem()->objectName();
            }
            return marked;
        };
        // Opened by a click, the pop-up marks no wheel until a key is pressed.
        EXPECT_EQ(marks(), QStringList());
        for (Qt::Key key : c.keys) {
            if (key == Qt::Key_Return || key == Qt::Key_Escape) {
                // Just before Return or Escape, only the expected wheel is marked and it lies
                // whole above the window's bottom.
                EXPECT_EQ(marks(), QStringList{QString::fromLatin1(c.markedWheel)});
                QQuickItem* wheel = item(QString::fromLatin1(c.markedWheel));
                EXPECT_TRUE(shown(QString::fromLatin1(c.markedWheel)));
                EXPECT_LE(wheel->mapToScene(QPointF(wheel->width(), wheel->height())).y(), harness->window()->height());
                if (key == Qt::Key_Return)
                    saveScreenshots(QStringLiteral("form_date_popup_keys"));
            }
            // Backtab is sent with Shift, as a keyboard sends Shift+Tab.
            QTest::keyClick(harness->window(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            test::settle();
        }
        EXPECT_TRUE(test::waitUntil([&] { return !popup(QStringLiteral("lotteryDatePopup"))->property("visible").toBool(); }));
        EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(c.drawn.year(), c.drawn.month(), c.drawn.day()));
        // The field shows the date as M/d/yyyy, so 14 July 2019 reads 7/14/2019.
        EXPECT_EQ(textOf(QStringLiteral("lotteryDateFieldValue")), QLocale(QLocale::English, QLocale::UnitedStates).toString(c.drawn, QStringLiteral("M/d/yyyy")));
    }
}

TEST_F(LotteryFormScreenTest, TheCheckReplacesTheFormWithTheResultBehindTheLotteryLoader) {
    container.lookup->answer = LotteryTicketRow({1, 2, 30, 40, 50}, 6);
    // The answer comes a second late, so the loader can be seen while the check runs.
    container.lookup->answerAfter = 1s;
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, 6)}),
                         false));
    click(QStringLiteral("lotteryCheckNumbers"));
    // The lottery loader shows as soon as the check starts.
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QStringLiteral("lottery"));
    ASSERT_TRUE(runUntil([&] { return location() != formLocation; }));
    // The result replaces the form: the stack is the camera, then the result.
    EXPECT_EQ(shellLocations(), (QStringList{"/lottery-camera", "/lottery-camera/lottery-result-screen"}));
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    const auto params = AppRouter::instance().shellPages().last().toMap().value(QStringLiteral("extra")).value<LotteryResultScreenParams>();
    // The lookup's answer reaches the result screen as its winning row.
    EXPECT_EQ(params.winningRow, container.lookup->answer);
    AppRouter::instance().pop();
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera"));
}

// A row's "×" taken from the keys removes that row, as a click does; the keys stay on the "×" of
// the row that took its place, or of the new last row.
TEST_F(LotteryFormScreenTest, TheKeysRemoveTheRowWhoseCrossTheyAreOn) {
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, 6), LotteryTicketRow({11, 12, 13, 14, 15}, 16),
                                        LotteryTicketRow({21, 22, 23, 24, 25}, 26)}),
                         false));
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(harness->window(), key);
        test::settle();
    };
    const auto keysOnRemove = [&](int row) {
        return test::keysShownOn(harness->window(), item(QStringLiteral("lotteryRemoveRow_%1").arg(row)));
    };
    click(QStringLiteral("lotteryField_1_5"));
    // Tab from a row's last number reaches that row's "×".
    press(Qt::Key_Tab);
    ASSERT_TRUE(keysOnRemove(1));
    // Return removes row 1; the third row takes index 1, and the keys stay on the "×" at that
    // index.
    press(Qt::Key_Return);
    ASSERT_EQ(rows()->rowCount(), 2);
    EXPECT_EQ(rows()->text(1, 0), QStringLiteral("21"));
    EXPECT_TRUE(keysOnRemove(1));
    // Space removes the row that is now last, leaving only the first row, and the keys move to its
    // "×".
    press(Qt::Key_Space);
    ASSERT_EQ(rows()->rowCount(), 1);
    EXPECT_EQ(rows()->text(0, 0), QStringLiteral("01"));
    EXPECT_TRUE(keysOnRemove(0));
}

TEST_F(LotteryFormScreenTest, TabGoesRoundTheNumbersAndEnterInTheLastChecksTheTicket) {
    container.lookup->answer = LotteryTicketRow({1, 2, 30, 40, 50}, 6);
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, 6), LotteryTicketRow({7, 8, 9, 10, 11}, 12)}),
                         false));
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(harness->window(), key, modifiers);
        test::settle();
    };
    const auto keysOnRemove = [&](int row) {
        return test::keysShownOn(harness->window(), item(QStringLiteral("lotteryRemoveRow_%1").arg(row)));
    };
    // Each row's "×" stands between its last number and the next row's first.
    click(QStringLiteral("lotteryField_0_4"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(focusedOn(0, 5));
    press(Qt::Key_Tab);
    EXPECT_TRUE(keysOnRemove(0));
    press(Qt::Key_Tab);
    EXPECT_TRUE(focusedOn(1, 0));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(keysOnRemove(0));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusedOn(0, 5));
    click(QStringLiteral("lotteryField_1_5"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(keysOnRemove(1));
    // From the last row's "×" Tab wraps round to the first number, and Shift+Tab from there goes
    // back to that "×".
    press(Qt::Key_Tab);
    EXPECT_TRUE(focusedOn(0, 0));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(keysOnRemove(1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusedOn(1, 5));
    // A full field reached by Tab, Shift+Tab or two typed digits has its digits selected: typing
    // replaces them.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift+Tab from 1_5 selects "10" in 1_4, so "2" replaces it. "21" is two digits, so the focus
    // goes to 1_5 with "12" selected, and "3" replaces that and stays.
    type(QStringLiteral("2"));
    EXPECT_EQ(rows()->text(1, 4), QStringLiteral("2"));
    type(QStringLiteral("1"));
    EXPECT_TRUE(focusedOn(1, 5));
    type(QStringLiteral("3"));
    EXPECT_EQ(rows()->text(1, 5), QStringLiteral("3"));
    // Two Tabs pass the last "×" to 0_0, whose selected "01" is replaced by "4".
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(QStringLiteral("4"));
    EXPECT_EQ(rows()->text(0, 0), QStringLiteral("4"));
    EXPECT_EQ(form()->bloc()->ticket().rows(),
              (QList<LotteryTicketRow>{LotteryTicketRow({4, 2, 3, 4, 5}, 6), LotteryTicketRow({7, 8, 9, 10, 21}, 3)}));
    click(QStringLiteral("lotteryField_0_2"));
    // Return in a middle number moves on to the next field instead of checking, and the field
    // shows its 3 padded as "03".
    press(Qt::Key_Return);
    EXPECT_TRUE(focusedOn(0, 3));
    EXPECT_EQ(rows()->text(0, 2), QStringLiteral("03"));
    EXPECT_EQ(location(), formLocation);

    click(QStringLiteral("lotteryField_1_5"));
    // Key_Enter, as well as Return, in the last number of the last row starts the check of a
    // complete ticket.
    press(Qt::Key_Enter);
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QStringLiteral("lottery"));
    ASSERT_TRUE(runUntil([&] { return location() != formLocation; }));
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera/lottery-result-screen"));
}

// Tab reaches the form from top to bottom, each control outlined, then goes round the numbers;
// Enter or Space opens the game sheet or the date pop-up, or presses "−" or "+", and the keys come
// back to the field whose pop-up closed.
TEST_F(LotteryFormScreenTest, TabReachesTheHeaderFromTopToBottomAndItsKeysOpenThePickersAndCountTheRows) {
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2020, 6, 15),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, 6)}),
                         true));
    QQuickWindow* window = harness->window();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, key, modifiers);
        test::settle();
    };
    const auto keysOn = [&](const char* name) { return test::keysShownOn(window, item(QString::fromLatin1(name))); };
    // From the top, Tab reaches close, the prizes action, the game field, the date field, "−" and
    // "+" in turn, each shown as the keys' stop.
    for (const char* control : {"lotteryFormClose", "lotteryPrizesOddsAction", "lotteryGameField", "lotteryDateField",
                                "lotteryRemoveRowButton", "lotteryAddRowButton"}) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(keysOn(control)) << "after Tab";
    }

    // "−" at the limit of one row stays a stop and does nothing.
    press(Qt::Key_Return);
    EXPECT_EQ(rows()->rowCount(), 2);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    EXPECT_EQ(rows()->rowCount(), 1);
    EXPECT_TRUE(keysOn("lotteryRemoveRowButton"));

    // Opened from the keys, the date pop-up marks the wheel they turn at once.
    const auto wheelMarked = [&] {
        const auto marks = harness->root()->findChildren<QQuickItem*>(QStringLiteral("wheelMark"));
        return std::ranges::any_of(marks, [](QQuickItem* mark) { return mark->isVisible(); });
    };
    const struct {
        const char* field;
        Qt::Key key;
        const char* popup;
        bool marksAWheel;
    } pickers[] = {{"lotteryDateField", Qt::Key_Space, "lotteryDatePopup", true},
                   {"lotteryGameField", Qt::Key_Return, "lotteryGameSheet", false}};
    // Shift+Tab from "−" reaches the date field and, on the next round, the game field. Each
    // pop-up opens from its key and, closed with Escape, hands the keys back to its field.
    for (const auto& picker : pickers) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(keysOn(picker.field));
        press(picker.key);
        ASSERT_TRUE(test::waitUntil([&] { return opened(QString::fromLatin1(picker.popup)); })) << picker.popup;
        EXPECT_EQ(wheelMarked(), picker.marksAWheel);
        press(Qt::Key_Escape);
        EXPECT_TRUE(test::waitUntil([&] { return !popup(QString::fromLatin1(picker.popup))->property("visible").toBool(); }));
        EXPECT_TRUE(keysOn(picker.field)) << "after " << picker.popup << " closed";
    }

    // From the header Tab goes on to the first number, its digits selected, and then round the numbers.
    for (int stop = 0; stop < 4; ++stop)
        press(Qt::Key_Tab);
    EXPECT_TRUE(focusedOn(0, 0));
    EXPECT_EQ(input(0, 0)->property("selectedText"), QStringLiteral("01"));
    // Shift+Tab from the first number wraps to the only row's "×" and then to its special ball.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(keysOn("lotteryRemoveRow_0"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusedOn(0, 5));
    // Neither Escape changed the game or the date.
    EXPECT_EQ(form()->bloc()->ticket().type(), LotteryTicketType::megamillions);
    EXPECT_EQ(form()->bloc()->ticket().drawDate(), DateTime::local(2020, 6, 15));
}

TEST_F(LotteryFormScreenTest, EnterInTheLastNumberChecksNothingWhileTheTicketIsIncomplete) {
    ASSERT_TRUE(showForm(emptyRows(1), true));
    click(QStringLiteral("lotteryField_0_5"));
    // With every field empty, Return in the last number starts no check: no loader and no move.
    QTest::keyClick(harness->window(), Qt::Key_Return);
    test::settle();
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    EXPECT_EQ(location(), formLocation);
}

TEST_F(LotteryFormScreenTest, ErrorDialogsAndTheRetryOfTheNoConnectionDialog) {
    ASSERT_TRUE(showForm(LotteryTicket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                                       {LotteryTicketRow({1, 2, 3, 4, 5}, 6)}),
                         false));
    // A quota error ends in its own dialog with the loader gone.
    container.lookup->failure = std::make_exception_ptr(LotteryTicketQuotaExceededError());
    click(QStringLiteral("lotteryCheckNumbers"));
    ASSERT_TRUE(runUntil([&] { return opened(QStringLiteral("lotteryQuotaDialog")); }));
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    click(QStringLiteral("lotteryQuotaOk"));

    container.lookup->failure = std::make_exception_ptr(NoInternetConnectionError());
    click(QStringLiteral("lotteryCheckNumbers"));
    ASSERT_TRUE(runUntil([&] { return opened(QStringLiteral("noConnectionDialog")); }));
    // The retry asks again with no failure set and an empty row as the answer.
    container.lookup->failure = nullptr;
    container.lookup->answer = LotteryTicketRow();
    click(QStringLiteral("noConnectionTryAgain"));
    // No draw the day before: the exception screen replaces the form.
    ASSERT_TRUE(runUntil([&] { return location() == QStringLiteral("/lottery-camera/lottery-exception-screen"); }));
    // The exception screen replaces the form, keeping the stack at two pages.
    EXPECT_EQ(shellLocations().size(), 2);
    // One ask each for the two failing checks and one for the retry.
    EXPECT_EQ(container.lookup->asked.size(), 3);
}

TEST_F(LotteryFormScreenTest, CloseAndThePrizesAction) {
    ASSERT_TRUE(showForm(LotteryTicket::empty(), true));
    click(QStringLiteral("lotteryPrizesOddsAction"));
    // The prizes page is pushed beneath the form's route; popping it returns to the form, and its
    // close button then leads back to the camera.
    EXPECT_EQ(location(), formLocation + QStringLiteral("/lottery-prizes-odds"));
    AppRouter::instance().pop();
    click(QStringLiteral("lotteryFormClose"));
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera"));
}

}  // namespace
