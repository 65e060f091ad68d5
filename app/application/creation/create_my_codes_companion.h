#pragma once

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class AnalyticsService;
class CodeObject;
class CreateRecordRepository;
class SendQrUrlService;

// The use case of one visit of the creation screen: the colours chosen in the colour sheet, the
// guard against overlapping submissions, and saving the new record.
class CreateMyCodesCompanion {
public:
    CreateMyCodesCompanion(std::shared_ptr<CreateRecordRepository> records, std::shared_ptr<SendQrUrlService> sendQrUrl,
                           std::shared_ptr<AnalyticsService> analytics);

    // An absent colour clears the earlier choice.
    void setCustomQrColors(std::optional<quint32> foreground, std::optional<quint32> background);
    std::optional<quint32> foregroundColor() const { return foreground_; }
    std::optional<quint32> backgroundColor() const { return background_; }
    // A two-dimensional record takes the chosen colours, each only where one was chosen; retail
    // barcodes keep their style.
    std::shared_ptr<const CodeObject> withChosenColors(std::shared_ptr<const CodeObject> code) const;

    bool maySubmit() const { return maySubmit_; }
    void setMaySubmit(bool maySubmit) { maySubmit_ = maySubmit; }

    // Stores the record with its image, logs the creation and starts sending a web link to the
    // backend; a failure of the store reaches the caller before anything is logged.
    QCoro::Task<> saveCode(std::shared_ptr<const CodeObject> code);

private:
    std::shared_ptr<CreateRecordRepository> records_;
    std::shared_ptr<SendQrUrlService> sendQrUrl_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::optional<quint32> foreground_;
    std::optional<quint32> background_;
    bool maySubmit_ = true;
};
