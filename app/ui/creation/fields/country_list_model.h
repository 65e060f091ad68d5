#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The countries of the phone field's picker: every region with a numbering plan, sorted by its
// name in the app's locale, with its calling code and flag image.
class CountryListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, CallingCodeRole, FlagRole };

    explicit CountryListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "+44" for "GB".
    static QString callingCodeText(const QString& region);
    // The flag image's address, or the empty text for a region without one.
    static QString flagSource(const QString& region);

private:
    struct Country {
        QString code;
        QString name;
    };
    std::vector<Country> countries_;
};
