/*
 * Keeps the row editor's state as a list of six-field rows, each field with its text and flags.
 * The rows are filled from a LotteryRowsSource and edited from QML one field at a time. Most
 * changes end the same way: report() sends the parsed numbers to the source's controller, if there
 * is one, and refresh() moves revision on so QML rereads the fields. validate() sets the field
 * errors and the shared message. The controller is attached while it belongs to the current
 * source, and it is detached when a new source arrives or the editor is destroyed.
 */
#include "ui/lottery/lottery_rows_view_model.h"

#include "application/lottery/lottery_rows_controller.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "resources/l10n/s.h"

LotteryRowsViewModel::LotteryRowsViewModel(QObject* parent)
    : QAbstractListModel(parent), analytics_(ServiceLocator::instance().get<AnalyticsService>()) {}

// Mirrors the attach in setSource(), so the controller is told before this object goes.
LotteryRowsViewModel::~LotteryRowsViewModel() {
    if (source_.controller)
        source_.controller->detach(this);
}

void LotteryRowsViewModel::setSource(const QVariant& source) {
    // The old controller is released first, because after the next line source_ names the new one.
    if (source_.controller)
        source_.controller->detach(this);
    // A variant of another type yields a default source: an empty ticket that is not editable.
    source_ = source.value<LotteryRowsSource>();
    type_ = source_.ticket.type();
    beginResetModel();
    rows_.clear();
    for (const LotteryTicketRow& row : source_.ticket.rows()) {
        // Each row is cut or padded to five numbers, then the special ball. For example, numbers
        // {3, 17} give 3, 17, empty, empty, empty and the ball.
        QList<std::optional<int>> values = row.numbers().mid(0, 5);
        while (values.size() < 5)
            values.append(std::nullopt);
        values.append(row.complementary());
        append(values);
    }
    endResetModel();
    if (source_.controller)
        source_.controller->attach(this);
    Q_EMIT sourceChanged();
    // The new controller hears the rows at once, before any edit.
    report();
    refresh();
}

QString LotteryRowsViewModel::specialBallLabel() const {
    return LotteryTicketTypes::specialBallLabel(type_);
}

int LotteryRowsViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant LotteryRowsViewModel::data(const QModelIndex& index, int role) const {
    // Only the letter role has data; other roles and rows past the end give an empty variant.
    if (!index.isValid() || index.row() >= rows_.size() || role != letterRole)
        return {};
    return rowLetter(index.row());
}

QHash<int, QByteArray> LotteryRowsViewModel::roleNames() const {
    return {{letterRole, "letter"}};
}

QString LotteryRowsViewModel::rowLetter(int row) {
    QString letters;
    // Bijective base 26, with no zero digit. Row 26 gives rest 27, so the last letter is 'A'; rest
    // (27-1)/26 = 1 then gives 'A' again, so the result is "AA".
    for (int rest = row + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

bool LotteryRowsViewModel::valid(int row, int field) const {
    return row >= 0 && row < rows_.size() && field >= 0 && field < fieldsPerRow;
}

std::optional<int> LotteryRowsViewModel::value(int row, int field) const {
    if (!valid(row, field))
        return std::nullopt;
    bool ok = false;
    // Trimmed and read in base 10: "07" gives 7, while an empty or non-numeric text gives nothing.
    const int number = rows_[row][field].text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString LotteryRowsViewModel::text(int row, int field) const {
    return valid(row, field) ? rows_[row][field].text : QString();
}

bool LotteryRowsViewModel::hasError(int row, int field) const {
    return valid(row, field) && rows_[row][field].error;
}

bool LotteryRowsViewModel::isHighlighted(int row, int field) const {
    const auto number = value(row, field);
    if (!source_.winningRow || !number)
        return false;
    // The special ball is compared only with the winning ball. The other fields match any of the
    // winning row's first five numbers, in any order.
    if (field == fieldsPerRow - 1)
        return source_.winningRow->complementary() == number;
    return source_.winningRow->numbers().mid(0, 5).contains(number);
}

QString LotteryRowsViewModel::border(int row, int field) const {
    // An error outranks focus and highlight.
    if (hasError(row, field))
        return QStringLiteral("error");
    if (focus_ == std::pair(row, field) || isHighlighted(row, field))
        return QStringLiteral("primary");
    return QStringLiteral("outline");
}

void LotteryRowsViewModel::edit(int row, int field, const QString& text) {
    if (!source_.editable || !valid(row, field))
        return;
    QString digits;
    // Keeps at most two ASCII digits and drops everything else: "1a23" gives "12".
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128 && digits.size() < 2)
            digits.append(c);
    }
    // The event is sent once per editor, on the first accepted edit.
    if (!editReported_) {
        editReported_ = true;
        startDetached(analytics_->logEvent(QStringLiteral("edit_lottery_numbers")));
    }
    Field& edited = rows_[row][field];
    edited.text = digits;
    edited.touched = true;
    // An error once shown follows each edit, so that it never outlives what it named.
    if (errorMessage_)
        validate();
    // A full field moves focus on, wrapping to the next row's first field; from the very last
    // field the focus stays. An emptied field moves focus back and keeps the caret.
    if (digits.size() == 2) {
        if (field < fieldsPerRow - 1)
            moveFocus(row, field + 1);
        else if (row + 1 < rows_.size())
            moveFocus(row + 1, 0);
    } else if (digits.isEmpty()) {
        if (field > 0)
            moveFocus(row, field - 1, false);
        else if (row > 0)
            moveFocus(row - 1, fieldsPerRow - 1, false);
    }
    report();
    refresh();
}

void LotteryRowsViewModel::moveFocus(int row, int field, bool selectDigits) {
    focus_ = std::pair(row, field);
    Q_EMIT focusRequested(row, field, selectDigits);
}

void LotteryRowsViewModel::setFocused(int row, int field, bool focused) {
    if (!valid(row, field))
        return;
    if (focused) {
        focus_ = std::pair(row, field);
        // Touched matters only for a fully empty row, which shows its error once any of its fields
        // was focused.
        rows_[row][field].touched = true;
    } else if (focus_ == std::pair(row, field)) {
        focus_.reset();
    }
    refresh();
}

void LotteryRowsViewModel::tab(int row, int field, bool forward) {
    if (!valid(row, field))
        return;
    const qsizetype count = rows_.size() * fieldsPerRow;
    // Adding count - 1 steps back without going negative. With two rows there are 12 fields, so
    // Shift+Tab from (0, 0) gives (0 + 11) % 12 = 11, which is (1, 5).
    const qsizetype next = (row * fieldsPerRow + field + (forward ? 1 : count - 1)) % count;
    moveFocus(static_cast<int>(next / fieldsPerRow), static_cast<int>(next % fieldsPerRow));
}

void LotteryRowsViewModel::enter(int row, int field) {
    if (!valid(row, field))
        return;
    if (field < fieldsPerRow - 1)
        moveFocus(row, field + 1);
    else if (row + 1 < rows_.size())
        moveFocus(row + 1, 0);
    else
        submitOrShowTheMissing();
}

void LotteryRowsViewModel::submitOrShowTheMissing() {
    validate();
    refresh();
    if (!errorMessage_) {
        Q_EMIT submitted();
        return;
    }
    // validate() sets a message only for a row with an empty field, so this loop always finds one.
    for (int row = 0; row < rows_.size(); ++row) {
        for (int field = 0; field < fieldsPerRow; ++field) {
            if (rows_[row][field].text.trimmed().isEmpty()) {
                moveFocus(row, field);
                return;
            }
        }
    }
}

void LotteryRowsViewModel::arrive(bool forward) {
    if (!source_.editable || rows_.isEmpty())
        return;
    if (forward)
        moveFocus(0, 0);
    else
        moveFocus(static_cast<int>(rows_.size()) - 1, fieldsPerRow - 1);
}

void LotteryRowsViewModel::tapOutside() {
    focus_.reset();
    Q_EMIT focusRequested(-1, -1, false);
    validate();
    refresh();
}

void LotteryRowsViewModel::removeRow(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    // Focus on or after the removed row would now point at another field, or at none.
    if (focus_ && focus_->first >= row)
        focus_.reset();
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
    // The letters follow the rows' positions: those after the removed row move up one letter.
    if (row < rows_.size())
        Q_EMIT dataChanged(index(row), index(static_cast<int>(rows_.size()) - 1), {letterRole});
    // The editor always keeps at least one row: removing the last one leaves a single empty row.
    if (rows_.isEmpty()) {
        beginInsertRows({}, 0, 0);
        append(QList<std::optional<int>>(fieldsPerRow));
        endInsertRows();
    }
    validate();
    report();
    refresh();
}

void LotteryRowsViewModel::addRow(QList<std::optional<int>> values) {
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    append(values);
    endInsertRows();
    report();
    refresh();
}

void LotteryRowsViewModel::removeLastRow() {
    // With no rows this passes -1, which removeRow() ignores.
    removeRow(static_cast<int>(rows_.size()) - 1);
}

void LotteryRowsViewModel::updateLotteryType(LotteryTicketType type) {
    type_ = type;
    refresh();
}

void LotteryRowsViewModel::append(const QList<std::optional<int>>& values) {
    Row row;
    for (int i = 0; i < fieldsPerRow; ++i) {
        // values.value(i) gives nothing past the list's end. Numbers are zero-padded, e.g. 7
        // becomes "07".
        const std::optional<int> number = values.value(i);
        row[i].text = number ? QStringLiteral("%1").arg(*number, 2, 10, QLatin1Char('0')) : QString();
    }
    rows_.append(row);
}

void LotteryRowsViewModel::validate() {
    // Each row with an empty field overwrites the message, so the last such row decides what
    // shows.
    errorMessage_.reset();
    for (Row& row : rows_) {
        bool anyTouched = false;
        int empty = 0;
        for (Field& field : row) {
            field.error = false;
            anyTouched = anyTouched || field.touched;
            empty += field.text.trimmed().isEmpty() ? 1 : 0;
        }
        if (empty == fieldsPerRow) {
            errorMessage_ = S::current()->lotteryErrorEmpty();
            // The message is set even while the row's fields stay unmarked.
            for (Field& field : row)
                field.error = anyTouched;
        } else if (empty > 0) {
            errorMessage_ = S::current()->lotteryErrorMissing();
            for (Field& field : row)
                field.error = field.text.trimmed().isEmpty();
        }
    }
}

void LotteryRowsViewModel::report() const {
    if (!source_.controller)
        return;
    QList<QList<std::optional<int>>> values;
    for (int row = 0; row < rows_.size(); ++row) {
        QList<std::optional<int>> entries;
        for (int field = 0; field < fieldsPerRow; ++field)
            entries.append(value(row, field));
        values.append(entries);
    }
    source_.controller->report(values);
}

void LotteryRowsViewModel::refresh() {
    // Moves on with every refresh, even one that changes nothing.
    ++revision_;
    Q_EMIT changed();
}
