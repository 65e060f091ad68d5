#pragma once

#include "application/lottery/lottery_rows_editor.h"
#include "ui/lottery/lottery_rows_source.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class AnalyticsService;

// The row editor (`LotteryRows`): per row six fields (five numbers, then the special ball) with
// their texts, error and touched flags; focus moves, validation, highlighting and the rows it
// reports to the form. One list entry per row.
class LotteryRowsViewModel : public QAbstractListModel, public LotteryRowsEditor {
    Q_OBJECT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY sourceChanged)
    Q_PROPERTY(bool showLetters READ showLetters NOTIFY sourceChanged)
    Q_PROPERTY(QString specialBallLabel READ specialBallLabel NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // Moves on with every change of a field, so that bindings over the fields are read again.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    enum Role { letterRole = Qt::UserRole + 1 };
    static constexpr int fieldsPerRow = 6;

    explicit LotteryRowsViewModel(QObject* parent = nullptr);
    ~LotteryRowsViewModel() override;

    QVariant source() const { return QVariant::fromValue(source_); }
    void setSource(const QVariant& source);
    bool editable() const { return source_.editable; }
    bool showLetters() const { return source_.showLetters; }
    QString specialBallLabel() const;
    QString errorMessage() const { return errorMessage_.value_or(QString()); }
    int revision() const { return revision_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "A" for the first row; after "Z" come "AA", "AB", ...
    static QString rowLetter(int row);

    Q_INVOKABLE QString text(int row, int field) const;
    Q_INVOKABLE bool hasError(int row, int field) const;
    Q_INVOKABLE bool isHighlighted(int row, int field) const;
    // "error", "primary" or "outline": the border the field is drawn with.
    Q_INVOKABLE QString border(int row, int field) const;

    // The user changed a field's text.
    Q_INVOKABLE void edit(int row, int field, const QString& text);
    Q_INVOKABLE void setFocused(int row, int field, bool focused);
    // Tab and Shift+Tab: the focus goes to the next or the previous field, round the rows.
    Q_INVOKABLE void tab(int row, int field, bool forward);
    // Enter: the focus goes to the next field; from the last one the rows are validated and
    // submitted, or, with a number missing, the focus goes to the first missing one.
    Q_INVOKABLE void enter(int row, int field);
    // The keys come in from the controls around the rows: going on, to the first field; going back,
    // to the last.
    Q_INVOKABLE void arrive(bool forward);
    // A tap outside every field: focus goes and the rows are validated.
    Q_INVOKABLE void tapOutside();
    Q_INVOKABLE void removeRow(int row);

    // LotteryRowsEditor
    void addRow(QList<std::optional<int>> values) override;
    void removeLastRow() override;
    void updateLotteryType(LotteryTicketType type) override;

Q_SIGNALS:
    void sourceChanged();
    void changed();
    // Where the focus goes; (-1, -1) takes it from every field. A field reached going on has its
    // digits selected, so that typing replaces them; one reached by deleting keeps its caret.
    void focusRequested(int row, int field, bool selectDigits);
    // Enter in the last field of complete rows.
    void submitted();

private:
    struct Field {
        QString text;
        bool error = false;
        bool touched = false;
    };
    using Row = std::array<Field, fieldsPerRow>;

    bool valid(int row, int field) const;
    std::optional<int> value(int row, int field) const;
    void append(const QList<std::optional<int>>& values);
    void validate();
    void submitOrShowTheMissing();
    void report() const;
    void refresh();
    void moveFocus(int row, int field, bool selectDigits = true);

    LotteryRowsSource source_;
    std::shared_ptr<AnalyticsService> analytics_;
    QList<Row> rows_;
    LotteryTicketType type_ = LotteryTicketType::megamillions;
    std::optional<QString> errorMessage_;
    std::optional<std::pair<int, int>> focus_;
    bool editReported_ = false;
    int revision_ = 0;
};
