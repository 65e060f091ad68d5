#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

#include <memory>

class AnalyticsService;

// The help screen for QML: the questions, their answers as rich text styled for the theme, and
// the taps that are logged.
class HelpScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList questions READ questions CONSTANT)

public:
    explicit HelpScreenModel(QObject* parent = nullptr);

    QStringList questions() const;
    // The answer of the topic at that position, as Qt rich text in the given text colour.
    Q_INVOKABLE QString answer(int index, const QColor& textColor) const;
    // Logs a tap on the question at that position, opening or closing it.
    Q_INVOKABLE void tapQuestion(int index);
    // Logs the tap and opens the contact screen under the help screen's location.
    Q_INVOKABLE void openContact(const QString& helpLocation);

private:
    std::shared_ptr<AnalyticsService> analytics_;
};
