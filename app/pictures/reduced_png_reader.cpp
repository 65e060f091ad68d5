#include "pictures/reduced_png_reader.h"

#include "pictures/box_reducer.h"

#include <QIODevice>

#include <png.h>

#include <csetjmp>
#include <optional>
#include <vector>

// libpng reports a fault by a long jump back to the call that set it up. Between that call and the
// fault run only libpng's own frames and the callbacks below, which hold no C++ object that needs
// destroying; everything that lives across a read is a member here.
struct ReducedPngReader::Png {
    explicit Png(QIODevice& source) : device(source) {
        read = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Png::fail, &Png::warn);
        if (read)
            info = png_create_info_struct(read);
    }
    ~Png() { png_destroy_read_struct(&read, info ? &info : nullptr, nullptr); }

    static void fail(png_structp read, png_const_charp message) {
        static_cast<Png*>(png_get_error_ptr(read))->error = QString::fromUtf8(message);
        png_longjmp(read, 1);
    }
    static void warn(png_structp, png_const_charp) {}
    static void take(png_structp read, png_bytep data, size_t length) {
        auto* png = static_cast<Png*>(png_get_io_ptr(read));
        if (png->device.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
            png_error(read, "the file ends early");
    }

    QIODevice& device;
    png_structp read = nullptr;
    png_infop info = nullptr;
    QString error;
    bool headerRead = false;
    bool headerFailed = false;
    bool interlaced = false;
    QSize size;
    std::vector<uchar> row;
    std::optional<BoxReducer> reducer;
};

ReducedPngReader::ReducedPngReader(QIODevice& device) : png_(std::make_unique<Png>(device)) {}

ReducedPngReader::~ReducedPngReader() = default;

QString ReducedPngReader::errorString() const {
    return png_->error;
}

bool ReducedPngReader::readHeader() {
    Png& png = *png_;
    if (png.headerRead || png.headerFailed)
        return png.headerRead;
    if (!png.read || !png.info) {
        png.error = QStringLiteral("out of memory");
        png.headerFailed = true;
        return false;
    }
    if (setjmp(png_jmpbuf(png.read))) {
        png.headerFailed = true;
        return false;
    }
    png_set_read_fn(png.read, &png, &Png::take);
    // Text, colour profiles and the like are never shown: not even their decompression is paid for.
    static const png_byte unshown[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf";
    png_set_keep_unknown_chunks(png.read, PNG_HANDLE_CHUNK_NEVER, unshown, int(sizeof unshown / 5));
    png_read_info(png.read, png.info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colour = 0;
    int interlace = 0;
    png_get_IHDR(png.read, png.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (width > png_uint_32(INT_MAX) || height > png_uint_32(INT_MAX))
        png_error(png.read, "too large");
    // Every kind becomes 8-bit RGBA.
    png_set_expand(png.read);
    png_set_strip_16(png.read);
    png_set_gray_to_rgb(png.read);
    png_set_add_alpha(png.read, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png.read, png.info);
    png.size = QSize(int(width), int(height));
    png.interlaced = interlace != PNG_INTERLACE_NONE;
    png.headerRead = true;
    return true;
}

QSize ReducedPngReader::size() {
    return readHeader() ? png_->size : QSize();
}

qint64 ReducedPngReader::workingBytes(QSize target) {
    if (!readHeader())
        return 0;
    // libpng keeps the row being read and the one before it, at most 8 bytes a pixel each; the row
    // handed over is 4 bytes a pixel.
    return qint64(png_->size.width()) * (2 * 8 + 4) + BoxReducer::workingBytes(png_->size, target, !png_->interlaced);
}

void ReducedPngReader::readRows(Png& png) {
    // Without libpng's own interlace handling each pass comes as a small picture of its own, whose
    // pixels are placed where they belong in the whole.
    const int passes = png.interlaced ? 7 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int columns = png.interlaced ? int(PNG_PASS_COLS(png_uint_32(png.size.width()), pass)) : png.size.width();
        const int rows = png.interlaced ? int(PNG_PASS_ROWS(png_uint_32(png.size.height()), pass)) : png.size.height();
        if (columns == 0 || rows == 0)
            continue;
        const int firstX = png.interlaced ? int(PNG_PASS_START_COL(pass)) : 0;
        const int stepX = png.interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
        for (int passRow = 0; passRow < rows; ++passRow) {
            png_read_row(png.read, png.row.data(), nullptr);
            const int y = png.interlaced ? int(PNG_ROW_FROM_PASS_ROW(png_uint_32(passRow), pass)) : passRow;
            png.reducer->add(y, firstX, stepX, png.row.data(), columns);
        }
    }
}

QImage ReducedPngReader::read(QSize target) {
    if (!readHeader())
        return {};
    Png& png = *png_;
    png.row.resize(std::size_t(png.size.width()) * 4);
    png.reducer.emplace(png.size, target, !png.interlaced);
    if (setjmp(png_jmpbuf(png.read)))
        return {};
    readRows(png);
    png.row = {};
    QImage image = png.reducer->result();
    png.reducer.reset();
    if (image.isNull())
        png.error = QStringLiteral("out of memory");
    return image;
}
