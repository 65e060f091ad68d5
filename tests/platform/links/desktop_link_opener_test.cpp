/*
 * Tests DesktopLinkOpener and XdgSchemeHandlerDirectory against two fakes: an xdg-mime whose shell
 * body names an app only for the scheme types in knownHandlers, and a RecordingUrlHandler that
 * records each link handed to the desktop. A link counts as openable only when the opener allows
 * its scheme and the mime database names a handler for it. Refused schemes must stop before either
 * fake is touched. Other tests build a PATH folder of empty executable scripts to model which
 * browsers and tools are installed, and check that a missing xdg-mime or xdg-open is logged only
 * once.
 */
#include "fakes/fake_command_line_tool.h"
#include "fakes/recording_url_handler.h"
#include "platform/links/desktop_link_opener.h"
#include "platform/links/xdg_scheme_handler_directory.h"
#include "support/captured_log.h"
#include "support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The desktop has apps for the web, mail and one app scheme; nothing else.
const QString knownHandlers = QStringLiteral(
    "case \"$3\" in x-scheme-handler/https|x-scheme-handler/http|x-scheme-handler/mailto|"
    "x-scheme-handler/whatsapp|x-scheme-handler/file|x-scheme-handler/javascript|x-scheme-handler/ftp) "
    "echo app.desktop;; esac");

class DesktopLinkOpenerTest : public testing::Test {
protected:
    // "$3" is the third argument. For the call `query default x-scheme-handler/https` the case
    // matches the whole type and prints app.desktop; any other type prints nothing.
    test::FakeCommandLineTool xdgMime{QStringLiteral("xdg-mime"), knownHandlers};
    // The desktop also takes sms, so sms failing canOpen can only come from the mime database
    // having no app for it.
    test::RecordingUrlHandler desktop{{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto"),
                                       QStringLiteral("whatsapp"), QStringLiteral("file"),
                                       QStringLiteral("javascript"), QStringLiteral("ftp"), QStringLiteral("sms")}};
    // Members are built in order, so the fakes exist before the opener and outlive it. Each test
    // gets a fresh opener over the real XdgSchemeHandlerDirectory.
    DesktopLinkOpener opener{std::make_shared<XdgSchemeHandlerDirectory>()};
};

TEST_F(DesktopLinkOpenerTest, CanOpenAllowedSchemesThatHaveAnApp) {
    const struct {
        const char* link;
        bool expected;
    } cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTP://example.com", true},
        {"mailto:someone@example.com", true},
        {"whatsapp://send?phone=+34600000000", true},
        {"sms:+34600000000", false},  // allowed, but no app takes it
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"not a link", false},
    };
    // The link text streamed after the check names the failing case. Upper-case HTTP counts like
    // http.
    for (const auto& entry : cases)
        EXPECT_EQ(test::waitFor(opener.canOpen(QUrl(QString::fromUtf8(entry.link)))), entry.expected) << entry.link;
}

// file, javascript and ftp all have an app in knownHandlers and on the desktop. The empty records
// therefore show that the opener refuses them before any lookup or handoff.
TEST_F(DesktopLinkOpenerTest, RefusedSchemesNeverReachTheDesktopNorItsMimeDatabase) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/file"}) {
        EXPECT_FALSE(test::waitFor(opener.canOpen(QUrl(QString::fromUtf8(link))))) << link;
        EXPECT_FALSE(test::waitFor(opener.open(QUrl(QString::fromUtf8(link))))) << link;
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(xdgMime.calls().isEmpty());
}

TEST_F(DesktopLinkOpenerTest, AllowedLinksAreHandedToTheDesktopUnchanged) {
    const QUrl link(QStringLiteral("https://example.com/a%20b?q=1#top"));
    EXPECT_TRUE(test::waitFor(opener.open(link)));
    ASSERT_EQ(desktop.opened.size(), 1);
    // Comparing encoded forms checks that the %20 escape, the query and the fragment arrive byte
    // for byte, not merely as an equal decoded URL.
    EXPECT_EQ(desktop.opened.first().toEncoded(), link.toEncoded());
}

TEST_F(DesktopLinkOpenerTest, AsksTheMimeDatabaseForTheSchemeHandler) {
    EXPECT_TRUE(test::waitFor(opener.canOpen(QUrl(QStringLiteral("HTTPS://example.com")))));
    ASSERT_EQ(xdgMime.calls().size(), 1);
    // The upper-case scheme reaches xdg-mime lower-cased, in one query per canOpen.
    EXPECT_EQ(xdgMime.calls().first(), (QStringList{QStringLiteral("query"), QStringLiteral("default"),
                                                    QStringLiteral("x-scheme-handler/https")}));
}

// Sets an environment variable, or unsets it, while it lives.
class ScopedVariable {
public:
    // The old value and whether it was set are saved before the change, so the destructor can tell
    // a variable that was set but empty from one that was unset. A null value unsets the variable.
    ScopedVariable(const char* name, const char* value)
        : name_(name), previous_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        value ? qputenv(name, value) : qunsetenv(name);
    }
    ~ScopedVariable() { wasSet_ ? qputenv(name_, previous_) : qunsetenv(name_); }
    // Copying is deleted, so the old value is restored only once.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; every name passed here is a
    // literal.
    const char* name_;
    QByteArray previous_;
    bool wasSet_;
};

// With no app set for the scheme, a web link counts as openable where xdg-open would hand it to a
// browser: one $BROWSER names, or without it one xdg-open knows, a graphical one only with a display.
TEST(DesktopLinkOpenerBrowserTest, AWebLinkWithoutASchemeAppCountsWhereXdgOpenFindsABrowser) {
    test::EmptyPath emptyPath;
    // "echo" prints an empty line, so no scheme has an app, and only the browser fallback can make
    // a link openable.
    test::FakeCommandLineTool xdgMime(QStringLiteral("xdg-mime"), QStringLiteral("echo"));
    const struct {
        const char* name;
        const char* browser;  // $BROWSER, "@" standing for the browsers' folder; nullptr: unset
        const char* display;  // the variable that names a display; nullptr: none
        // Each name becomes an empty executable script on PATH. "-xdg-open" takes xdg-open away
        // instead of adding a script.
        QStringList installed;
        const char* link;
        bool expected;
    } cases[] = {
        {"a browser $BROWSER names", "netbrowser", nullptr, {"netbrowser"}, "https://example.com", true},
        {"a browser $BROWSER names with arguments", "netbrowser --new-tab %s", "DISPLAY", {"netbrowser"},
         "http://example.com", true},
        {"the second of the browsers $BROWSER names", "gone:netbrowser", "DISPLAY", {"netbrowser"},
         "https://example.com", true},
        {"a browser named by its path", "@netbrowser", "DISPLAY", {"netbrowser"}, "https://example.com", true},
        {"no browser $BROWSER names is installed, though a known one is", "gone:alsogone", "DISPLAY", {"firefox"},
         "https://example.com", false},
        {"only xdg-open in $BROWSER, a known browser installed", "xdg-open", "DISPLAY", {"x-www-browser"},
         "https://example.com", true},
        {"xdg-open taken out of $BROWSER", "xdg-open:netbrowser", "DISPLAY", {"netbrowser"}, "https://example.com",
         true},
        {"x-www-browser with a display", nullptr, "DISPLAY", {"x-www-browser"}, "https://example.com", true},
        {"a graphical browser on Wayland, $BROWSER empty", "", "WAYLAND_DISPLAY", {"chromium"}, "https://example.com", true},
        {"a graphical browser without a display", nullptr, nullptr, {"firefox"}, "https://example.com", false},
        {"a text browser without a display", nullptr, nullptr, {"lynx"}, "https://example.com", true},
        {"no browser at all", nullptr, "DISPLAY", {}, "https://example.com", false},
        {"a browser, but no xdg-open to hand it the link", "netbrowser", "DISPLAY", {"netbrowser", "-xdg-open"},
         "https://example.com", false},
        {"a link that is not for the web", "netbrowser", "DISPLAY", {"netbrowser"}, "mailto:someone@example.com",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QStringList installed = c.installed;
        // xdg-open is there unless the case takes it away.
        if (!installed.removeOne(QStringLiteral("-xdg-open")))
            installed << QStringLiteral("xdg-open");
        for (const QString& name : installed) {
            QFile script(folder.filePath(name));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QByteArray browser = QByteArray(c.browser ? c.browser : "").replace("@", folder.path().toUtf8() + '/');
        // The temporary folder goes first on PATH, so its scripts are found before any program of
        // the same name further on.
        ScopedVariable path("PATH", (folder.path().toUtf8() + ':' + qgetenv("PATH")).constData());
        ScopedVariable browserVariable("BROWSER", c.browser ? browser.constData() : nullptr);
        // Both display variables are cleared before the case sets at most one, so the host's own
        // display never counts; all four variables are restored when the case ends.
        ScopedVariable x11("DISPLAY", nullptr);
        ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
        if (c.display)
            qputenv(c.display, "0");
        // A new opener per case, so nothing from the previous case's environment carries over.
        DesktopLinkOpener opener{std::make_shared<XdgSchemeHandlerDirectory>()};
        EXPECT_EQ(test::waitFor(opener.canOpen(QUrl(QString::fromUtf8(c.link)))), c.expected);
    }
}

// With xdg-mime nowhere on PATH, hasHandler answers false instead of failing.
TEST(XdgSchemeHandlerDirectoryTest, WithoutTheToolNothingIsHandled) {
    test::EmptyPath emptyPath;
    XdgSchemeHandlerDirectory handlers;
    EXPECT_FALSE(test::waitFor(handlers.hasHandler(QStringLiteral("https"))));
}

TEST(XdgSchemeHandlerDirectoryTest, AnEmptyAnswerOrAFailureMeansNoHandler) {
    // "echo" gives an empty answer. The second body prints an app name but exits with 1, which
    // must void the answer too.
    for (const char* behaviour : {"echo", "echo app.desktop; exit 1"}) {
        test::FakeCommandLineTool xdgMime(QStringLiteral("xdg-mime"), QString::fromUtf8(behaviour));
        XdgSchemeHandlerDirectory handlers;
        EXPECT_FALSE(test::waitFor(handlers.hasHandler(QStringLiteral("https")))) << behaviour;
    }
}

TEST(MissingLinkToolsTest, EachIsNamedOnceInTheLogWhileMissing) {
    test::RecordingUrlHandler desktop{{QStringLiteral("https")}};
    DesktopLinkOpener opener{std::make_shared<XdgSchemeHandlerDirectory>()};
    const QUrl link(QStringLiteral("https://example.com"));
    {
        // Found first, whatever an earlier test left behind.
        test::FakeCommandLineTool xdgMime(QStringLiteral("xdg-mime"), QStringLiteral("echo app.desktop"));
        test::FakeCommandLineTool xdgOpen(QStringLiteral("xdg-open"));
        EXPECT_TRUE(test::waitFor(opener.canOpen(link)));
        EXPECT_TRUE(test::waitFor(opener.open(link)));
    }
    // Capture starts only after both tools have been found, so every message counted comes from
    // the phase where they are missing.
    test::CapturedLog log;
    {
        test::EmptyPath emptyPath;
        // Three rounds of canOpen and open. Each tool must still be named once, not once per
        // attempt. The result of open is not checked; only what it logs counts.
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(test::waitFor(opener.canOpen(link)));
            test::waitFor(opener.open(link));
        }
    }
    for (const QString& tool : {QStringLiteral("xdg-mime"), QStringLiteral("xdg-open")}) {
        const QStringList named = log.messages().filter(tool + QStringLiteral(" is not installed"));
        ASSERT_EQ(named.size(), 1) << tool.toStdString() << ": " << log.messages().join('\n').toStdString();
        // The message must also name xdg-utils, the package that provides both tools.
        EXPECT_TRUE(named.first().contains(QLatin1String("xdg-utils"))) << named.first().toStdString();
    }
}

}  // namespace
