/*
 * Builds a JPEG in memory with libjpeg. The compressor writes into a buffer that libjpeg
 * allocates. After the defaults are set, every component is given sampling factors of 1 and a
 * progression script is added. One row of the colour is then written for each scanline.
 */
#include "support/full_colour_jpeg.h"

#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace test {

QByteArray fullColourProgressiveJpeg(QSize size, QColor colour) {
    jpeg_compress_struct compress {};
    jpeg_error_mgr errors {};
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    jpeg_mem_dest(&compress, &output, &outputSize);
    compress.image_width = JDIMENSION(size.width());
    compress.image_height = JDIMENSION(size.height());
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compress);
    // jpeg_set_defaults subsamples chroma; setting factors of 1 afterwards keeps every component
    // at full resolution.
    for (int component = 0; component < compress.num_components; ++component) {
        compress.comp_info[component].h_samp_factor = 1;
        compress.comp_info[component].v_samp_factor = 1;
    }
    // The progression script depends on the colour space and component count set above, so it
    // comes after them and before compression starts.
    jpeg_simple_progression(&compress);
    jpeg_start_compress(&compress, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * 3);
    for (size_t x = 0; x < row.size(); x += 3) {
        row[x] = JSAMPLE(colour.red());
        row[x + 1] = JSAMPLE(colour.green());
        row[x + 2] = JSAMPLE(colour.blue());
    }
    // The same row is passed for every scanline.
    JSAMPROW rows[] = {row.data()};
    while (compress.next_scanline < compress.image_height)
        jpeg_write_scanlines(&compress, rows, 1);
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);
    // jpeg_mem_dest's buffer is allocated with malloc, so it is copied out and freed.
    QByteArray bytes(reinterpret_cast<const char*>(output), qsizetype(outputSize));
    std::free(output);
    return bytes;
}

}  // namespace test
