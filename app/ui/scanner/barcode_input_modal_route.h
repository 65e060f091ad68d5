/*
 * Holds the route's extra value and the sheet's view model built from it; setting the extra
 * replaces the view model and signals the change.
 */
#pragma once

#include <QObject>
#include <QVariant>

class BarcodeInputModalViewModel;

// Builds the manual entry sheet's view model from the route's BarcodeInputModalParams.
class BarcodeInputModalRoute : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant extra READ extra WRITE setExtra NOTIFY viewModelChanged)
    Q_PROPERTY(QObject* viewModel READ viewModel NOTIFY viewModelChanged)

public:
    using QObject::QObject;

    QVariant extra() const { return extra_; }
    void setExtra(const QVariant& extra);
    QObject* viewModel() const;

Q_SIGNALS:
    void viewModelChanged();

private:
    QVariant extra_;
    // Owned by the route, which is its Qt parent.
    BarcodeInputModalViewModel* viewModel_ = nullptr;
};
