#include "application/creation/forms/form_control.h"
#include "domain/creation/forms/form_date_text.h"
#include "resources/l10n/intl.h"
#include "ui/flows/flow_fixture.h"

#include <QQmlEngine>
#include <QQmlProperty>

namespace {

// The creation forms as a person with a keyboard uses them: Tab through the fields, long texts,
// the wheel pickers.
class CreationKeyboardFlowTest : public test::FlowTest {
protected:
    ::testing::AssertionResult openForm(const QString& kind) {
        if (auto opened = start(); !opened)
            return opened;
        if (auto menu = tap(QStringLiteral("tabItem3")); !menu)
            return menu;
        if (auto form = tap(kind); !form)
            return form;
        if (auto there = at(QStringLiteral("/code-creation-menu/code-creation")); !there)
            return there;
        return drawn(QStringLiteral("creationCreateButton"));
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
        QTest::qWait(20);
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
        QQuickItem* form = item(QStringLiteral("creationScroll"));
        if (!shown || !form)
            return ::testing::AssertionFailure() << "no item or no form";
        const QRectF formRect = form->mapRectToScene(QRectF(0, 0, form->width(), form->height()));
        const QRectF rect = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        if (formRect.contains(rect))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "from " << rect.top() << " to " << rect.bottom() << ", the form from "
                                             << formRect.top() << " to " << formRect.bottom();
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
    EXPECT_EQ(focusedField(fields), fields.first());
    // Gone round to the first field, the form shows its label too.
    EXPECT_TRUE(inTheForm(labelOf(fields.first())));
    for (qsizetype at = fields.size() - 1; at >= 0; --at) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedField(fields), fields[at]);
    }
    EXPECT_TRUE(test::drawnAndUsable(harness->window(), item(fields.first())));
    EXPECT_EQ(controlOf(QStringLiteral("vcard_name"))->text(), QStringLiteral("Jürgen"));
}

TEST_P(CreationKeyboardFlowTest, ALongNetworkNameKeepsTheCaretInsideItsField) {
    ASSERT_TRUE(openForm(QStringLiteral("createCode_wifi")));
    ASSERT_TRUE(tap(QStringLiteral("wifi_ssid")));
    harness->click(inputOf(QStringLiteral("wifi_ssid")));
    const QString name = QStringLiteral("Guest network of the Example Hotel - Floor 3 - Room 1234");
    harness->typeText(name);
    EXPECT_EQ(controlOf(QStringLiteral("wifi_ssid"))->text(), name);
    EXPECT_TRUE(caretInside(QStringLiteral("wifi_ssid")));
    press(Qt::Key_Home);
    EXPECT_TRUE(caretInside(QStringLiteral("wifi_ssid")));
    EXPECT_TRUE(drawn(QStringLiteral("wifi_ssid")));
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
        // From WPA2 two items on, past the last one round to the first.
        {"createCode_wifi", "wifi_ssid", "wifi_networkEncryption", {Qt::Key_Space}, {{Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Down}},
         "listSelectorWheel", QStringLiteral("none"), QStringLiteral("None"), "wifi_ssid"},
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
        QTest::qWait(300);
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
        EXPECT_TRUE(inputOf(QString::fromLatin1(c.next))->hasActiveFocus());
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
