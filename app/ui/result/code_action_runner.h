#pragma once

#include "ui/codes/code_action_reaction.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

class ErrorLogService;
class ViewBidimensionalCode;

// Runs the main action of a two-dimensional record for its screen: the loading overlay while an
// action that asks for it starts, then the record's reaction to the outcome as a toast or a
// dialog. Reactions that arrive after the screen has gone are dropped.
class CodeActionRunner : public QObject {
    Q_OBJECT

public:
    explicit CodeActionRunner(std::shared_ptr<ErrorLogService> errorLog, QObject* parent = nullptr);

    QCoro::Task<> run(std::shared_ptr<const ViewBidimensionalCode> view);
    void present(const CodeActionReaction& reaction);

Q_SIGNALS:
    // The screen shows the dialog: the error glyph, the text and one button that closes it.
    void dialogRequested(const QString& text, const QString& buttonLabel, bool dismissible);

private:
    std::shared_ptr<ErrorLogService> errorLog_;
};
