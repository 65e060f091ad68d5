#pragma once

#include "application/creation/colours/color_selection_bottom_sheet_state.h"
#include "application/state/cubit.h"
#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <QCoro/QCoroTask>

#include <memory>

class CodeObject;
class CreateRecordRepository;
class LocalStorageService;
class ScanRecordRepository;

// The colours of one opening of the colour sheet: the code being recoloured, the selected palette
// positions and what saving means for its data source (store the record again, or the default
// colours, or only accept them for the creation form).
class ColorSelectionBottomSheetCubit : public Cubit<ColorSelectionBottomSheetState> {
public:
    ColorSelectionBottomSheetCubit(std::shared_ptr<CreateRecordRepository> createRecords,
                                   std::shared_ptr<ScanRecordRepository> scanRecords,
                                   std::shared_ptr<LocalStorageService> storage);

    // The stored record of a created or scanned source; for any other source the demonstration
    // code in the stored default colours. A record that is not there loads nothing.
    QCoro::Task<> loadQr(Uuid id, CodeObjectDataSource source);
    void setForegroundColor(int index);
    void setBackgroundColor(int index);
    // False when no code is loaded. A failure of the store reaches the caller.
    QCoro::Task<bool> save();

    CodeObjectDataSource dataSource() const { return dataSource_; }
    quint32 foregroundColor() const;
    quint32 backgroundColor() const;
    // The demonstration code's link: the app's website, else the app's own address.
    static QString demoLink();

private:
    std::shared_ptr<const CodeObject> demoQrCode() const;
    void emitState();

    std::shared_ptr<CreateRecordRepository> createRecords_;
    std::shared_ptr<ScanRecordRepository> scanRecords_;
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<const CodeObject> code_;
    std::optional<QString> message_;
    int foregroundIndex_ = 0;
    int backgroundIndex_ = 0;
    bool backgroundChanged_ = false;
    bool foregroundChanged_ = false;
    CodeObjectDataSource dataSource_ = CodeObjectDataSource::created;
};
