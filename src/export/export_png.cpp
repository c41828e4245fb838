// The screen as a palette PNG, pixel for pixel the framebuffer, or drawn again bigger, in its
// theme's colours.
#include <csetjmp>
#include <png.h>
#include <vector>
#include <zlib.h>

#include "export/export.h"
#include "export/safe_file.h"
#include "picture/scaled.h"
#include "texts/texts.h"

namespace pc {

namespace {

// libpng's own messages are not for the user: the program says in one line why it failed.
// The jump is the one png_longjmp makes, taken here: libpng is loaded at run time
// (src/libs/load_png.cpp), and a call through its loader is not known never to return.
[[noreturn]] void on_error(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
}

void on_warning(png_structp, png_const_charp) {}

// The bytes go through the safe file, which keeps the reason of a failed write.
void write_bytes(png_structp png, png_bytep data, size_t size) {
    if (!static_cast<SafeFile *>(png_get_io_ptr(png))->write(data, size)) on_error(png, "write");
}

// The bytes kept in memory, for a file that holds the picture inside it.
void append_bytes(png_structp png, png_bytep data, size_t size) {
    static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<char *>(data), size);
}

void flush(png_structp) {} // the safe file is flushed as it is put in place

// libpng reports its failures by a long jump back here; nothing in this frame needs a destructor.
// rows holds the picture's rows of colour indices, each width long; write takes the bytes
// from sink. packed has room for a row of them at four bits each, and is kept by the caller,
// out of the long jump's way.
bool encode(const std::vector<const uint8_t *> &rows, int width, Theme theme, png_rw_ptr write,
            void *sink, const Caption &caption, uint8_t *packed) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, sink, write, flush);
    png_set_IHDR(png, info, width, int(rows.size()), 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const Palette &palette = palette_of(theme);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {palette[i][0], palette[i][1], palette[i][2]};
    png_set_PLTE(png, info, colours, 16);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // The screen is long runs of one colour: run-length matching finds them four times faster
    // than the default search, for a file of a few kilobytes all the same.
    png_set_compression_strategy(png, Z_RLE);
    // Plain Latin-1 texts, as the program's are ASCII.
    png_text texts[2] = {};
    int count = 0;
    for (auto [key, text] :
         {std::pair{"Title", &caption.title}, std::pair{"Description", &caption.description}}) {
        if (text->empty()) continue;
        texts[count].compression = PNG_TEXT_COMPRESSION_NONE;
        texts[count].key = const_cast<char *>(key);
        texts[count].text = const_cast<char *>(text->c_str());
        ++count;
    }
    if (count > 0) png_set_text(png, info, texts, count);
    png_write_info(png, info);
    // Sixteen colours take four bits: two pixels a byte, the first in the high half, half the
    // bytes for zlib to go through.
    for (const uint8_t *row : rows) {
        for (int x = 0; x + 1 < width; x += 2)
            packed[x / 2] = static_cast<uint8_t>(row[x] << 4 | (row[x + 1] & 15));
        if (width % 2) packed[width / 2] = static_cast<uint8_t>(row[width - 1] << 4);
        png_write_row(png, packed);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool write_rows(const std::vector<const uint8_t *> &rows, int width, Theme theme, const char *path,
                std::string &error, const Caption &caption) {
    SafeFile file(path);
    std::vector<uint8_t> packed((static_cast<size_t>(width) + 1) / 2);
    // A failed write keeps its reason in the file; libpng may also fail on its own.
    if (file.ok() && !encode(rows, width, theme, write_bytes, &file, caption, packed.data()) &&
        file.ok()) {
        error = text(Text::save_image_failed);
        return false;
    }
    return file.commit(error);
}

} // namespace

const bool png_written = true;

bool write_png(const Framebuffer &fb, const char *path, std::string &error,
               const Caption &caption) {
    std::vector<const uint8_t *> rows;
    for (int y = 0; y < screen_height; ++y) rows.push_back(fb.pixels[y]);
    return write_rows(rows, screen_width, fb.theme, path, error, caption);
}

bool png_image(const Framebuffer &fb, std::string &bytes) {
    std::vector<const uint8_t *> rows;
    for (int y = 0; y < screen_height; ++y) rows.push_back(fb.pixels[y]);
    bytes.clear();
    std::vector<uint8_t> packed((static_cast<size_t>(screen_width) + 1) / 2);
    return encode(rows, screen_width, fb.theme, append_bytes, &bytes, {}, packed.data());
}

bool write_png_scaled(const std::vector<Primitive> &drawn, int scale, const char *path,
                      std::string &error, const Caption &caption, Theme theme) {
    ScaledImage image;
    draw_scaled(drawn, scale, screen_width * scale, screen_height * scale, image);
    return write_png_image(image, theme, path, error, caption);
}

bool write_png_image(const ScaledImage &image, Theme theme, const char *path, std::string &error,
                     const Caption &caption) {
    std::vector<const uint8_t *> rows;
    for (int y = 0; y < image.height; ++y)
        rows.push_back(image.pixels.data() + static_cast<size_t>(y) * image.width);
    return write_rows(rows, image.width, theme, path, error, caption);
}

} // namespace pc
