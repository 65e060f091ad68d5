#pragma once

#include "ui/result/code_result_params.h"
#include "ui/result/result_box_rows.h"
#include "ui/result/result_contents.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class AnalyticsService;
class CodeActionRunner;
class ResultScreenCubit;
class ViewBarcode;
class ViewBidimensionalCode;
class ValueMap;

// The result screen of "/code-result" for QML: picks the contents for the view record, shows its
// header, rows and footer, and runs its buttons (close, share, favourite, copy, links, main
// action, image, colour). Set `params` once, from the route's extra value.
class CodeResultScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    // "qrCode", "createdBarcode", "productBarcode", or empty for a view record the screen cannot show.
    Q_PROPERTY(QString contents READ contents NOTIFY paramsChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY paramsChanged)
    Q_PROPERTY(bool inMemory READ inMemory NOTIFY paramsChanged)
    Q_PROPERTY(bool isCreated READ isCreated NOTIFY paramsChanged)
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY paramsChanged)
    // The encoding name and the title in parentheses; empty for created records.
    Q_PROPERTY(QString encodingLine READ encodingLine NOTIFY paramsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY paramsChanged)
    Q_PROPERTY(QVariantMap barcodeNumberRow READ barcodeNumberRow NOTIFY paramsChanged)
    Q_PROPERTY(bool footerVisible READ footerVisible NOTIFY paramsChanged)
    Q_PROPERTY(QString callToAction READ callToAction NOTIFY paramsChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY favoriteChanged)

public:
    explicit CodeResultScreenModel(QObject* parent = nullptr);
    ~CodeResultScreenModel() override;

    QVariant params() const { return paramsValue_; }
    void setParams(const QVariant& params);

    QString contents() const;
    QString identifier() const;
    bool inMemory() const;
    bool isCreated() const;
    QString title() const;
    QString icon() const;
    QString encodingLine() const;
    QVariantList rows() const { return ResultBoxRows::toVariant(entries_); }
    QVariantMap barcodeNumberRow() const;
    bool footerVisible() const;
    QString callToAction() const;
    bool isFavorite() const;

    // The footer rule of two-dimensional records: shown for memory records, and for scanned ones
    // that can be launched; never for created ones.
    static bool showsFooter(CodeObjectDataSource dataSource, bool isLaunchable);

    Q_INVOKABLE void close();
    // Opens the options sheet over the context item.
    Q_INVOKABLE void share(QQuickItem* context);
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void codeAction();
    Q_INVOKABLE void tapImage();
    Q_INVOKABLE void editColour();
    // A copy of the row at entry and half (0 or 1) of the card.
    Q_INVOKABLE void copyRow(int entry, int half);
    Q_INVOKABLE void copyBarcodeNumber();
    // A tap on one value of a row.
    Q_INVOKABLE void tapValue(int entry, int half, int value);

Q_SIGNALS:
    void paramsChanged();
    void favoriteChanged();
    // The screen turns these into router calls.
    void navigationRequested(const QString& location, const QVariant& extra);
    void popRequested();
    // The record's reaction to its main action asks for a dialog.
    void dialogRequested(const QString& text, const QString& buttonLabel, bool dismissible);

private:
    const ResultBox* box(int entry, int half) const;
    void copy(const ResultBox& box) const;
    void logEvent(const QString& name, const ValueMap& parameters) const;
    QCoro::Task<> checkRating();

    QVariant paramsValue_;
    CodeResultParams params_;
    std::optional<ResultContents> contents_;
    std::shared_ptr<const ViewBidimensionalCode> qrCode_;
    std::shared_ptr<const ViewBarcode> barcode_;
    ResultBoxEntries entries_;
    std::optional<ResultBox> barcodeNumber_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<ResultScreenCubit> cubit_;
    CodeActionRunner* runner_;
};
