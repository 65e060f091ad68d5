/*
 * Maps a captured export exception to user text by rethrowing it and matching its type. Both
 * record-not-found types and UnreadableRecordException give the unreadable-code message; any other
 * exception gives the generic export-failed message.
 */
#include "ui/export/export_failure_message.h"

#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/unreadable_record_exception.h"
#include "resources/l10n/s.h"

QString exportFailureMessage(const std::exception_ptr& failure) {
    const auto s = S::current();
    try {
        std::rethrow_exception(failure);
    } catch (const ScanRecordRepository::CodeObjectNotFoundException&) {
        return s->exportFailedCodeUnreadable();
    } catch (const CreateRecordRepository::CodeObjectNotFoundException&) {
        return s->exportFailedCodeUnreadable();
    } catch (const UnreadableRecordException&) {
        return s->exportFailedCodeUnreadable();
    } catch (...) {
        return s->exportFailed();
    }
}
