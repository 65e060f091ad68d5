#pragma once

#include <QObject>
#include <QString>

// How much a text input holds and what a paste puts into it. An input holds its limit plus a
// margin, so that going past the limit still shows the limit's message while a huge paste cannot
// stall the window; limits, and so what an input holds, count code points. An input of one value
// takes tabs and line breaks as spaces.
class TextEntry : public QObject {
    Q_OBJECT

public:
    static constexpr int margin = 100;
    // Inputs without a limit of their own hold as much as the longest creation limit allows.
    static constexpr int defaultLimit = 2700;

    // The code points an input with that limit (0: none) holds.
    Q_INVOKABLE static int capacity(int limit);
    // What of `incoming` fits beside `kept` within the capacity, cut after a whole
    // user-perceived character; for one value with tabs and line breaks turned into spaces.
    Q_INVOKABLE static QString fit(const QString& incoming, const QString& kept, int limit, bool oneValue);
    Q_INVOKABLE static QString clipboardText();
    // The text selected last on a desktop that shares it (X11's middle-button paste), else empty.
    Q_INVOKABLE static QString selectionText();
    // Where the character drawn before the caret at `position` starts: Backspace takes it whole.
    Q_INVOKABLE static int characterStartBefore(const QString& text, int position);
};
