#include "pictures/jpeg_completeness.h"

#include <QByteArray>
#include <QIODevice>

// jpeglib.h takes FILE and size_t as given.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

// libjpeg reports a fault by a long jump back to the call that set it up. Between that call and
// the fault run only libjpeg's own frames and the callbacks below, which hold no C++ object that
// needs destroying; everything that lives across the read is a member here.
struct Scans {
    Scans(QIODevice& source, qint64 budget)
        : device(source), chunk(chunkBytes, Qt::Uninitialized), memoryBudget(budget) {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = &Scans::fail;
        errors.emit_message = &Scans::note;
        errors.output_message = [](j_common_ptr) {};
        info.client_data = this;
        input.init_source = [](j_decompress_ptr) {};
        input.fill_input_buffer = &Scans::fill;
        input.skip_input_data = &Scans::skip;
        input.resync_to_restart = jpeg_resync_to_restart;
        input.term_source = [](j_decompress_ptr) {};
        progress.progress_monitor = &Scans::count;
    }

    static Scans& of(j_common_ptr info) { return *static_cast<Scans*>(info->client_data); }

    static void fail(j_common_ptr info) {
        Scans& scans = of(info);
        // What libjpeg says when the picture's coefficients would take more than it may.
        if (info->err->msg_code == JERR_NO_BACKING_STORE || info->err->msg_code == JERR_OUT_OF_MEMORY) {
            scans.error = QStringLiteral("decoding %1 × %2 would take more than the %3 MB a picture may take")
                              .arg(scans.info.image_width)
                              .arg(scans.info.image_height)
                              .arg(scans.memoryBudget / (1024 * 1024));
        } else {
            char message[JMSG_LENGTH_MAX];
            (*info->err->format_message)(info, message);
            scans.error = QStringLiteral("not a picture: ") + QString::fromUtf8(message);
        }
        std::longjmp(scans.back, 1);
    }

    // Each scan takes a pass over the blocks of the components it carries: a scan is counted as
    // it begins, before its data is read, and many of them cost far more than the file's size tells.
    static void count(j_common_ptr info) {
        Scans& scans = of(info);
        const jpeg_decompress_struct& decompress = scans.info;
        if (decompress.input_scan_number == scans.countedScans)
            return;
        scans.countedScans = decompress.input_scan_number;
        if (scans.countedScans > JpegCompleteness::maxScans) {
            scans.error = QStringLiteral("more than %1 scans, beyond what encoders write").arg(JpegCompleteness::maxScans);
            std::longjmp(scans.back, 1);
        }
        for (int i = 0; i < decompress.comps_in_scan; ++i)
            scans.scannedBlocks += blocksOf(*decompress.cur_comp_info[i]);
        if (scans.scannedBlocks > JpegCompleteness::maxPasses * scans.frameBlocks) {
            scans.error =
                QStringLiteral("its scans take more than %1 passes over the picture, beyond what encoders write")
                    .arg(JpegCompleteness::maxPasses);
            std::longjmp(scans.back, 1);
        }
    }

    static qint64 blocksOf(const jpeg_component_info& component) {
        return qint64(component.width_in_blocks) * component.height_in_blocks;
    }

    // A warning that the scan wanted more data than it holds, which libjpeg would make up: no
    // need to read further.
    static void note(j_common_ptr info, int level) {
        if (level == -1 && info->err->msg_code == JWRN_HIT_MARKER) {
            of(info).error = endsEarly();
            std::longjmp(of(info).back, 1);
        }
    }

    // At the end of the file, the closing marker it may lack.
    static boolean fill(j_decompress_ptr info) {
        Scans& scans = of(reinterpret_cast<j_common_ptr>(info));
        const qint64 read = scans.device.read(scans.chunk.data(), chunkBytes);
        if (read <= 0) {
            static const JOCTET closing[] = {0xFF, JPEG_EOI};
            scans.input.next_input_byte = closing;
            scans.input.bytes_in_buffer = sizeof closing;
            scans.fileEnded = true;
            return TRUE;
        }
        scans.input.next_input_byte = reinterpret_cast<const JOCTET*>(scans.chunk.constData());
        scans.input.bytes_in_buffer = size_t(read);
        return TRUE;
    }

    static void skip(j_decompress_ptr info, long count) {
        Scans& scans = of(reinterpret_cast<j_common_ptr>(info));
        while (count > 0 && !scans.fileEnded) {
            if (scans.input.bytes_in_buffer == 0)
                fill(info);
            const size_t step = std::min(size_t(count), scans.input.bytes_in_buffer);
            scans.input.next_input_byte += step;
            scans.input.bytes_in_buffer -= step;
            count -= long(step);
        }
    }

    static QString endsEarly() { return QStringLiteral("the picture ends early"); }

    // Every coefficient of every component has come in full precision.
    bool progressionComplete() const {
        for (int component = 0; component < info.num_components; ++component)
            for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
                if (info.coef_bits[component][coefficient] != 0)
                    return false;
        return true;
    }

    QString read() {
        if (setjmp(back))
            return error;
        jpeg_create_decompress(&info);
        info.src = &input;
        info.progress = &progress;
        // Whatever the frame header claims, libjpeg refuses to keep more than this.
        info.mem->max_memory_to_use = memoryBudget;
        jpeg_read_header(&info, TRUE);
        for (int component = 0; component < info.num_components; ++component)
            frameBlocks += blocksOf(info.comp_info[component]);
        // Its decoder makes up the rest of a scan cut short without a word, so that a cut picture
        // could not be told; cameras and browsers neither write nor show it.
        if (info.arith_code)
            return QStringLiteral("not a picture: an arithmetic-coded JPEG, which is not read");
        // Only whether the data is there counts: the least work per pixel.
        info.scale_num = 1;
        info.scale_denom = 8;
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
        info.do_block_smoothing = FALSE;
        // Reads every scan of a picture in several.
        jpeg_start_decompress(&info);
        const JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                         info.output_width * JDIMENSION(info.output_components), 1);
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, row, 1);
        if (info.progressive_mode && !progressionComplete())
            return endsEarly();
        // Scans of one component each: the file's end may have come before a component's scan.
        if (!info.progressive_mode && jpeg_has_multiple_scans(&info) && fileEnded)
            return endsEarly();
        return {};
    }

    QIODevice& device;
    QByteArray chunk;
    const qint64 memoryBudget;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr input{};
    jpeg_progress_mgr progress{};
    std::jmp_buf back{};
    bool fileEnded = false;
    // The blocks of the whole picture, and those the scans begun so far cover.
    qint64 frameBlocks = 0;
    qint64 scannedBlocks = 0;
    int countedScans = 0;
    QString error;
};

}  // namespace

QString JpegCompleteness::check(QIODevice& device, qint64 memoryBudget) {
    const qint64 start = device.pos();
    QString missing;
    {
        Scans scans(device, memoryBudget);
        missing = scans.read();
        jpeg_destroy_decompress(&scans.info);
    }
    device.seek(start);
    return missing;
}
