#pragma once

#include <QObject>

class CodeObjectOptionsModal;

// Hands each options sheet to the window's `CodeObjectOptionsModalHost`, which owns it from then on.
class CodeObjectOptionsModals : public QObject {
    Q_OBJECT

public:
    static CodeObjectOptionsModals& instance();

    void present(CodeObjectOptionsModal* modal) { Q_EMIT requested(modal); }

Q_SIGNALS:
    void requested(CodeObjectOptionsModal* modal);
};
