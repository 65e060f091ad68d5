#pragma once

#include "core/values/value.h"
#include "ui/creation/code_creation_params.h"
#include "ui/creation/forms/code_object_form_view.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <memory>

class CodeObject;

// The creation screen of "/code-creation" for QML: the kind's form view, the "Create" action
// (check digit, validation, record, chosen colours, interstitial, save, result), the leave
// flow and the colour button. Set `params` once, from the route's extra value.
class CodeCreationScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(CodeObjectFormView* formView READ formView NOTIFY paramsChanged)
    // The kind's glyph for the icon provider, "glyphs/e850".
    Q_PROPERTY(QString icon READ icon NOTIFY paramsChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit CodeCreationScreenModel(QObject* parent = nullptr);
    ~CodeCreationScreenModel() override;

    QVariant params() const { return paramsValue_; }
    void setParams(const QVariant& params);
    CodeObjectFormView* formView() const { return formView_.get(); }
    QString icon() const;
    bool valid() const;

    // The app bar's "Create": the submission while the form is valid, else only every field's
    // error; false then.
    Q_INVOKABLE bool create();
    // The app bar's back: leaves an empty form at once, else asks first.
    Q_INVOKABLE void back();
    // The leave dialog's answer; a dismissed dialog answers false.
    Q_INVOKABLE void answerLeave(bool leave);
    // The colour button; the keyboard gets time to close when a field had the focus.
    Q_INVOKABLE void tapCustomColor(bool fieldHadFocus);

Q_SIGNALS:
    void paramsChanged();
    void validChanged();
    void popRequested();
    void leaveDialogRequested();

private:
    struct Collaborators;

    void submit();
    static QCoro::Task<> offerAdThenSave(std::shared_ptr<const Collaborators> c, std::shared_ptr<const CodeObject> code);
    static QCoro::Task<> saveThenOpenResult(std::shared_ptr<const Collaborators> c,
                                            std::shared_ptr<const CodeObject> code);
    static QCoro::Task<> openResult(std::shared_ptr<const Collaborators> c, std::shared_ptr<const CodeObject> code);
    static QCoro::Task<> closeResult(std::shared_ptr<const Collaborators> c, std::shared_ptr<bool> closed,
                                     bool isBarcode);
    static QCoro::Task<> openColourSheet(QPointer<CodeCreationScreenModel> self, bool fieldHadFocus);
    void logEvent(const QString& name, std::optional<ValueMap> parameters = std::nullopt) const;

    QVariant paramsValue_;
    CodeCreationParams params_;
    std::unique_ptr<CodeObjectFormView> formView_;
    std::shared_ptr<Collaborators> c_;
};
