#include "application/creation/forms/form_control.h"
#include "domain/creation/forms/form_date_text.h"
#include "resources/l10n/intl.h"
#include "support/picker_wheels.h"
#include "ui/flows/flow_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtQuickTest/quicktest.h>

#include <functional>

namespace {

// The creation forms as a person with a keyboard uses them: Tab through the fields, long texts,
// the wheel pickers.
class CreationKeyboardFlowTest : public test::FlowTest {
protected:
    ::testing::AssertionResult openMenu() {
        if (auto opened = start(); !opened)
            return opened;
        return tap(QStringLiteral("tabItem3"));
    }
    ::testing::AssertionResult openFormFromMenu(const QString& kind) {
        if (auto form = tap(kind); !form)
            return form;
        if (auto there = at(QStringLiteral("/code-creation-menu/code-creation")); !there)
            return there;
        return drawn(QStringLiteral("creationCreateButton"));
    }
    ::testing::AssertionResult openForm(const QString& kind) {
        if (auto menu = openMenu(); !menu)
            return menu;
        return openFormFromMenu(kind);
    }
    // Scrolls to the field and clicks into its input.
    ::testing::AssertionResult clickInto(const QString& field) {
        if (auto shown = tap(field); !shown)
            return shown;
        harness->click(inputOf(field));
        return ::testing::AssertionSuccess();
    }

    QQuickItem* inputOf(const QString& field) const {
        QQuickItem* found = item(field);
        return found ? found->property("input").value<QQuickItem*>() : nullptr;
    }
    FormControl* controlOf(const QString& field) const {
        QQuickItem* found = item(field);
        return found ? found->property("control").value<FormControl*>() : nullptr;
    }
    QString focusedField(const QStringList& fields) const {
        for (const QString& field : fields) {
            if (QQuickItem* input = inputOf(field); input && input->hasActiveFocus())
                return field;
        }
        return {};
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(harness->window(), key, modifiers);
        test::settle();
        QQuickTest::qWaitForPolish(harness->window());
    }
    QQuickItem* labelOf(const QString& field) const {
        QQuickItem* label = nullptr;
        forEachShown(item(field), [&](QQuickItem* shown) {
            label = shown->objectName() == QLatin1String("formFieldLabel") ? shown : label;
        });
        return label;
    }
    // The item lies wholly inside the part of the window that the form scrolls.
    ::testing::AssertionResult inTheForm(QQuickItem* shown) const {
        if (!shown)
            return ::testing::AssertionFailure() << "no item";
        return inTheForm(shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())));
    }
    QObject* popupOf(const QString& field) const {
        QQuickItem* found = item(field);
        return found ? found->property("popup").value<QObject*>() : nullptr;
    }
    // The wheels whose outline of the keys' wheel is shown.
    QList<QQuickItem*> markedWheels() const {
        QList<QQuickItem*> marked;
        forEachShown(harness->window()->contentItem(), [&](QQuickItem* shown) {
            if (shown->objectName() == QLatin1String("wheelMark") && shown->isVisible())
                marked << shown->parentItem();
        });
        return marked;
    }
    // The field's caret lies inside its outlined box, and the box inside the window.
    ::testing::AssertionResult caretInside(const QString& field) const {
        QQuickItem* input = inputOf(field);
        QQuickItem* box = nullptr;
        for (QQuickItem* up = input ? input->parentItem() : nullptr; up && !box; up = up->parentItem()) {
            for (QQuickItem* sibling : up->childItems())
                box = sibling->property("showingErrors").isValid() ? sibling : box;
        }
        if (!box)
            return ::testing::AssertionFailure() << field.toStdString() << " has no box";
        const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        const QRectF caret = input->mapRectToScene(input->property("cursorRectangle").toRectF());
        const QRectF window(0, 0, harness->window()->width(), harness->window()->height());
        if (boxRect.contains(caret) && window.contains(boxRect))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "caret at " << caret.x() << "," << caret.y() << ", box from "
                                             << boxRect.left() << " to " << boxRect.right();
    }
    // Across the line, the last character of the field's text stands where the field draws its
    // text, inside the box that clips it and within the input's own padding; the caret stands
    // inside that box.
    ::testing::AssertionResult lastCharacterDrawn(const QString& field) const {
        QQuickItem* input = inputOf(field);
        QQuickItem* clipper = nullptr;
        for (QQuickItem* up = input ? input->parentItem() : nullptr; up && !clipper; up = up->parentItem())
            clipper = up->clip() ? up : nullptr;
        if (!clipper)
            return ::testing::AssertionFailure() << field.toStdString() << " is not clipped";
        const QRectF box = clipper->mapRectToScene(QRectF(0, 0, clipper->width(), clipper->height()));
        const qreal left = box.left() + input->property("leftPadding").toReal();
        const qreal right = box.right() - input->property("rightPadding").toReal();
        const int length = input->property("length").toInt();
        QRectF last;
        QRectF end;
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, length - 1));
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, end), Q_ARG(int, length));
        const QRectF character = input->mapRectToScene(QRectF(last.topLeft(), QPointF(end.left(), last.bottom())));
        const QRectF caret = input->mapRectToScene(input->property("cursorRectangle").toRectF());
        if (character.left() >= left && character.right() <= right && caret.left() >= box.left() &&
            caret.right() <= box.right())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "last character from " << character.left() << " to " << character.right()
                                             << ", caret at " << caret.left() << ", text drawn from " << left << " to "
                                             << right;
    }
    // The rectangle, in the window, lies in the part of the form that the window shows.
    ::testing::AssertionResult inTheForm(const QRectF& shown) const {
        QQuickItem* form = item(QStringLiteral("creationScroll"));
        if (!form)
            return ::testing::AssertionFailure() << "no form";
        const QRectF view = form->mapRectToScene(QRectF(0, 0, form->width(), form->height()));
        if (view.contains(shown))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "from " << shown.top() << " to " << shown.bottom() << ", the form shows "
                                             << view.top() << " to " << view.bottom();
    }
    QRectF caretOf(const QString& field) const {
        QQuickItem* input = inputOf(field);
        return input->mapRectToScene(input->property("cursorRectangle").toRectF());
    }
    // Back to the creation menu from a form or from the result of a created code.
    ::testing::AssertionResult backToTheMenu() {
        if (AppRouter::instance().location() == QLatin1String("/code-result")) {
            if (auto closed = tap(QStringLiteral("resultCloseButton")); !closed)
                return closed;
            if (auto menu = tap(QStringLiteral("tabItem3")); !menu)
                return menu;
        } else {
            pressEscape();
            if (auto leave = tap(QStringLiteral("leaveCreationLeave")); !leave)
                return leave;
        }
        return at(QStringLiteral("/code-creation-menu"));
    }
};

TEST_P(CreationKeyboardFlowTest, TabGoesThroughTheVCardFieldsInTheirOrderAndShowsEach) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_vcard")));
    const QStringList fields = {"vcard_name",    "vcard_lastName", "vcard_phoneNumber", "vcard_email", "vcard_address",
                                "vcard_zipCode", "vcard_city",     "vcard_stateName",   "vcard_country", "vcard_url",
                                "vcard_org",     "vcard_jobTitle", "vcard_birthday",    "vcard_nickname", "vcard_note"};
    ASSERT_TRUE(drawn(QStringLiteral("vcard_name")));
    harness->click(inputOf(QStringLiteral("vcard_name")));
    harness->typeText(QStringLiteral("Jürgen"));
    press(Qt::Key_Tab);
    harness->typeText(QStringLiteral("O'Neil-Smith"));
    EXPECT_EQ(controlOf(QStringLiteral("vcard_name"))->text(), QStringLiteral("Jürgen"));
    EXPECT_EQ(controlOf(QStringLiteral("vcard_lastName"))->text(), QStringLiteral("O'Neil-Smith"));

    for (qsizetype at = 1; at < fields.size(); ++at) {
        SCOPED_TRACE(fields[at].toStdString());
        EXPECT_EQ(focusedField(fields), fields[at]);
        EXPECT_TRUE(test::drawnAndUsable(harness->window(), item(fields[at])));
        press(Qt::Key_Tab);
    }
    // Past the last field: the colour button, then round to the app bar, then the first field.
    for (const char* control : {"creationColourButton", "creationBackButton", "creationCreateButton"}) {
        EXPECT_TRUE(test::keysShownOn(harness->window(), item(QString::fromLatin1(control)))) << control;
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(focusedField(fields), fields.first());
    // Gone round to the first field, the form shows its label too.
    EXPECT_TRUE(inTheForm(labelOf(fields.first())));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(test::keysShownOn(harness->window(), item(QStringLiteral("creationCreateButton"))));
    for (int back = 0; back < 2; ++back)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    for (qsizetype at = fields.size() - 1; at >= 0; --at) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedField(fields), fields[at]);
    }
    EXPECT_TRUE(test::drawnAndUsable(harness->window(), item(fields.first())));
    EXPECT_EQ(controlOf(QStringLiteral("vcard_name"))->text(), QStringLiteral("Jürgen"));
}

// Typed one by one at the end of a name longer than its box, every character is drawn.
TEST_P(CreationKeyboardFlowTest, ALongNameDrawsEveryCharacterTypedAtItsEndAndKeepsTheCaretInsideItsField) {
    const struct {
        const char* form;
        const char* field;
    } cases[] = {{"createCode_wifi", "wifi_ssid"}, {"createCode_vcard", "vcard_name"}};
    ASSERT_TRUE(openMenu());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(openFormFromMenu(QString::fromLatin1(c.form)));
        const QString field = QString::fromLatin1(c.field);
        ASSERT_TRUE(clickInto(field));
        const QString name = QStringLiteral("Guest network of the Example Hotel - Floor 3 - Room 1234");
        harness->typeText(name);
        for (const QChar typed : QStringLiteral("abcdef")) {
            harness->typeText(QString(typed));
            EXPECT_TRUE(test::waitUntil([&] { return lastCharacterDrawn(field); })) << "after " << QString(typed).toStdString();
        }
        EXPECT_EQ(controlOf(field)->text(), name + QStringLiteral("abcdef"));
        EXPECT_TRUE(caretInside(field));
        press(Qt::Key_Home);
        EXPECT_TRUE(caretInside(field));
        EXPECT_TRUE(drawn(field));
        ASSERT_TRUE(backToTheMenu());
    }
}

// A text of more lines than the window shows: the form follows the caret as the field grows, and
// shows the limit's message with it at the end of a paste past the limit.
TEST_P(CreationKeyboardFlowTest, ATallTextKeepsItsCaretAndItsLimitMessageInView) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_text")));
    const QString field = QStringLiteral("text_text");
    harness->click(inputOf(field));
    for (int line = 1; line <= 40; ++line) {
        harness->typeText(QStringLiteral("line %1").arg(line));
        press(Qt::Key_Return);
        EXPECT_TRUE(inTheForm(caretOf(field))) << "on line " << line;
    }
    // The box shows every line: it never scrolls inside, so its first line is whole.
    QQuickItem* box = item(field)->findChild<QQuickItem*>(QStringLiteral("formFieldScroller"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("contentY").toReal(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("lorem ipsum dolor sit amet\n").repeated(40'000));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    QQuickItem* message = item(field)->findChild<QQuickItem*>(QStringLiteral("formFieldErrorMessage"));
    ASSERT_TRUE(message);
    const auto messageRect = [message] { return message->mapRectToScene(QRectF(0, 0, message->width(), message->height())); };
    // The form scrolls once the field has laid out what was pasted or typed.
    const auto shown = [&](const std::function<QRectF()>& rect) {
        return test::waitUntil([&] { return static_cast<bool>(inTheForm(rect())); });
    };
    const auto caret = [&] { return caretOf(field); };
    ASSERT_TRUE(test::waitUntil([&] { return !message->property("text").toString().isEmpty(); }));
    EXPECT_TRUE(shown(caret));
    EXPECT_TRUE(shown(messageRect));
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(shown(caret));
    press(Qt::Key_End, Qt::ControlModifier);
    harness->typeText(QStringLiteral("x"));
    EXPECT_TRUE(shown(caret));
    EXPECT_TRUE(shown(messageRect));
    EXPECT_EQ(box->property("contentY").toReal(), 0);
}

// Enter in a field of one value (which may wrap to show a long one) goes to the next field, and in
// the form's last field presses "Create"; it never breaks the line.
TEST_P(CreationKeyboardFlowTest, EnterInAFieldOfOneValueGoesOnAndInTheLastOnePressesCreate) {
    struct Step {
        const char* field;
        const char* typed;
        // The field Enter goes to; none for the form's last one.
        const char* next;
    };
    const struct {
        const char* form;
        QList<Step> steps;
    } cases[] = {
        {"createCode_phoneNumber", {{"phone_number", "5551234", nullptr}}},
        {"createCode_sms", {{"sms_number", "5551234", "sms_body"}}},
        {"createCode_contact", {{"contact_email", "ana@example.com", "contact_address"}}},
        {"createCode_email",
         {{"email_to", "ana@example.com", "email_subject"},
          {"email_subject", "Hello", "email_body"},
          {"email_cc", "bo@example.com", "email_bcc"},
          {"email_bcc", "cy@example.com", nullptr}}},
        {"createCode_spotify", {{"spotify_artist", "Nina Simone", "spotify_track"}, {"spotify_track", "Sinnerman", nullptr}}},
    };
    ASSERT_TRUE(openMenu());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_TRUE(openFormFromMenu(QString::fromLatin1(c.form)));
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.field);
            const QString field = QString::fromLatin1(step.field);
            ASSERT_TRUE(clickInto(field));
            harness->typeText(QString::fromUtf8(step.typed));
            FormControl* control = controlOf(field);
            press(Qt::Key_Return);
            EXPECT_EQ(control->text(), QString::fromUtf8(step.typed));
            if (step.next)
                EXPECT_TRUE(inputOf(QString::fromLatin1(step.next))->hasActiveFocus());
            else
                EXPECT_TRUE(at(QStringLiteral("/code-result")));
        }
        ASSERT_TRUE(backToTheMenu());
    }
}

// A refused Create from Enter leaves the keys on the first field in error, shown: typing goes
// there and Tab goes on from it.
TEST_P(CreationKeyboardFlowTest, ARefusedCreateFromEnterPutsTheKeysOnTheFirstFieldInError) {
    const struct {
        const char* to;
        const char* cc;
        // Lines of the body, which pushes the first fields out of sight.
        int bodyLines;
        const char* wrong;
        const char* next;
    } cases[] = {
        {"ana@example.com", "not an address", 0, "email_cc", "email_bcc"},
        {"not an address", "bo@example.com", 60, "email_to", "email_subject"},
    };
    ASSERT_TRUE(openMenu());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        ASSERT_TRUE(openFormFromMenu(QStringLiteral("createCode_email")));
        controlOf(QStringLiteral("email_to"))->setText(QString::fromLatin1(c.to));
        controlOf(QStringLiteral("email_subject"))->setText(QStringLiteral("Hi"));
        controlOf(QStringLiteral("email_body"))->setText(QStringLiteral("line\n").repeated(c.bodyLines));
        controlOf(QStringLiteral("email_cc"))->setText(QString::fromLatin1(c.cc));
        ASSERT_TRUE(QQuickTest::qWaitForPolish(harness->window()));
        ASSERT_TRUE(clickInto(QStringLiteral("email_bcc")));
        harness->typeText(QStringLiteral("cy@example.com"));
        press(Qt::Key_Return);
        EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/code-creation-menu/code-creation"));
        const QString wrong = QString::fromLatin1(c.wrong);
        ASSERT_TRUE(test::waitUntil([&] { return inputOf(wrong)->hasActiveFocus(); }));
        EXPECT_TRUE(drawn(wrong));
        EXPECT_TRUE(inTheForm(labelOf(wrong)));
        EXPECT_TRUE(inTheForm(caretOf(wrong)));
        press(Qt::Key_End);
        harness->typeText(QStringLiteral("x"));
        EXPECT_EQ(controlOf(wrong)->text(), QStringLiteral("not an addressx"));
        press(Qt::Key_Tab);
        EXPECT_TRUE(inputOf(QString::fromLatin1(c.next))->hasActiveFocus());
        ASSERT_TRUE(backToTheMenu());
    }
}

// Tab into a text taller than the form shows its caret's line first, then the end of the field
// nearer the caret: the label above a caret at the start; the box's border and its counter under
// a caret at the end.
TEST_P(CreationKeyboardFlowTest, TabIntoATallTextShowsItsCaretAndTheNearerEndOfTheField) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_sms")));
    const QString field = QStringLiteral("sms_body");
    QStringList lines;
    for (int line = 1; line <= 50; ++line)
        lines << QStringLiteral("line %1").arg(line);
    controlOf(field)->setText(lines.join(u'\n'));
    ASSERT_TRUE(clickInto(QStringLiteral("sms_number")));
    press(Qt::Key_Tab);
    ASSERT_TRUE(inputOf(field)->hasActiveFocus());
    QQuickItem* counter = item(field)->findChild<QQuickItem*>(QStringLiteral("formFieldCounter"));
    ASSERT_TRUE(counter);
    const struct {
        const char* caret;
        Qt::Key caretKey;
        // Out of the text to the control beside it, and back in the other way.
        Qt::Key out;
        Qt::KeyboardModifiers outModifiers;
        Qt::Key back;
        Qt::KeyboardModifiers backModifiers;
    } cases[] = {
        {"at the end", Qt::Key_End, Qt::Key_Backtab, Qt::ShiftModifier, Qt::Key_Tab, Qt::NoModifier},
        {"at the start", Qt::Key_Home, Qt::Key_Tab, Qt::NoModifier, Qt::Key_Backtab, Qt::ShiftModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        press(c.caretKey, Qt::ControlModifier);
        press(c.out, c.outModifiers);
        ASSERT_FALSE(inputOf(field)->hasActiveFocus());
        press(c.back, c.backModifiers);
        ASSERT_TRUE(inputOf(field)->hasActiveFocus());
        EXPECT_TRUE(test::waitUntil([&] { return static_cast<bool>(inTheForm(caretOf(field))); })) << inTheForm(caretOf(field)).message();
        if (c.caretKey == Qt::Key_Home) {
            EXPECT_TRUE(inTheForm(labelOf(field)));
        } else {
            EXPECT_TRUE(inTheForm(counter));
            EXPECT_EQ(counter->property("text").toString(), QStringLiteral("%1/2500").arg(controlOf(field)->text().size()));
        }
    }
}

// The Wi-Fi form's "Hidden" switch, shown for WPA2-EAN: Tab reaches it, Space turns it, Tab goes on.
TEST_P(CreationKeyboardFlowTest, TabReachesTheHiddenSwitchAndSpaceTurnsIt) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_wifi")));
    controlOf(QStringLiteral("wifi_networkEncryption"))->setText(QStringLiteral("WPA2-EAN"));
    const QString field = QStringLiteral("wifi_hidden");
    ASSERT_TRUE(clickInto(QStringLiteral("wifi_password")));
    press(Qt::Key_Tab);
    ASSERT_TRUE(inputOf(field)->hasActiveFocus());
    EXPECT_TRUE(drawn(field));
    press(Qt::Key_Space);
    EXPECT_TRUE(controlOf(field)->checked());
    press(Qt::Key_Space);
    EXPECT_FALSE(controlOf(field)->checked());
    press(Qt::Key_Space);
    EXPECT_TRUE(controlOf(field)->checked());
    press(Qt::Key_Tab);
    EXPECT_TRUE(inputOf(QStringLiteral("wifi_eapMethod"))->hasActiveFocus());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(inputOf(field)->hasActiveFocus());
    EXPECT_TRUE(controlOf(field)->checked());
}

// The pickers' keys: the field opens its picker, Up and Down turn the outlined wheel (the looping
// ones go round), Left, Right, Tab and Shift+Tab go to another wheel, Enter takes the wheels' value
// and leaves the focus in the field, so that Tab goes on through the form.
TEST_P(CreationKeyboardFlowTest, TheKeysOpenTurnAndConfirmTheWheelPickers) {
    const QString chosenDate = FormDateText::format(DateTime::local(2027, 2, 13, 3, 5), DatePickerMode::dateAndTime,
                                                    Intl::defaultLocale());
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const struct {
        const char* form;
        const char* previous;
        const char* field;
        Step open;
        QList<Step> keys;
        const char* markedWheel;
        QString value;
        QString shown;
        const char* next;
    } cases[] = {
        // From WPA2 two items on, past the last one; Tab then leaves the fields for the colour button.
        {"createCode_wifi", "wifi_ssid", "wifi_networkEncryption", {Qt::Key_Space}, {{Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Down}},
         "listSelectorWheel", QStringLiteral("none"), QStringLiteral("None"), "creationColourButton"},
        // From 14 December 2026, 3:05 PM: month, day, year, hour, minute and period in en_US.
        {"createCode_calendar", "calendar_url", "calendar_startDate", {Qt::Key_Down, Qt::AltModifier},
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Right}, {Qt::Key_Up}, {Qt::Key_Tab}, {Qt::Key_Down},
          {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Up}},
         "wheelPeriod", chosenDate, chosenDate, "calendar_endDate"},
    };
    ASSERT_TRUE(start());
    const QColor primary =
        harness->engine().singletonInstance<QObject*>(qmlTypeId("Tivora.Theme", 1, 0, "Theme"))->property("primary").value<QColor>();
    ASSERT_TRUE(tap(QStringLiteral("tabItem3")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(tap(QString::fromLatin1(c.form)));
        ASSERT_TRUE(at(QStringLiteral("/code-creation-menu/code-creation")));
        const QString field = QString::fromLatin1(c.field);
        FormControl* control = controlOf(field);
        if (field == QLatin1String("calendar_startDate"))
            control->setText(FormDateText::format(DateTime::local(2026, 12, 14, 15, 5), DatePickerMode::dateAndTime,
                                                  Intl::defaultLocale()));
        const QString previous = QString::fromLatin1(c.previous);
        scrollTo(previous);
        ASSERT_TRUE(drawn(previous));
        harness->click(inputOf(previous));
        press(Qt::Key_Tab);
        ASSERT_TRUE(inputOf(field)->hasActiveFocus());
        QObject* popup = popupOf(field);

        press(c.open.key, c.open.modifiers);
        ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
        ASSERT_EQ(markedWheels().size(), 1);
        EXPECT_TRUE(test::drawnAndUsable(harness->window(), markedWheels().first()));
        for (const Step& step : c.keys)
            press(step.key, step.modifiers);
        ASSERT_TRUE(test::waitUntil([&] { return test::wheelsAtRest(popup->property("contentItem").value<QQuickItem*>()); }));
        ASSERT_EQ(markedWheels().size(), 1);
        QQuickItem* marked = markedWheels().first();
        EXPECT_EQ(marked->objectName(), QString::fromLatin1(c.markedWheel));
        QQuickItem* mark = nullptr;
        for (QQuickItem* child : marked->childItems())
            mark = child->objectName() == QLatin1String("wheelMark") ? child : mark;
        EXPECT_TRUE(test::drawnAndUsable(harness->window(), mark));
        EXPECT_EQ(QQmlProperty::read(mark, QStringLiteral("border.color")).value<QColor>(), primary);

        press(Qt::Key_Return);
        EXPECT_TRUE(test::waitUntil([&] { return !popup->property("visible").toBool(); }));
        EXPECT_EQ(control->text(), c.value);
        EXPECT_EQ(inputOf(field)->property("text").toString(), c.shown);
        EXPECT_TRUE(inputOf(field)->hasActiveFocus());
        press(Qt::Key_Tab);
        if (QQuickItem* next = inputOf(QString::fromLatin1(c.next)))
            EXPECT_TRUE(next->hasActiveFocus());
        else
            EXPECT_TRUE(test::keysShownOn(harness->window(), item(QString::fromLatin1(c.next))));
        EXPECT_FALSE(popup->property("visible").toBool());
        AppRouter::instance().pop();
        ASSERT_TRUE(at(QStringLiteral("/code-creation-menu")));
    }
}

// The EAP method lies where the choice picker rises: the form scrolls it above the wheels.
TEST_P(CreationKeyboardFlowTest, TheChoicePickerKeepsItsFieldInSight) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_wifi")));
    controlOf(QStringLiteral("wifi_networkEncryption"))->setText(QStringLiteral("WPA2-EAN"));
    const QString field = QStringLiteral("wifi_eapMethod");
    ASSERT_TRUE(drawn(field));
    QObject* popup = popupOf(field);
    const qreal popupTop = harness->window()->height() - popup->property("height").toReal();
    ASSERT_GT(item(field)->mapToScene(QPointF(0, item(field)->height())).y(), popupTop);
    harness->click(inputOf(field));
    ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
    QQuickItem* shown = item(field);
    EXPECT_TRUE(test::waitUntil([&] { return shown->mapToScene(QPointF(0, shown->height())).y() <= popupTop + 1; }));
    EXPECT_TRUE(inTheForm(labelOf(field)));
}

// Escape closes the picker, as it closes any pop-up, and changes nothing; the field keeps the focus.
TEST_P(CreationKeyboardFlowTest, EscapeClosesAWheelPickerWithoutAChange) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_wifi")));
    const QString field = QStringLiteral("wifi_networkEncryption");
    ASSERT_TRUE(drawn(QStringLiteral("wifi_ssid")));
    harness->click(inputOf(QStringLiteral("wifi_ssid")));
    press(Qt::Key_Tab);
    ASSERT_TRUE(inputOf(field)->hasActiveFocus());
    press(Qt::Key_Space);
    QObject* popup = popupOf(field);
    ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
    press(Qt::Key_Down);
    EXPECT_EQ(item(QStringLiteral("listSelectorWheel"))->property("currentIndex").toInt(), 4);
    pressEscape();
    EXPECT_TRUE(test::waitUntil([&] { return !popup->property("visible").toBool(); }));
    EXPECT_EQ(controlOf(field)->text(), QStringLiteral("WPA2"));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/code-creation-menu/code-creation"));
    EXPECT_TRUE(inputOf(field)->hasActiveFocus());
    press(Qt::Key_Tab);
    EXPECT_TRUE(inputOf(QStringLiteral("wifi_password"))->hasActiveFocus());
}

TIVORA_FLOWS_IN_BOTH_THEMES(CreationKeyboardFlowTest);

}  // namespace
