/*
 * Encodes JPEGs into memory with libjpeg under a caller's layout. scriptedJpeg() turns each
 * JpegScan into a libjpeg scan entry, prepares one sample row (flat grey, stripes or a colour) and
 * has Compression::write() encode line by line, refilling the row from a supplied picture when
 * there is one. A libjpeg error jumps back into write(), which returns false, and scriptedJpeg()
 * then returns no bytes. withScanRepeated() repeats one scan of an encoded file, and
 * scanPerComponent() and scanPerCoefficientBits() build scan lists for a layout.
 */
#include "support/scripted_jpeg.h"

// jpeglib.h takes FILE and size_t as given.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace test {

namespace {

// libjpeg reports a fault by a long jump back: everything that lives across it is made first.
struct Compression {
    // Zeroed, because scriptedJpeg() destroys the compressor and frees `out` however far write()
    // got.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf back{};
    std::vector<jpeg_scan_info> script;
    std::vector<JSAMPLE> row;
    QImage picture;
    // Allocated and grown by libjpeg's memory destination; scriptedJpeg() releases it with
    // std::free.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;

    // The picture's row that covers the JPEG's row `y`, stretched to its width.
    void stretch(int y, QSize size, int components) {
        // Nearest neighbour: for a 100-row picture and a 400-row JPEG, row 250 reads picture row
        // 250 * 100 / 400 = 62. Columns map the same way, so the picture is stretched or shrunk to
        // the JPEG's size.
        const uchar* line = picture.constScanLine(y * picture.height() / size.height());
        for (int x = 0; x < size.width(); ++x) {
            const uchar* pixel = line + x * picture.width() / size.width() * components;
            std::copy(pixel, pixel + components, row.begin() + x * components);
        }
    }

    // Replaces libjpeg's default error exit, which would end the process; the jump lands in
    // write()'s setjmp with the value 1.
    static void fail(j_common_ptr info) { std::longjmp(static_cast<Compression*>(info->client_data)->back, 1); }

    bool write(QSize size, const JpegLayout& layout) {
        // setjmp gives 0 on the first pass and 1 after fail() jumps back, so any libjpeg error
        // from here on makes write() return false.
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
        // Three samples with a colour given are RGB that libjpeg converts; three without one are
        // taken as YCbCr already, and any count other than one or three is passed through
        // unconverted.
        info.in_color_space = layout.components == 1   ? JCS_GRAYSCALE
                              : layout.components != 3 ? JCS_UNKNOWN
                              : layout.colour.isValid() ? JCS_RGB
                                                        : JCS_YCbCr;
        // Set after the colour space, from which jpeg_set_defaults derives the components and
        // their sampling; the overrides below must follow it.
        jpeg_set_defaults(&info);
        // Factor 1 everywhere turns off the default chroma subsampling.
        if (layout.fullColour) {
            for (int c = 0; c < info.num_components; ++c)
                info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
        }
        info.arith_code = layout.arithmetic ? TRUE : FALSE;
        if (layout.progressive)
            jpeg_simple_progression(&info);
        // A given script replaces the one simple progression set.
        if (!script.empty()) {
            info.scan_info = script.data();
            info.num_scans = int(script.size());
        }
        jpeg_start_compress(&info, TRUE);
        JSAMPROW rows[] = {row.data()};
        // One row buffer serves every line: without a picture each line repeats the prepared row;
        // with one, the row is refilled before each line is written.
        while (info.next_scanline < info.image_height) {
            if (!picture.isNull())
                stretch(int(info.next_scanline), size, layout.components);
            jpeg_write_scanlines(&info, rows, 1);
        }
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
    // With three components, sample 0 of pixel 0 becomes 220 and that of pixel 1 becomes 40,
    // alternating, while the other samples stay at 128: dark and light columns with neutral
    // chroma.
    for (size_t at = 0; layout.striped && at < compression.row.size(); at += size_t(layout.components))
        compression.row[at] = (at / size_t(layout.components)) % 2 ? 40 : 220;
    // A valid colour overwrites every pixel, stripes included.
    for (size_t at = 0; layout.colour.isValid() && layout.components == 3 && at < compression.row.size(); at += 3) {
        compression.row[at] = JSAMPLE(layout.colour.red());
        compression.row[at + 1] = JSAMPLE(layout.colour.green());
        compression.row[at + 2] = JSAMPLE(layout.colour.blue());
    }
    // Grey for one component and 8-bit RGB otherwise, the byte layout stretch() copies from.
    if (!layout.picture.isNull())
        compression.picture = layout.picture.convertToFormat(layout.components == 1 ? QImage::Format_Grayscale8
                                                                                      : QImage::Format_RGB888);
    const bool written = compression.write(size, layout);
    // Destroyed whether or not write() succeeded.
    jpeg_destroy_compress(&compression.info);
    QByteArray bytes;
    if (written)
        bytes = QByteArray(reinterpret_cast<const char*>(compression.out), qsizetype(compression.outSize));
    std::free(compression.out);
    return bytes;
}

QByteArray withScanRepeated(const QByteArray& jpeg, int scan, int times) {
    qsizetype start = -1;
    // Finds the (scan + 1)th start-of-scan marker: scan 0 is the first FF DA, scan 2 the third.
    for (int found = 0; found <= scan; ++found)
        start = jpeg.indexOf("\xFF\xDA", start + 1);
    if (start < 0)
        return {};
    // After its header, the scan's data runs to the next marker: neither a stuffed byte nor a restart.
    qsizetype end = start + 2 + (quint8(jpeg.at(start + 2)) << 8 | quint8(jpeg.at(start + 3))) - 1;
    while ((end = jpeg.indexOf('\xFF', end + 1)) >= 0) {
        const quint8 next = quint8(jpeg.at(end + 1));
        // FF 00 is a stuffed data byte and FF D0 to FF D7 are restart markers, both inside the
        // scan; any other marker ends it.
        if (next != 0x00 && (next < 0xD0 || next > 0xD7))
            break;
    }
    if (end < 0)
        return {};
    // The scan's header and data appear `times` times in place of once; times of 1 gives back the
    // file unchanged.
    return jpeg.left(start) + jpeg.mid(start, end - start).repeated(times) + jpeg.mid(end);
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
        // The DC coefficient at full precision, then for each of the 63 AC coefficients a first
        // pass at bit 2 and refinements of bits 1 and 0: 1 + 63 × 3 = 190 scans per component.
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
