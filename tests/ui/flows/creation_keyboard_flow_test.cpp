#include "application/creation/forms/form_control.h"
#include "ui/flows/flow_fixture.h"

namespace {

// The creation forms as a person with a keyboard uses them: Tab through the fields, long texts.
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

TIVORA_FLOWS_IN_BOTH_THEMES(CreationKeyboardFlowTest);

}  // namespace
