#pragma once

#include "ui/result/code_result_params.h"
#include "ui/result/product_allergen_state.h"
#include "ui/result/product_header_state.h"
#include "ui/result/result_box_rows.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class AnalyticsService;
class FunctionService;
class ResultScreenCubit;
class ResultSurveyViewModel;
class ValueMap;
class ViewBarcode;
class ViewProductBarcodeScreenCubit;

// The product contents of "/code-result" for QML: a retail barcode that was not created here,
// with its product sections or the empty-product card. It owns the product state holder (closed
// with it) and the favourite state holder; each part of the view follows its own selection of the
// state. Set `params` once, from the route's extra value.
class ViewBarcodeProductScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(bool hasView READ hasView NOTIFY headerChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY paramsChanged)
    Q_PROPERTY(bool inMemory READ inMemory NOTIFY paramsChanged)
    // {identifier, isProduct, isEcommerce, icon, name, topText, bottomText, scoreImageAsset, rating}.
    Q_PROPERTY(QVariantMap header READ header NOTIFY headerChanged)
    // The carousel's pictures: the stored product picture, then the product's picture links.
    Q_PROPERTY(QStringList headerPictures READ headerPictures NOTIFY headerChanged)
    // The stored code image, for a stored product picture that cannot be loaded.
    Q_PROPERTY(QString fallbackPicture READ fallbackPicture NOTIFY paramsChanged)
    Q_PROPERTY(QVariantList allergenColumns READ allergenColumns NOTIFY allergensChanged)
    Q_PROPERTY(QObject* survey READ survey NOTIFY paramsChanged)
    // See ProductSectionContents; the uncategorised section adds "rows".
    Q_PROPERTY(QVariantMap section READ section NOTIFY sectionChanged)
    Q_PROPERTY(QVariantMap barcodeNumberRow READ barcodeNumberRow NOTIFY sectionChanged)
    Q_PROPERTY(bool footerVisible READ footerVisible NOTIFY sectionChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY favoriteChanged)

public:
    explicit ViewBarcodeProductScreenModel(QObject* parent = nullptr);
    ~ViewBarcodeProductScreenModel() override;

    QVariant params() const { return paramsValue_; }
    void setParams(const QVariant& params);

    bool hasView() const { return header_.has_value(); }
    QString identifier() const;
    bool inMemory() const;
    QVariantMap header() const { return header_ ? header_->toVariant() : QVariantMap(); }
    QStringList headerPictures() const;
    QString fallbackPicture() const;
    QVariantList allergenColumns() const { return allergens_ ? allergens_->columns() : QVariantList(); }
    QObject* survey() const;
    QVariantMap section() const { return section_; }
    QVariantMap barcodeNumberRow() const;
    bool footerVisible() const;
    bool isFavorite() const;

    ViewProductBarcodeScreenCubit* cubit() const { return cubit_.get(); }

    // A description of this many lines at most on a screen of the width.
    Q_INVOKABLE static int descriptionMaxLines(qreal screenWidth);

    // Once, when the contents are first shown: the rating prompt.
    Q_INVOKABLE void firstShown();
    Q_INVOKABLE void close();
    // The product link, or else the options sheet over the context item.
    Q_INVOKABLE void share(QQuickItem* context);
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void tapImage(QQuickItem* context);
    Q_INVOKABLE void copyBarcodeNumber();
    // A copy of a row of the uncategorised section.
    Q_INVOKABLE void copyProductRow(int entry);
    // The footer button.
    Q_INVOKABLE void canLaunchAmazon();
    // A marketplace tap of a section, with the origin's name ("score", "mainPrice", ...).
    Q_INVOKABLE void goToAmazon(const QString& origin);
    // The empty-product card's buttons.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void scanAgain();

Q_SIGNALS:
    void paramsChanged();
    void headerChanged();
    void allergensChanged();
    void sectionChanged();
    void favoriteChanged();
    void navigationRequested(const QString& location, const QVariant& extra);
    void popRequested();
    // The footer's offline dialog: one Ok button.
    void offlineAlertRequested();
    // The sections' offline dialog: not closed by a tap outside.
    void noConnectionDialogRequested();
    // The marketplace link went to no app: told as an unopened link is, not closed by a tap outside.
    void linkUnavailableDialogRequested();

private:
    void onStateChanged();
    void logEvent(const QString& name, const ValueMap& parameters) const;
    QCoro::Task<> checkRating();
    QCoro::Task<> launchAmazonWhenOnline();
    QCoro::Task<> openMarketplace(QString origin);
    QCoro::Task<> shareProductLink(QPointer<QQuickItem> context);
    QCoro::Task<> refresh();
    std::shared_ptr<const ViewBarcode> view() const;
    QVariantMap sectionOf(const ViewBarcode& view) const;

    QVariant paramsValue_;
    CodeResultParams params_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<FunctionService> functions_;
    std::shared_ptr<ViewProductBarcodeScreenCubit> cubit_;
    std::shared_ptr<ResultScreenCubit> favorite_;
    ResultSurveyViewModel* survey_ = nullptr;
    std::optional<ProductHeaderState> header_;
    std::optional<ProductAllergenState> allergens_;
    std::shared_ptr<const ViewBarcode> sectionView_;
    QVariantMap section_;
    // How the last lookup of the shown record ended.
    ProductLookupOutcome lookup_ = ProductLookupOutcome::none;
    ResultBoxEntries productRows_;
    std::optional<ResultBox> barcodeNumber_;
    bool ratingChecked_ = false;
};
