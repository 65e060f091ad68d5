#pragma once

#include <QTest>
#include <QWindow>

namespace test {

// Types ASCII text into the window one key press at a time, as a keyboard does; QTest's own
// keyClicks takes only widgets.
inline void keyClicks(QWindow* window, const char* text) {
    for (; *text; ++text)
        QTest::keyClick(window, *text);
}

}  // namespace test
