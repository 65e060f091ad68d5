/*
 * Drives a QML form, built from text and loaded offscreen, whose fields are bound to real
 * form-model groups, and checks through clicks, keys, wheel events and pastes how those fields
 * show errors, count and cut text, open date and choice pickers, move the focus and submit. The
 * fixture resets the service locator, registers a theme and a route observer, waits for the
 * preferred translations, and exposes each form group under a context name before it loads the
 * QML, so every binding finds its control when the items are created. Helpers find items by object
 * name, walk the item tree to reach a field's input, outline and messages, and settle the event
 * loop after each step. Tests then compare what QML shows with the state of the C++ controls. A
 * country list model test stands on its own, and one test reruns a disabled fixture test in a
 * process that cannot open the phone-number library.
 */
#include "application/creation/models/qr_calendar_form_model_form.h"
#include "application/creation/models/qr_email_form_model_form.h"
#include "application/creation/models/qr_linkedin_form_model_form.h"
#include "application/creation/models/qr_prefixed_phone_field_form_model_form.h"
#include "application/creation/models/qr_spotify_form_model_form.h"
#include "application/creation/models/qr_text_form_model_form.h"
#include "application/creation/models/qr_wifi_form_model_form.h"
#include "application/settings/theme_cubit.h"
#include "core/di/service_locator.h"
#include "domain/creation/forms/form_date_text.h"
#include "fakes/fake_clock.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/localizations.h"
#include "support/captured_log.h"
#include "support/picker_wheels.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/without_feature_library.h"
#include "ui/creation/fields/country_list_model.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/shell/no_empty_route_observer.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/widgets/text_entry.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QWheelEvent>
#include <QQmlProperty>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <array>

namespace {

// Depth-first search in child order that returns the first item, the root included, whose object
// name matches. A null root gives null, and a miss in the whole subtree gives nullptr once every
// child has been tried.
QQuickItem* findIn(QQuickItem* item, const QString& objectName) {
    if (!item || item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findIn(child, objectName))
            return found;
    }
    return nullptr;
}

// A test-only form with one field of each kind over real form models, loaded offscreen.
class FormFieldsTest : public ::testing::Test {
protected:
    // The order of steps matters. The theme and the route observer must be registered and the
    // translations loaded before the QML is compiled, and the seven form groups must be context
    // properties before loadText, because the field bindings call controlNamed on them while the
    // items are created. A failed load is only an EXPECT, which prints the engine's errors.
    FormFieldsTest() {
        // Each test starts from a fresh locator, so singletons registered by an earlier test do
        // not leak into this one.
        locator.reset();
        locator.registerSingleton(theme);
        locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
        Localizations::exposeToQml();
        // Blocks until the asynchronous load finishes, so the form is built with the translations
        // already in place.
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness.engine());
        // These names must match the ones the QML text uses, as in textForm.controlNamed("text").
        // A name missing here leaves that binding with no object to call.
        for (auto [name, group] : {std::pair<const char*, FormGroup*>{"textForm", &text.form()},
                                   {"emailForm", &email.form()},
                                   {"phoneForm", &phone.form()},
                                   {"calendarForm", &calendar.form()},
                                   {"wifiForm", &wifi.form()},
                                   {"linkedinForm", &linkedin.form()},
                                   {"spotifyForm", &spotify.form()}})
            harness.setContextProperty(QString::fromLatin1(name), group);
        const bool loaded = harness.loadText(formQml);
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
    }
    // Resets again so the registrations made for this test, the shared theme included, do not
    // outlive the fixture.
    ~FormFieldsTest() override { locator.reset(); }

    QQuickItem* item(const char* objectName) const { return harness.need<QQuickItem>(QString::fromLatin1(objectName)); }
    // Each field exposes its editable item through an input property. Focus, click and text checks
    // act on that item rather than on the field wrapper.
    QQuickItem* inputOf(const char* field) const { return item(field)->property("input").value<QQuickItem*>(); }
    QQuickItem* inside(QQuickItem* root, const char* objectName) const {
        return findIn(root, QString::fromLatin1(objectName));
    }
    // The message is read from a child named formFieldErrorMessage; an empty text means that no
    // error is shown.
    QString errorMessageOf(const char* field) const {
        return inside(item(field), "formFieldErrorMessage")->property("text").toString();
    }
    // The outline drawn around a field's input.
    QQuickItem* decorationOf(const char* field) const {
        // Climbs from the input's parent and looks at the children of each ancestor, taking the
        // first one that defines showingErrors. isValid is false only when the item has no such
        // property, so the property's current value, true or false, plays no part. If no ancestor
        // holds such a child, the result is nullptr.
        for (QQuickItem* up = inputOf(field)->parentItem(); up; up = up->parentItem()) {
            for (QQuickItem* sibling : up->childItems()) {
                if (sibling->property("showingErrors").isValid())
                    return sibling;
            }
        }
        return nullptr;
    }
    QColor borderOf(const char* field) const {
        QQuickItem* decoration = decorationOf(field);
        // Without an outline an invalid QColor comes back, so a colour comparison fails instead of
        // dereferencing null.
        return decoration ? QQmlProperty::read(decoration, QStringLiteral("border.color")).value<QColor>() : QColor();
    }
    QColor themeColor(const char* role) const {
        // The page root's themeColors property holds the Theme singleton, so a role such as
        // "primary" is read as themeColors.primary under the current theme mode.
        return QQmlProperty::read(harness.root(), QStringLiteral("themeColors.") + QString::fromLatin1(role))
            .value<QColor>();
    }
    // Lets the events of the last step run and the window lay itself out again.
    void settle() const {
        test::settle();
        // Polish is waited for separately: layout that changes sizes and positions runs in the
        // window's polish pass, and the geometry checks read its results.
        QQuickTest::qWaitForPolish(harness.window());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(harness.window(), key, modifiers);
    }
    // The field whose input has the focus, or the empty text.
    QString focusedField() const {
        // Names follow the form's order and the first input with active focus wins; the profile
        // field is not in the list.
        for (const char* name : {"textField", "emailField", "phoneField", "dateField", "choiceField", "profileField",
                                 "encryptionField", "switchField", "artistField"}) {
            if (QQuickItem* input = inputOf(name); input && input->hasActiveFocus())
                return QString::fromLatin1(name);
        }
        return {};
    }
    void paste(const QString& clipboard) const {
        // Setting the system clipboard and sending Ctrl+V to the window sends the text through the
        // focused input's own paste handling, with whatever filtering or cutting that handling
        // does.
        QGuiApplication::clipboard()->setText(clipboard);
        press(Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    // The outlined box of a field, in the window's coordinates.
    QRectF boxOf(const char* field) const {
        QQuickItem* box = decorationOf(field);
        // The local rectangle (0, 0, width, height) is mapped into the scene, so it can be
        // compared with caret and clip rectangles that are also in scene coordinates.
        return box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    }

    void saveScreenshots(const QString& name) {
        // The lambda switches the shared ThemeCubit to each mode it is given, so the same screen
        // is saved once per mode under the "creation" group.
        test::saveThemedScreenshots(harness, [this](ThemeMode mode) { theme->setValue(mode); }, QStringLiteral("creation"), name,
                                    std::chrono::milliseconds(60));
    }

    // The page's QML. Its object names are what item() and inputOf() look up. contentHeight adds
    // 600 to the form's height, which leaves room to scroll a low field above a popup. submits
    // counts the focus coordinator's submitRequested signals, so a test can tell whether Enter
    // submitted.
    static inline const QByteArray formQml = R"(
import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import "qrc:/app/ui/creation/fields"

Rectangle {
    id: page
    width: 390; height: 844
    color: Theme.background
    readonly property QtObject themeColors: Theme
    property int submits: 0
    Flickable {
        id: flick
        objectName: "formFlickable"
        anchors.fill: parent
        contentHeight: scope.height + 600
        FocusCoordinatorScope {
            id: scope
            flickable: flick
            onSubmitRequested: page.submits++
            width: page.width
            height: column.height + 32
            Column {
                id: column
                x: 16; y: 16; width: page.width - 32; spacing: 8
                TextReactiveFormField {
                    objectName: "textField"; width: parent.width
                    control: textForm.controlNamed("text"); label: "Text"; required: true; hint: "Write here"
                    counterLimit: 2500; maxLines: 3
                    messages: ({ required: "Please fill in this field", maxLength: "Too long" })
                }
                EmailReactiveFormField {
                    objectName: "emailField"; width: parent.width
                    control: emailForm.controlNamed("to"); label: "To"; required: true
                    messages: ({ required: "Please fill in this field", bad_email_field_validation: e => "Invalid e-mail" + e })
                }
                PhoneReactiveFormField {
                    objectName: "phoneField"; width: parent.width
                    control: phoneForm.controlNamed("phone"); label: "Phone"; required: true; hint: "Number"
                    messages: ({ required: "Please fill in this field", bad_phone_number_validation: "Invalid number" })
                }
                DatePickerReactiveFormField {
                    objectName: "dateField"; width: parent.width
                    control: calendarForm.controlNamed("startDate"); label: "Start"; required: true
                    mode: DatePickerMode.DateAndTime; hint: "Pick a date"
                    messages: ({ required: "Please fill in this field" })
                }
                ListSelectorFormField {
                    objectName: "choiceField"; width: parent.width
                    control: linkedinForm.controlNamed("profileType"); label: "Type"; hint: "Choose a type"
                    values: ["personal", "company", "job"]; labels: ["Personal", "Company", "Job"]
                }
                TextReactiveFormField {
                    objectName: "profileField"; width: parent.width
                    control: linkedinForm.controlNamed("profileIdentifier"); label: "Profile"; required: true
                    watchedControl: linkedinForm.controlNamed("profileType")
                    hideRule: value => value !== "personal"
                }
                ListSelectorFormField {
                    objectName: "encryptionField"; width: parent.width
                    control: wifiForm.controlNamed("networkEncryption"); label: "Security"
                    values: ["WPA2", "WEP", "nopass"]; labels: ["WPA/WPA2", "WEP", "None"]
                }
                SwitchReactiveFormField {
                    objectName: "switchField"; width: parent.width
                    control: wifiForm.controlNamed("hidden"); label: "Hidden network"
                }
                TextReactiveFormField {
                    objectName: "artistField"; width: parent.width
                    control: spotifyForm.controlNamed("artist"); label: "Artist"
                    messages: ({ requires_one_of: "Fill one" })
                }
            }
        }
    }
}
)";

    // Reference to the process-wide locator, which is reset in both the constructor and the
    // destructor.
    ServiceLocator& locator = ServiceLocator::instance();
    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    // A fixed time makes the date picker's starting wheels, and the value it writes on OK,
    // predictable; the date tests compare against this same time.
    test::ScopedFakeClock clock{DateTime::local(2026, 12, 14, 15, 5)};
    // Each form model form owns a group that is exposed to QML. These are declared before the
    // harness, so the harness is destroyed first, and the QML items bound to these groups go away
    // before the groups themselves do.
    QrTextFormModelForm text{QrTextFormModel{}};
    QrEmailFormModelForm email{QrEmailFormModel{}};
    QrPrefixedPhoneFieldFormModelForm phone{QrPrefixedPhoneFieldFormModel{}};
    QrCalendarFormModelForm calendar{QrCalendarFormModel{}};
    QrWifiFormModelForm wifi{QrWifiFormModel{}};
    QrLinkedinFormModelForm linkedin{QrLinkedinFormModel{}};
    QrSpotifyFormModelForm spotify{QrSpotifyFormModel{}};
    test::QmlHarness harness;
};

TEST_F(FormFieldsTest, ErrorsShowOnlyOnceTouchedOrSubmitted) {
    // Untouched and unfocused, the empty required text field shows no message and has the neutral
    // outlineVariant border.
    EXPECT_EQ(errorMessageOf("textField"), QString());
    EXPECT_EQ(borderOf("textField"), themeColor("outlineVariant"));
    saveScreenshots(QStringLiteral("fields_untouched"));

    // Focus alone only switches the border to primary; the message waits until the focus leaves
    // the field.
    harness.click(inputOf("textField"));
    EXPECT_EQ(borderOf("textField"), themeColor("primary"));
    // Clicking another field takes the focus from the text field, which marks it touched. Its
    // empty required value then shows the required message and the error border.
    harness.click(inputOf("emailField"));
    EXPECT_FALSE(inputOf("textField")->hasActiveFocus());
    EXPECT_EQ(errorMessageOf("textField"), QStringLiteral("Please fill in this field"));
    EXPECT_EQ(borderOf("textField"), themeColor("error"));

    // The text goes into the email field, which the click above focused. markAllAsTouched stands
    // for a submit: every control of these four groups shows its errors without having been
    // visited.
    harness.typeText(QStringLiteral("a@b"));
    text.form().markAllAsTouched();
    email.form().markAllAsTouched();
    spotify.form().markAllAsTouched();
    phone.form().markAllAsTouched();
    settle();
    EXPECT_EQ(errorMessageOf("emailField"), QStringLiteral("Invalid e-mail"));
    // The artist field is touched and empty, yet it shows no message and keeps the neutral border.
    EXPECT_EQ(errorMessageOf("artistField"), QString());
    EXPECT_EQ(borderOf("artistField"), themeColor("outlineVariant"));
    // The phone field was never typed in, and it shows its required message once it is touched.
    EXPECT_EQ(errorMessageOf("phoneField"), QStringLiteral("Please fill in this field"));
    saveScreenshots(QStringLiteral("fields_errors"));
}

// The counter counts what the limit counts, code points, so a count within the limit never stands
// beside the limit's message, whatever the characters are made of.
TEST_F(FormFieldsTest, TheCounterAndTheLimitMessageNeverContradictEachOther) {
    // held is the number of code points the field keeps, which the counter shows against the limit
    // of 2500 set in the QML. More than fits is cut to 2600, the limit plus a margin of 100.
    // Worked cases: 3000 letters keep 2600. 2500 flags are 5000 code points and are cut to 2600.
    // 1251 accented letters are 2502 code points, over the limit but within the margin, so all are
    // kept and the message shows. 2500 thumbs are exactly 2500 code points, at the limit, so no
    // message shows.
    const struct {
        QString pasted;
        int held;
    } cases[] = {
        {QString(3000, QLatin1Char('a')), 2600},
        // A flag is two code points: 1,250 of them reach the limit, the margin holds 50 more.
        {QStringLiteral("🇩🇪").repeated(2500), 2600},
        {QStringLiteral("🇩🇪").repeated(1250), 2500},
        // A letter with its combining accent is two code points too.
        {QStringLiteral("e\u0301").repeated(1251), 2502},
        {QStringLiteral("👍").repeated(2500), 2500},
    };
    // The field is focused once. Ctrl+A then selects the previous case's text, so each paste
    // replaces that text instead of adding to it.
    harness.click(inputOf("textField"));
    for (const auto& c : cases) {
        // Only the first two UTF-16 units go into the trace, which is enough to tell the cases
        // apart without printing thousands of characters.
        SCOPED_TRACE(c.pasted.left(2).toStdString());
        press(Qt::Key_A, Qt::ControlModifier);
        paste(c.pasted);
        const QString counter = inside(item("textField"), "formFieldCounter")->property("text").toString();
        EXPECT_EQ(counter, QStringLiteral("%1/2500").arg(c.held));
        // The control's error and the shown message must agree with each other and with the count:
        // both are set exactly when more than 2500 code points are held.
        EXPECT_EQ(text.textControl().errorKeys().contains(QStringLiteral("maxLength")), c.held > 2500);
        EXPECT_EQ(errorMessageOf("textField") == QStringLiteral("Too long"), c.held > 2500);
    }
}

TEST_F(FormFieldsTest, DateOkOnAnUnmovedWheelWritesNow) {
    // The wheels' labels come with their items: none is ever missing its text.
    test::CapturedLog log;
    harness.click(inputOf("dateField"));
    settle();
    auto* popup = item("dateField")->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    // opened is polled instead of read at once, because a popup reports it only after its opening
    // has completed.
    ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
    auto* wheels = popup->property("contentItem").value<QQuickItem*>();
    // Indexes start at zero: day 14 of the fake clock stands at index 13.
    EXPECT_EQ(findIn(wheels, QStringLiteral("wheelDay"))->property("currentIndex").toInt(), 13);
    // The wheels stand as the field's text does in en_US: month, day, year, then a 12-hour clock.
    QQuickItem* month = findIn(wheels, QStringLiteral("wheelMonth"));
    QQuickItem* day = findIn(wheels, QStringLiteral("wheelDay"));
    QQuickItem* year = findIn(wheels, QStringLiteral("wheelYear"));
    QQuickItem* hour = findIn(wheels, QStringLiteral("wheelHour"));
    QQuickItem* minute = findIn(wheels, QStringLiteral("wheelMinute"));
    QQuickItem* period = findIn(wheels, QStringLiteral("wheelPeriod"));
    std::vector<qreal> lefts;
    // Every wheel must be visible, and their left edges in scene coordinates must rise in the
    // listed order; the check after the loop also keeps the last wheel inside the window.
    for (QQuickItem* wheel : {month, day, year, hour, minute, period}) {
        ASSERT_TRUE(wheel->isVisible());
        lefts.push_back(wheel->mapToScene({}).x());
    }
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    EXPECT_LE(lefts.back() + period->width(), harness.window()->width());
    // The fake clock's 15:05 stands as hour index 3, minute index 5 and the second entry of the
    // period wheel.
    EXPECT_EQ(hour->property("currentIndex").toInt(), 3);
    EXPECT_EQ(minute->property("currentIndex").toInt(), 5);
    EXPECT_EQ(period->property("currentIndex").toInt(), 1);
    saveScreenshots(QStringLiteral("fields_date_popup"));
    // OK on wheels that were never moved must still write a value: the control takes the clock's
    // time, formatted the way the field shows it in the default locale.
    harness.click(inside(popup->property("contentItem").value<QQuickItem*>(), "datePickerOk"));
    settle();
    EXPECT_EQ(
        calendar.startDateControl().text(),
        FormDateText::format(DateTime::local(2026, 12, 14, 15, 5), DatePickerMode::dateAndTime, Intl::defaultLocale()));
    EXPECT_FALSE(popup->property("visible").toBool());
    // After OK the focus leaves the date field, unlike Return in a later test, which keeps it
    // there.
    EXPECT_FALSE(inputOf("dateField")->hasActiveFocus());
    // Any captured line that mentions WheelColumn.qml fails the test; an empty list means there
    // were none.
    EXPECT_EQ(log.messages().filter(QStringLiteral("WheelColumn.qml")), QStringList());
}

// Every notch of a mouse wheel turns the wheel under it one item, either way; the looping wheels
// go round from their last item to their first.
TEST_F(FormFieldsTest, AWheelNotchTurnsEachDateWheelOneItem) {
    harness.click(inputOf("dateField"));
    auto* popup = item("dateField")->property("popup").value<QObject*>();
    ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
    auto* wheels = popup->property("contentItem").value<QQuickItem*>();
    // wheelsAtRest waits out any motion left from opening, so each turn starts from a still wheel
    // and currentIndex is read where the wheel finally stops.
    ASSERT_TRUE(test::waitUntil([&] { return test::wheelsAtRest(wheels); }));
    // Sends one wheel event at the wheel's centre with a vertical angleDelta of angle, where 120
    // is one notch, then settles and returns the index the wheel stopped on.
    const auto turn = [&](QQuickItem* wheel, int angle) {
        const QPointF at = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
        QWheelEvent event(at, harness.window()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(harness.window(), &event);
        settle();
        return wheel->property("currentIndex").toInt();
    };
    // 14 December 2026, 3:05 PM; the wheels' items after two notches towards the user and two back.
    struct Case {
        const char* wheel;
        int start;
        std::array<int, 4> turned;
    };
    // Worked: the angles -120, -120, 120, 120 move the day from 13 to 14, 15, 14 and 13, so a
    // negative delta advances one item. The month wheel loops from 11 to 0 and back again. The
    // period wheel holds at 1 when pushed past it, then steps to 0 and stays there, so it does not
    // loop.
    for (const Case& c : {Case{"wheelDay", 13, {14, 15, 14, 13}}, Case{"wheelMonth", 11, {0, 1, 0, 11}},
                          Case{"wheelYear", 126, {127, 128, 127, 126}}, Case{"wheelHour", 3, {4, 5, 4, 3}},
                          Case{"wheelMinute", 5, {6, 7, 6, 5}}, Case{"wheelPeriod", 1, {1, 1, 0, 0}}}) {
        QQuickItem* wheel = findIn(wheels, QString::fromLatin1(c.wheel));
        // ASSERT stops the test at the first wheel whose starting index differs, since its turn
        // checks would otherwise compare against the wrong base.
        ASSERT_EQ(wheel->property("currentIndex").toInt(), c.start) << c.wheel;
        const std::array<int, 4> angles{-120, -120, 120, 120};
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_EQ(turn(wheel, angles[i]), c.turned[i]) << c.wheel << " turn " << i;
    }
}

// A picker opened by a tap takes the keys as well; its outline shows once a key is used.
TEST_F(FormFieldsTest, APickerOpenedByATapTakesTheKeys) {
    harness.click(inputOf("dateField"));
    auto* popup = item("dateField")->property("popup").value<QObject*>();
    ASSERT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
    auto* wheels = popup->property("contentItem").value<QQuickItem*>();
    QQuickItem* month = findIn(wheels, QStringLiteral("wheelMonth"));
    // wheelMark is the keyboard outline inside the month wheel: hidden after a tap, shown from the
    // first key press.
    QQuickItem* mark = findIn(month, QStringLiteral("wheelMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());
    // The popup opened by a tap takes Up without a further click, and the month index moves from
    // 11 to 10.
    press(Qt::Key_Up);
    EXPECT_EQ(month->property("currentIndex").toInt(), 10);
    EXPECT_TRUE(mark->isVisible());
    // Return accepts as OK does, writing the month one earlier with the same day and time, but it
    // leaves the focus on the date field.
    press(Qt::Key_Return);
    settle();
    EXPECT_FALSE(popup->property("visible").toBool());
    EXPECT_EQ(
        calendar.startDateControl().text(),
        FormDateText::format(DateTime::local(2026, 11, 14, 15, 5), DatePickerMode::dateAndTime, Intl::defaultLocale()));
    EXPECT_EQ(focusedField(), QStringLiteral("dateField"));
}

// A date or choice field low in the form rises above the wheels that open for it.
TEST_F(FormFieldsTest, ThePickerPopupsScrollTheirFieldAboveThemselves) {
    QQuickItem* flickable = item("formFlickable");
    for (const char* name : {"dateField", "choiceField"}) {
        SCOPED_TRACE(name);
        QQuickItem* field = item(name);
        // Space above the form brings the field down to the window's lower edge, where the popup rises.
        flickable->setProperty("topMargin", 0);
        flickable->setProperty("contentY", 0);
        settle();
        // Worked: space is the distance from the field's bottom edge to the window's bottom, less
        // 4 pixels. Used as the top margin with contentY at -space, it puts the field's bottom 4
        // pixels above the window's lower edge.
        const qreal space = harness.window()->height() - field->mapToScene({0, field->height()}).y() - 4;
        flickable->setProperty("topMargin", space);
        flickable->setProperty("contentY", -space);
        settle();
        // Guards the setup: the field's top must lie within 270 pixels of the bottom, low enough
        // for the opening popup to cover it.
        ASSERT_GT(field->mapToScene({}).y(), harness.window()->height() - 270);
        harness.click(inputOf(name));
        auto* popup = field->property("popup").value<QObject*>();
        // The popup is taken to stand at the window's bottom, so its top is the window's height
        // less the popup's height.
        const qreal popupTop = harness.window()->height() - popup->property("height").toReal();
        EXPECT_TRUE(test::waitUntil([&] {
            // Opening must scroll the field until its bottom is no more than 1 pixel below the
            // popup's top; the bound of 3 seconds leaves time for the scroll to animate.
            return popup->property("opened").toBool() && field->mapToScene({0, field->height()}).y() <= popupTop + 1;
        }, std::chrono::seconds(3)));
        // The scroll must not overshoot: the field's top stays inside the window.
        EXPECT_GE(field->mapToScene({}).y(), 0);
        if (QLatin1String(name) == QLatin1String("choiceField"))
            saveScreenshots(QStringLiteral("fields_choice_popup_raised"));
        // Escape closes this popup before the next field is tried, so it does not stay open over
        // the next turn of the loop.
        press(Qt::Key_Escape);
        EXPECT_TRUE(test::waitUntil([&] { return !popup->property("visible").toBool(); }));
    }
}

TEST_F(FormFieldsTest, ChoiceWheelArrowsDoneAndDismiss) {
    // With no value, the choice field shows its hint. The profile field, whose hideRule hides it
    // for anything but "personal", is hidden and its control is disabled.
    EXPECT_FALSE(linkedin.profileTypeControl().hasValue());
    EXPECT_EQ(inputOf("choiceField")->property("placeholderText").toString(), QStringLiteral("Choose a type"));
    EXPECT_FALSE(item("profileField")->isVisible());
    EXPECT_FALSE(linkedin.profileIdentifierControl().enabled());

    harness.click(inputOf("choiceField"));
    settle();
    auto* popup = item("choiceField")->property("popup").value<QObject*>();
    EXPECT_EQ(item("choiceField")->property("position").toInt(), 0);
    // A click at (195, 100) closes the popup without picking anything: the control stays empty and
    // no field keeps the focus.
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 100));
    settle();
    EXPECT_FALSE(popup->property("visible").toBool());
    EXPECT_FALSE(linkedin.profileTypeControl().hasValue());
    EXPECT_EQ(focusedField(), QString());

    harness.click(inputOf("choiceField"));
    settle();
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    // Next, Next, Previous moves the position 0, 1, 2, 1, so Done writes values[1], "company", and
    // the input shows labels[1], "Company".
    harness.click(inside(content, "listSelectorNext"));
    harness.click(inside(content, "listSelectorNext"));
    harness.click(inside(content, "listSelectorPrevious"));
    EXPECT_EQ(item("choiceField")->property("position").toInt(), 1);
    saveScreenshots(QStringLiteral("fields_choice_popup"));
    harness.click(inside(content, "listSelectorDone"));
    settle();
    EXPECT_EQ(linkedin.profileTypeControl().text(), QStringLiteral("company"));
    EXPECT_EQ(inputOf("choiceField")->property("text").toString(), QStringLiteral("Company"));

    // A value that is not among the encryption field's values opens the wheel at position 0.
    wifi.networkEncryptionControl().setText(QStringLiteral("unknown"));
    harness.click(inputOf("encryptionField"));
    settle();
    EXPECT_EQ(item("encryptionField")->property("position").toInt(), 0);
}

TEST_F(FormFieldsTest, HiddenFieldIsDisabledAndSwitchSaysYesOrNo) {
    // hideRule returns false for "personal", so the field shows and its control is enabled. "job"
    // collapses the field to zero height and disables its control.
    linkedin.profileTypeControl().setText(QStringLiteral("personal"));
    settle();
    EXPECT_TRUE(item("profileField")->isVisible());
    EXPECT_TRUE(linkedin.profileIdentifierControl().enabled());
    linkedin.profileTypeControl().setText(QStringLiteral("job"));
    settle();
    EXPECT_EQ(item("profileField")->height(), 0);
    EXPECT_FALSE(linkedin.profileIdentifierControl().enabled());

    // switchAnswer reads No while the control is unchecked; a click on the switch checks the
    // control and the answer follows.
    QQuickItem* answer = inside(item("switchField"), "switchAnswer");
    EXPECT_EQ(answer->property("text").toString(), QStringLiteral("No"));
    harness.click(inputOf("switchField"));
    EXPECT_TRUE(wifi.hiddenControl().checked());
    EXPECT_EQ(answer->property("text").toString(), QStringLiteral("Yes"));
}

TEST_F(FormFieldsTest, TabAndShiftTabGoThroughTheShownFieldsInTheirOrderAndNeverTypeATab) {
    // Starting at the last field, with text in it, shows both the wrap to the first field and that
    // Tab never types a tab character into the field.
    harness.click(inputOf("artistField"));
    harness.typeText(QStringLiteral("Jürgen"));
    press(Qt::Key_Tab);
    // From the last field round to the first; the hidden profile field is passed over.
    const QStringList order = {"textField",       "emailField",  "phoneField", "dateField", "choiceField",
                               "encryptionField", "switchField", "artistField"};
    // Each Tab moves one field on. The eighth, from artistField, wraps to textField again, which
    // is where the reverse loop starts.
    for (const QString& expected : order) {
        EXPECT_EQ(focusedField(), expected);
        press(Qt::Key_Tab);
    }
    // Shift+Tab from textField wraps back to artistField, then walks down the order to textField.
    for (auto field = order.crbegin(); field != order.crend(); ++field) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedField(), *field);
    }
    // Only typed text is held: the artist field keeps its name, and the fields that Tab passed
    // over are still empty.
    EXPECT_EQ(spotify.artistControl().text(), QStringLiteral("Jürgen"));
    EXPECT_EQ(text.textControl().text(), QString());
    EXPECT_EQ(email.toControl().text(), QString());

    // Space turns the switch that Shift+Tab reached, round from the first field; the focus stays.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focusedField(), QStringLiteral("switchField"));
    // Space toggles the switch twice, ending unchecked, while the focus stays on it.
    press(Qt::Key_Space);
    EXPECT_TRUE(wifi.hiddenControl().checked());
    press(Qt::Key_Space);
    EXPECT_FALSE(wifi.hiddenControl().checked());
    EXPECT_EQ(focusedField(), QStringLiteral("switchField"));

    // A pasted tab or line break becomes a space in a field of one value, though it wraps to show a
    // long one; a field of several lines keeps them.
    harness.click(inputOf("artistField"));
    // Worked: the leading tab and the \r\n pair each become a single space, so the pasted words
    // follow the earlier name, each separated by one space.
    paste(QStringLiteral("\tO'Neil\r\nSmith"));
    EXPECT_EQ(spotify.artistControl().text(), QStringLiteral("Jürgen O'Neil Smith"));
    harness.click(inputOf("emailField"));
    // In the email field the trailing tab also becomes a space, and that space is kept, not
    // trimmed.
    paste(QStringLiteral("a@example.com\nb@example.com\t"));
    EXPECT_EQ(email.toControl().text(), QStringLiteral("a@example.com b@example.com "));
    harness.click(inputOf("textField"));
    // The text field, set to maxLines 3, keeps the tab and the line break unchanged.
    paste(QStringLiteral("a\tb\nc"));
    EXPECT_EQ(text.textControl().text(), QStringLiteral("a\tb\nc"));
}

TEST_F(FormFieldsTest, EnterGoesToTheNextFieldAndSubmitsFromTheLast) {
    harness.click(inputOf("phoneField"));
    // Return and keypad Enter both move on from a single-line field, phone to date to choice, and
    // neither submits while later fields remain.
    press(Qt::Key_Return);
    EXPECT_EQ(focusedField(), QStringLiteral("dateField"));
    press(Qt::Key_Enter);
    EXPECT_EQ(focusedField(), QStringLiteral("choiceField"));
    EXPECT_EQ(harness.root()->property("submits").toInt(), 0);

    harness.click(inputOf("artistField"));
    harness.typeText(QStringLiteral("Nina"));
    // From the last field Return raises submitRequested once, counted by the page's submits, and
    // the typed text is kept.
    press(Qt::Key_Return);
    EXPECT_EQ(harness.root()->property("submits").toInt(), 1);
    EXPECT_EQ(spotify.artistControl().text(), QStringLiteral("Nina"));

    // In a field of several lines Enter breaks the line.
    harness.click(inputOf("textField"));
    harness.typeText(QStringLiteral("a"));
    // The text field takes Return as a line break: the focus stays and the submit count stays at
    // 1.
    press(Qt::Key_Return);
    harness.typeText(QStringLiteral("b"));
    EXPECT_EQ(text.textControl().text(), QStringLiteral("a\nb"));
    EXPECT_EQ(focusedField(), QStringLiteral("textField"));
    EXPECT_EQ(harness.root()->property("submits").toInt(), 1);
}

// A huge paste stops at the field's limit plus a margin, after a whole character, and the
// limit's message shows at once.
TEST_F(FormFieldsTest, APasteStopsAtTheLimitAndAMarginAndShowsTheLimitMessage) {
    const struct {
        const char* field;
        FormControl* control;
        QString clipboard;
    } cases[] = {
        {"textField", &text.textControl(), QString(1'000'000, QLatin1Char('x'))},
        {"artistField", &spotify.artistControl(), QStringLiteral("👍🇩🇪").repeated(200'000)},
        // Last: it grows with its text and pushes the fields below it out of the window.
        {"emailField", &email.toControl(), QString(1'000'000, QLatin1Char('y'))},
    };
    // The phone field is checked on its own because its control holds the number under
    // phoneNumber. A million digits are cut to the capacity derived from its maxLength, which must
    // exceed 1000.
    harness.click(inputOf("phoneField"));
    paste(QString(1'000'000, QLatin1Char('7')));
    EXPECT_GT(phone.phoneControl().phoneNumber().size(), 1000);
    EXPECT_EQ(phone.phoneControl().phoneNumber().size(), TextEntry::capacity(phone.phoneControl().maxLength()));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        harness.click(inputOf(c.field));
        // Typing "ab" first shows that the paste is added after text already there and that the
        // cut counts that text.
        harness.typeText(QStringLiteral("ab"));
        paste(c.clipboard);
        const QString held = c.control->text();
        const int capacity = TextEntry::capacity(c.control->maxLength());
        EXPECT_GT(c.control->maxLength(), 0);
        // Counted in code points, the held text is at most the capacity and no more than two short
        // of it, since a cut that keeps whole characters can stop before a two-code-point flag.
        EXPECT_LE(held.toUcs4().size(), capacity);
        EXPECT_GT(held.toUcs4().size(), capacity - 3);
        EXPECT_TRUE(held.startsWith(QStringLiteral("ab")));
        // The input and the control must hold the same text after the cut.
        EXPECT_EQ(inputOf(c.field)->property("text").toString(), held);
        // showErrors is set at once, without a blur, so the limit message shows while the user is
        // still in the field.
        EXPECT_TRUE(c.control->showErrors());
        EXPECT_TRUE(c.control->errorKeys().contains(QStringLiteral("maxLength")));
        // Cut after a thumb (two units) or a whole flag (six with the thumb), never inside one.
        if (c.clipboard.startsWith(QStringLiteral("👍"))) {
            // Worked: after "ab", two UTF-16 units, each thumb-and-flag pair takes 6 units. A cut
            // after a whole pair leaves (size - 2) % 6 equal to 0, and a cut after a thumb alone
            // leaves 2; any other remainder would mean half a flag or half a surrogate pair.
            EXPECT_TRUE((held.size() - 2) % 6 == 0 || (held.size() - 2) % 6 == 2) << held.size();
        }
    }
    // Checked after the loop, once the email case, which is last, has pushed the fields below it
    // out of the window; the text field's message is still there.
    EXPECT_EQ(errorMessageOf("textField"), QStringLiteral("Too long"));

}

// Past its box the text scrolls inside it, clipped there, and the caret stays in view.
TEST_F(FormFieldsTest, ALongTextScrollsInsideItsBoxAndKeepsTheCaretInView) {
    const struct {
        const char* field;
        QString typed;
    } cases[] = {
        {"artistField", QStringLiteral("Guest network of the Example Hotel - Floor 3 - Room 1234")},
        {"textField", QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // After typing, the caret rectangle, mapped to scene coordinates, must lie inside the
        // field's outline, whether the text is one long line or several lines.
        harness.click(inputOf(c.field));
        harness.typeText(c.typed);
        settle();
        QQuickItem* input = inputOf(c.field);
        ASSERT_EQ(input->property("text").toString(), c.typed);
        const QRectF box = boxOf(c.field);
        const QRectF caret = input->mapRectToScene(input->property("cursorRectangle").toRectF());
        EXPECT_TRUE(box.contains(caret)) << caret.x() << "," << caret.y() << " outside " << box.x() << "," << box.y()
                                         << " " << box.width() << "×" << box.height();
        // Finds the nearest item, starting with the input itself, that clips. Its whole rectangle
        // must fit inside the outline, so scrolled text never paints outside the box.
        QQuickItem* clipper = nullptr;
        for (QQuickItem* up = input; up && !clipper; up = up->parentItem())
            clipper = up->clip() ? up : nullptr;
        ASSERT_NE(clipper, nullptr);
        EXPECT_TRUE(box.contains(clipper->mapRectToScene(QRectF(0, 0, clipper->width(), clipper->height()))));
    }
    saveScreenshots(QStringLiteral("fields_long_text"));
}

TEST(CountryListModelTest, SearchFindsNamesAccentsCallingCodesAndIsoCodes) {
    CountryListModel countries;
    const int all = countries.rowCount();
    // Lists the code role of every row left by the current filter, read again on each call.
    const auto codes = [&countries] {
        QStringList found;
        for (int row = 0; row < countries.rowCount(); ++row)
            found << countries.index(row, 0).data(CountryListModel::CodeRole).toString();
        return found;
    };
    // Searches are: part of a name, a name in capitals, a name without its accent ("cote"), a
    // calling code with and without the plus, a two-letter code, and a name with spaces around it.
    // Each must keep the expected code and drop at least one row.
    const std::pair<const char*, const char*> finds[] = {
        {"geor", "GE"}, {"GEORGIA", "GE"}, {"cote", "CI"}, {"+995", "GE"}, {"995", "GE"}, {"de", "DE"}, {" Japan ", "JP"}};
    for (const auto& [search, code] : finds) {
        countries.setSearch(QString::fromUtf8(search));
        EXPECT_TRUE(codes().contains(QString::fromLatin1(code))) << search;
        EXPECT_LT(countries.rowCount(), all) << search;
    }
    // A search that matches nothing leaves no rows, and an empty search restores the full count.
    countries.setSearch(QStringLiteral("zzzz"));
    EXPECT_EQ(countries.rowCount(), 0);
    countries.setSearch(QString());
    EXPECT_EQ(countries.rowCount(), all);
}

TEST_F(FormFieldsTest, PickedCountrySurvivesARefocusAndFlagsAreImages) {
    harness.click(inside(item("phoneField"), "phoneCountryButton"));
    settle();
    saveScreenshots(QStringLiteral("fields_country_sheet"));
    // The sheet's list and its model are found by name; all is the unfiltered count, taken before
    // any search.
    QQuickItem* list = item("countryList");
    auto* countries = list->property("model").value<QAbstractItemModel*>();
    ASSERT_NE(countries, nullptr);
    const int all = countries->rowCount();
    harness.click(item("countrySearchField"));
    // Typing into the search field filters the same model the list shows, and every row kept must
    // read "+44" at role Qt::UserRole + 3.
    harness.typeText(QStringLiteral("+44"));
    settle();
    ASSERT_GT(countries->rowCount(), 0);
    EXPECT_LT(countries->rowCount(), all);
    for (int row = 0; row < countries->rowCount(); ++row)
        EXPECT_EQ(countries->index(row, 0).data(Qt::UserRole + 3).toString(), QStringLiteral("+44"));
    // The row named country_GB must hold a visible item named countryFlagImage.
    EXPECT_TRUE(findIn(item("country_GB"), QStringLiteral("countryFlagImage"))->isVisible());
    harness.click(item("country_GB"));
    settle();
    EXPECT_EQ(phone.phoneControl().phoneCountry(), QStringLiteral("GB"));
    // Typing a number, leaving for the text field and coming back must not reset the picked
    // country. The form is then valid, and the shown calling code stays "+44".
    harness.click(inputOf("phoneField"));
    harness.typeText(QStringLiteral("07400123456"));
    harness.click(inputOf("textField"));
    harness.click(inputOf("phoneField"));
    EXPECT_EQ(phone.phoneControl().phoneCountry(), QStringLiteral("GB"));
    EXPECT_TRUE(phone.form().valid());
    EXPECT_EQ(inside(item("phoneField"), "phoneCallingCode")->property("text").toString(), QStringLiteral("+44"));
    // Regions without a flag image show their code in a box.
    EXPECT_EQ(CountryListModel::flagSource(QStringLiteral("XK")), QString());
    // A region that has a flag image gets the qrc path shown here for IT, which uses the code in
    // lower case.
    EXPECT_EQ(CountryListModel::flagSource(QStringLiteral("IT")), QStringLiteral("qrc:/assets/flags/it.png"));
}

// Backspace takes the character drawn before the caret whole, in a field of the form and in the
// country sheet's search: no half flag is left, drawn as a letter.
TEST_F(FormFieldsTest, BackspaceTakesTheWholeCharacterBeforeTheCaret) {
    const struct {
        QString typed;
        QString left;
    } cases[] = {
        {QStringLiteral("Hi 🇫🇷"), QStringLiteral("Hi ")},
        {QStringLiteral("a👨‍👩‍👧"), QStringLiteral("a")},
        {QStringLiteral("ok👍🏽"), QStringLiteral("ok")},
        {QStringLiteral("cafe\u0301"), QStringLiteral("caf")},
        {QStringLiteral("ab"), QStringLiteral("a")},
    };
    // Used on two inputs. For each case it clears the text with Ctrl+A and Delete, commits the
    // whole string in one key event, checks that it arrived intact, then sends one Backspace.
    const auto backspaceAfter = [&](QQuickItem* input) {
        harness.click(input);
        for (const auto& c : cases) {
            press(Qt::Key_A, Qt::ControlModifier);
            press(Qt::Key_Delete);
            // Typed at once, as a keyboard's emoji picker commits it.
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.typed);
            QGuiApplication::sendEvent(harness.window(), &typed);
            ASSERT_EQ(input->property("text").toString(), c.typed);
            // Worked: "Hi " plus a flag of two code points loses both with one Backspace. The
            // sequence joined by zero-width joiners, and the thumb with its skin tone, each go
            // whole. "e" goes together with its combining accent, leaving "caf", and plain "ab"
            // loses only "b".
            press(Qt::Key_Backspace);
            EXPECT_EQ(input->property("text").toString(), c.left) << input->objectName().toStdString();
        }
    };
    backspaceAfter(inputOf("textField"));
    // The last case leaves "a" in the input, and the form control must hold it too.
    EXPECT_EQ(text.form().control(QStringLiteral("text")).text(), QStringLiteral("a"));
    // The second input is the country sheet's search field, opened from the phone field's country
    // button.
    harness.click(inside(item("phoneField"), "phoneCountryButton"));
    settle();
    backspaceAfter(item("countrySearchField"));
}

// Run by the test below in a process that cannot open the phone numbers library: the phone field
// says the feature is not available where the number is typed and in its country sheet, shows no
// made-up calling code, and the missing library is logged once and is no crash.
struct LogFromTheStart {
    // Kept in a base of its own so that it can come before the fixture in the base list, since C++
    // constructs bases in the order they are listed.
    test::CapturedLog log;
};
// The log is kept from before the form loads: its phone field asks for the library at once.
class FormFieldsWithoutLibraryTest : public LogFromTheStart, public FormFieldsTest {};

// The DISABLED_ prefix keeps gtest from running this test unless disabled tests are asked for.
// Wherever the library can be opened, it would fail its first assertion.
TEST_F(FormFieldsWithoutLibraryTest, DISABLED_ChildWithoutThePhoneNumbersLibrary) {
    ASSERT_FALSE(test::hasFeatureLibrary(QStringLiteral("libTivoraPhoneNumbers.so")));
    harness.click(inputOf("phoneField"));
    harness.typeText(QStringLiteral("07400123456"));
    // Marking the form touched makes the phone field show its errors, so the line is checked as it
    // would look after a submit.
    phone.form().markAllAsTouched();
    settle();
    QQuickItem* line = inside(item("phoneField"), "phoneNumbersUnavailable");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("This feature is not available"));
    // The line must lie wholly inside the window and be fully opaque, not faded out.
    EXPECT_TRUE(QRectF(QPointF(0, 0), harness.window()->size()).contains(line->mapRectToScene(line->boundingRect())));
    EXPECT_DOUBLE_EQ(line->opacity(), 1.0);
    EXPECT_EQ(inside(item("phoneField"), "phoneCallingCode")->property("text").toString(), QString());
    EXPECT_FALSE(phone.form().valid()) << "no number can be checked, so none is taken";

    harness.click(inside(item("phoneField"), "phoneCountryButton"));
    settle();
    // The country sheet shows no rows, and its empty-state item shows the same unavailable text.
    EXPECT_EQ(item("countryList")->property("count").toInt(), 0);
    QQuickItem* empty = item("countryListEmpty");
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->property("text").toString(), QStringLiteral("This feature is not available"));
    saveScreenshots(QStringLiteral("fields_without_phone_numbers"));
    // The missing library must give exactly one critical line in this category, and that line must
    // name the library.
    const QStringList logged = log.critical("tivora.plugins");
    ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("libTivoraPhoneNumbers.so")));
}

TEST(FormFieldsChildTest, WithoutThePhoneNumbersLibraryThePhoneFieldSaysSo) {
    // passesWithout gets the library's file name and the full name of the disabled test; this test
    // passes only when that run passes.
    EXPECT_TRUE(test::passesWithout(QStringLiteral("libTivoraPhoneNumbers.so"),
                                    QStringLiteral("FormFieldsWithoutLibraryTest.DISABLED_ChildWithoutThePhoneNumbersLibrary")));
}

TEST_F(FormFieldsTest, DraggingTheFormTakesTheFocus) {
    harness.click(inputOf("textField"));
    ASSERT_TRUE(inputOf("textField")->hasActiveFocus());
    // A wheel scroll over the form moves the form but leaves the focus in the text field.
    const QPointF over(195, 600);
    QWheelEvent wheel(over, harness.window()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(harness.window(), &wheel);
    settle();
    EXPECT_TRUE(inputOf("textField")->hasActiveFocus());
    QPoint at(195, 700);
    // A press at (195, 700) moved up 10 times by 20 pixels, 200 in all, with 10 ms between moves,
    // drags the Flickable. Releasing it must take the focus away from the field.
    QTest::mousePress(harness.window(), Qt::LeftButton, Qt::NoModifier, at);
    for (int i = 0; i < 10; ++i) {
        at.ry() -= 20;
        QTest::mouseMove(harness.window(), at, 10);
    }
    QTest::mouseRelease(harness.window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(inputOf("textField")->hasActiveFocus());
}

}  // namespace
