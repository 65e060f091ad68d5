#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The countries of the phone field's picker: every region with a numbering plan, sorted by its
// name in the app's locale, with its calling code and flag image; a search narrows them down.
class CountryListModel : public QAbstractListModel {
    Q_OBJECT
    // Part of a name (case and accents aside), a calling code ("44", "+44") or a two-letter code.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // Whether the numbering plans could be opened: without them there are no countries.
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, CallingCodeRole, FlagRole };

    explicit CountryListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString search() const { return search_; }
    void setSearch(const QString& search);

    static bool available();
    // "+44" for "GB"; the empty text for a region without a calling code.
    static QString callingCodeText(const QString& region);
    // The flag image's address, or the empty text for a region without one.
    static QString flagSource(const QString& region);

Q_SIGNALS:
    void searchChanged();

private:
    struct Country {
        QString code;
        QString name;
        QString foldedName;
    };
    bool matches(const Country& country) const;

    std::vector<Country> countries_;
    std::vector<const Country*> shown_;
    QString search_;
};
