#include "support/scripted_jpeg.h"

// jpeglib.h takes FILE and size_t as given.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

namespace test {

namespace {

// libjpeg reports a fault by a long jump back: everything that lives across it is made first.
struct Compression {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf back{};
    std::vector<jpeg_scan_info> script;
    std::vector<JSAMPLE> row;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;

    static void fail(j_common_ptr info) { std::longjmp(static_cast<Compression*>(info->client_data)->back, 1); }

    bool write(QSize size, const JpegLayout& layout) {
        if (setjmp(back))
            return false;
        info.err = jpeg_std_error(&errors);
        errors.error_exit = &Compression::fail;
        info.client_data = this;
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &out, &outSize);
        info.image_width = JDIMENSION(size.width());
        info.image_height = JDIMENSION(size.height());
        info.input_components = layout.components;
        info.in_color_space = layout.components == 1   ? JCS_GRAYSCALE
                              : layout.components != 3 ? JCS_UNKNOWN
                              : layout.colour.isValid() ? JCS_RGB
                                                        : JCS_YCbCr;
        jpeg_set_defaults(&info);
        if (layout.fullColour) {
            for (int c = 0; c < info.num_components; ++c)
                info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
        }
        info.arith_code = layout.arithmetic ? TRUE : FALSE;
        if (layout.progressive)
            jpeg_simple_progression(&info);
        if (!script.empty()) {
            info.scan_info = script.data();
            info.num_scans = int(script.size());
        }
        jpeg_start_compress(&info, TRUE);
        JSAMPROW rows[] = {row.data()};
        while (info.next_scanline < info.image_height)
            jpeg_write_scanlines(&info, rows, 1);
        jpeg_finish_compress(&info);
        return true;
    }
};

}  // namespace

QByteArray scriptedJpeg(QSize size, const JpegLayout& layout) {
    Compression compression;
    for (const JpegScan& scan : layout.scans) {
        jpeg_scan_info step{};
        step.comps_in_scan = int(scan.components.size());
        for (int i = 0; i < step.comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i)
            step.component_index[i] = scan.components[i];
        step.Ss = scan.firstCoefficient;
        step.Se = scan.lastCoefficient;
        step.Ah = scan.highBit;
        step.Al = scan.lowBit;
        compression.script.push_back(step);
    }
    // Mid grey, or dark and light, and neutral colour.
    compression.row.assign(size_t(size.width()) * size_t(layout.components), JSAMPLE(128));
    for (size_t at = 0; layout.striped && at < compression.row.size(); at += size_t(layout.components))
        compression.row[at] = (at / size_t(layout.components)) % 2 ? 40 : 220;
    for (size_t at = 0; layout.colour.isValid() && layout.components == 3 && at < compression.row.size(); at += 3) {
        compression.row[at] = JSAMPLE(layout.colour.red());
        compression.row[at + 1] = JSAMPLE(layout.colour.green());
        compression.row[at + 2] = JSAMPLE(layout.colour.blue());
    }
    const bool written = compression.write(size, layout);
    jpeg_destroy_compress(&compression.info);
    QByteArray bytes;
    if (written)
        bytes = QByteArray(reinterpret_cast<const char*>(compression.out), qsizetype(compression.outSize));
    std::free(compression.out);
    return bytes;
}

QList<JpegScan> scanPerComponent(int components) {
    QList<JpegScan> scans;
    for (int c = 0; c < components; ++c)
        scans.append(JpegScan{.components = {c}});
    return scans;
}

QList<JpegScan> scanPerCoefficientBits(int components) {
    QList<JpegScan> scans;
    for (int c = 0; c < components; ++c) {
        scans.append(JpegScan{{c}, 0, 0, 0, 0});
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            scans.append(JpegScan{{c}, coefficient, coefficient, 0, 2});
            scans.append(JpegScan{{c}, coefficient, coefficient, 2, 1});
            scans.append(JpegScan{{c}, coefficient, coefficient, 1, 0});
        }
    }
    return scans;
}

}  // namespace test
