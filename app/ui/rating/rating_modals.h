#pragma once

#include <QObject>

class RatingModalScreen;

// Hands each rating modal to the window's `RatingModalHost`, which shows it until it closes.
class RatingModals : public QObject {
    Q_OBJECT

public:
    static RatingModals& instance();

    // False when no window shows modals.
    bool present(RatingModalScreen* screen);

Q_SIGNALS:
    void requested(RatingModalScreen* screen);
};
