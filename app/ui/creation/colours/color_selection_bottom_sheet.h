#pragma once

#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class AdLoadService;
class AnalyticsService;
class ColorSelectionBottomSheetCubit;
class ErrorLogService;

// The colour sheet for QML: the preview's payload and colours, the two palettes with their selected
// positions, and the save button, which offers an interstitial first and then saves through the
// cubit. `show` hands the sheet to the window's `ColorSelectionBottomSheetHost` and returns at once.
class ColorSelectionBottomSheet : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(int foregroundIndex READ foregroundIndex NOTIFY stateChanged)
    Q_PROPERTY(int backgroundIndex READ backgroundIndex NOTIFY stateChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY stateChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY stateChanged)
    Q_PROPERTY(QVariantList foregroundColors READ foregroundColors CONSTANT)
    Q_PROPERTY(QVariantList backgroundColors READ backgroundColors CONSTANT)

public:
    using ColorsCallback = std::function<void(quint32 foreground, quint32 background)>;

    static void show(std::shared_ptr<ColorSelectionBottomSheetCubit> cubit, std::function<void()> onSaved,
                     CodeObjectDataSource dataSource, ColorsCallback colorsCallback = nullptr);
    // Shows the sheet on a new cubit from the container, which loads the code of the id and source
    // meanwhile.
    static void open(Uuid id, CodeObjectDataSource dataSource, std::function<void()> onSaved,
                     ColorsCallback colorsCallback = nullptr);

    // "Both", "Code", "Background" or "None".
    static QString changesEventText(bool foregroundChanged, bool backgroundChanged);
    // "Settings", "QR creation form" or "QR Created".
    static QString screenEventText(CodeObjectDataSource dataSource);

    bool hasMessage() const;
    QString message() const;
    int foregroundIndex() const;
    int backgroundIndex() const;
    QColor foregroundColor() const;
    QColor backgroundColor() const;
    QVariantList foregroundColors() const;
    QVariantList backgroundColors() const;

    Q_INVOKABLE void setForegroundColor(int index);
    Q_INVOKABLE void setBackgroundColor(int index);
    // The save button.
    Q_INVOKABLE void save();
    // The sheet closed, however it was closed.
    Q_INVOKABLE void closed();
    // The sheet is gone: so is this.
    Q_INVOKABLE void dismiss() { deleteLater(); }

Q_SIGNALS:
    void stateChanged();
    // The colours were saved: the sheet closes.
    void closeRequested();

private:
    struct Params {
        std::shared_ptr<ColorSelectionBottomSheetCubit> cubit;
        std::function<void()> onSaved;
        CodeObjectDataSource dataSource;
        ColorsCallback colorsCallback;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<AdLoadService> ads;
        std::shared_ptr<ErrorLogService> errorLog;
    };

    explicit ColorSelectionBottomSheet(std::shared_ptr<const Params> params);
    static QCoro::Task<> load(std::shared_ptr<ColorSelectionBottomSheetCubit> cubit, Uuid id,
                              CodeObjectDataSource dataSource);
    static QCoro::Task<> offerAdThenSave(std::shared_ptr<const Params> params, QPointer<ColorSelectionBottomSheet> sheet);
    static QCoro::Task<> saveColors(std::shared_ptr<const Params> params, QPointer<ColorSelectionBottomSheet> sheet);

    std::shared_ptr<const Params> params_;
};
