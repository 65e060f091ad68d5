/*
 * Holds one code being recoloured and the two palette positions chosen for it. loadQr picks the
 * record store by data source, or builds a demonstration code, reads the code's colours back as
 * palette positions and emits the first state. Each setter then puts one colour into a new copy of
 * the code and emits again, and save writes that copy where the data source says it belongs. Until
 * loadQr has found a code, the setters do nothing and save answers false.
 */
#include "application/creation/colours/color_selection_bottom_sheet_cubit.h"

#include "application/creation/colours/code_colour_palettes.h"
#include "application/creation/colours/qr_colour_preferences.h"
#include "core/config/service_configuration.h"
#include "domain/codes/code_object.h"
#include "domain/codes/text_code.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"

using CodeColourPalettes::backgroundColors;
using CodeColourPalettes::foregroundColors;

namespace {

// Both palettes hold ten entries, so the foreground size bounds background positions as well.
bool inPalette(int index) {
    return index >= 0 && index < static_cast<int>(foregroundColors.size());
}

}  // namespace

ColorSelectionBottomSheetCubit::ColorSelectionBottomSheetCubit(std::shared_ptr<CreateRecordRepository> createRecords,
                                                               std::shared_ptr<ScanRecordRepository> scanRecords,
                                                               std::shared_ptr<LocalStorageService> storage)
    : Cubit(ColorSelectionBottomSheetState{}),
      createRecords_(std::move(createRecords)),
      scanRecords_(std::move(scanRecords)),
      storage_(std::move(storage)) {}

QCoro::Task<> ColorSelectionBottomSheetCubit::loadQr(Uuid id, CodeObjectDataSource source) {
    dataSource_ = source;
    std::shared_ptr<const CodeObject> code;
    try {
        // Only created and scanned sources have stored records; every other source gets the
        // demonstration code. Exceptions other than not-found reach the caller.
        if (source == CodeObjectDataSource::created)
            code = co_await createRecords_->read(id);
        else if (source == CodeObjectDataSource::scanned)
            code = co_await scanRecords_->read(id);
        else
            code = demoQrCode();
    } catch (const CreateRecordRepository::CodeObjectNotFoundException&) {
        co_return;
    } catch (const ScanRecordRepository::CodeObjectNotFoundException&) {
        co_return;
    }
    // A read may answer with no code instead of throwing; like a missing record, it ends without a
    // state.
    if (!code)
        co_return;
    code_ = code;
    message_ = code->message();
    // A stored colour that is not in the palette reads as position 0, the palette's first entry.
    foregroundIndex_ = CodeColourPalettes::indexOf(foregroundColors, code->codeObjectStyle().foregroundColor());
    backgroundIndex_ = CodeColourPalettes::indexOf(backgroundColors, code->codeObjectStyle().backgroundColor());
    emitState();
}

void ColorSelectionBottomSheetCubit::setForegroundColor(int index) {
    // Until the code is loaded there is nothing to recolour: a tap then changes nothing.
    if (!code_ || index == foregroundIndex_ || !inPalette(index))
        return;
    foregroundIndex_ = index;
    // code_ points to a const code, so the recoloured code is a new object assigned in its place.
    const auto style = code_->codeObjectStyle().copyWith(foregroundColors[static_cast<size_t>(index)]);
    code_ = code_->copyCommonWith({.codeObjectStyle = style});
    foregroundChanged_ = true;
    emitState();
}

void ColorSelectionBottomSheetCubit::setBackgroundColor(int index) {
    // Until the code is loaded there is nothing to recolour: a tap then changes nothing.
    if (!code_ || index == backgroundIndex_ || !inPalette(index))
        return;
    backgroundIndex_ = index;
    // The absent first argument leaves the foreground as it is; only the background is replaced.
    const auto style = code_->codeObjectStyle().copyWith(std::nullopt, backgroundColors[static_cast<size_t>(index)]);
    code_ = code_->copyCommonWith({.codeObjectStyle = style});
    backgroundChanged_ = true;
    emitState();
}

QCoro::Task<bool> ColorSelectionBottomSheetCubit::save() {
    if (!code_)
        co_return false;
    switch (dataSource_) {
    case CodeObjectDataSource::created:
        co_await createRecords_->save(code_);
        break;
    case CodeObjectDataSource::scanned:
        co_await scanRecords_->save(code_);
        break;
    // Nothing is stored for the creation form, yet the answer is still true.
    case CodeObjectDataSource::creationForm:
        break;
    case CodeObjectDataSource::memory:
    // Memory and settings keep the colours as the defaults for new codes, in QrColourPreferences'
    // hexadecimal texts.
    case CodeObjectDataSource::settings: {
        const CodeObjectStyle style = code_->codeObjectStyle();
        co_await QrColourPreferences::write(*storage_, style.foregroundColor(), style.backgroundColor());
        break;
    }
    }
    co_return true;
}

// In range without a check: the index is only ever set by indexOf (0 to 9) or after inPalette
// passed.
quint32 ColorSelectionBottomSheetCubit::foregroundColor() const {
    return foregroundColors[static_cast<size_t>(foregroundIndex_)];
}

quint32 ColorSelectionBottomSheetCubit::backgroundColor() const {
    return backgroundColors[static_cast<size_t>(backgroundIndex_)];
}

QString ColorSelectionBottomSheetCubit::demoLink() {
    // An empty configured value falls back to the fixed address.
    const QString website = ServiceConfiguration::instance().value(QStringLiteral("website_url"));
    return website.isEmpty() ? QStringLiteral("https://tivora.app") : website;
}

std::shared_ptr<const CodeObject> ColorSelectionBottomSheetCubit::demoQrCode() const {
    // A fresh id on each call, in the stored default colours, so the sheet previews what new codes
    // would get.
    const CodeObjectCommon common{.id = Uuid::generate(),
                                  .encodingType = EncodingType::qr,
                                  .codeObjectStyle = QrColourPreferences::defaultStyle(*storage_)};
    return std::make_shared<TextCode>(common, demoLink());
}

void ColorSelectionBottomSheetCubit::emitState() {
    // The state's equality ignores the two changed flags, so a state differing only in them
    // compares equal to the last one.
    emit(ColorSelectionBottomSheetState{message_, foregroundIndex_, backgroundIndex_, backgroundChanged_,
                                        foregroundChanged_});
}
