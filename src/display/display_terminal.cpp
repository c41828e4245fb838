// The screen in the terminal itself, drawn with chafa.
// Supports:
//  - kitty graphics or sixels where the terminal has them, at the largest integer scale that
//    fits when the terminal tells its size in pixels;
//  - else Unicode block symbols, in the colours the terminal has: direct colour, 256, 16, or
//    its own two; ASCII symbols where the locale's character set is not UTF-8;
//  - in symbols, two layers: the lines alone (waveforms, axes, impulses, grid), a quarter of a
//    character cell lit when any pixel of a line under it is, so that a line at x lies in the
//    cell column of x; the dotted grid in grey on every other row of quarters, a worksheet's
//    guides on every other column; and over them the title, the labels and the digits as
//    text, white on black, each in the cell under its point and moved by whole cells off
//    another (text_cells.cpp);
//  - the light theme, black on white, in images and in symbols of any colours but the
//    terminal's own two, which keep the terminal's colours;
//  - the picture fitted to the terminal, kept 4:3 and centred, at most 2560x1920 pixels (or
//    320x240 cells) whatever size the terminal tells; drawn again when the terminal changes
//    size, once the changes have settled, or the program goes on after a stop (Ctrl+Z, or
//    SIGSTOP and SIGCONT); a screen the terminal shows already is not sent again;
//  - a text in its shorter form, where it has one, where the terminal is too narrow for it;
//  - clicks, through the terminal's mouse reports, while a wait takes them: a click on a cell
//    is one on the screen's pixel in its middle;
//  - standard output redirected (a file, a pipe): the picture drawn on the program's own
//    terminal, /dev/tty, and the console's lines left to standard output as they are;
//  - the alternate screen with the cursor hidden, and keys raw without echo, from the terminal
//    drawn on (/dev/tty when standard input is not it); the terminal of before comes back at
//    the end, on Ctrl+C and SIGTERM and at exit (terminal.cpp).
// Lacks:
//  - in symbols, a text's size and font: each is one cell high; and, on a row with no room left
//    for it (fewer than about 30 columns), a text at all;
//  - in symbols, detail finer than a quarter cell: at 80x24 a band is about two rows high;
//  - images through a multiplexer that does not pass them on (tmux): symbols are used there.
#include <algorithm>
#include <cctype>
#include <chafa.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "console/console.h"
#include "console/io.h"
#include "console/terminal.h"
#include "display/display.h"
#include "libs/load_chafa.h"
#include "picture/text_cells.h"
#include "texts/texts.h"

extern char **environ;

namespace pc {

namespace {

bool active = false; // the screen is shown in the terminal
bool raw_keys = false;
ChafaTermInfo *term_info = nullptr;
// The finished screen, kept to be drawn again: its pixels for an image; for symbols its lines
// alone, and what was drawn, for the texts.
Framebuffer picture;
Framebuffer lines;
std::vector<Primitive> drawn_on_screen;
bool have_picture = false;
// What the terminal shows stops being the picture as it stands (stale) when it changes size
// or is taken again after a stop; where the picture lies, for the clicks on it.
bool stale = true;
PictureCells placed;
// The program's own terminal, /dev/tty, while it is open: to draw on when standard output is
// no terminal, or for the keys when standard input is none. And where the keys come from.
int tty_fd = -1;
int key_fd = STDIN_FILENO;

constexpr uint8_t line_colour = 15, grid_colour = 7, text_colour = 15, background = 0;

struct TerminalSize {
    int cols = 80, rows = 24;
    int cell_width = 0, cell_height = 0; // pixels of one character cell; 0 when not told
    bool operator==(const TerminalSize &) const = default;
};
TerminalSize drawn_size;

// The picture's limits: the screen at four times its size, 2560 x 1920 pixels, and as many
// cells of symbols as that has of their 8 x 8 pixels. A cell larger than the whole screen is
// no size a terminal has: its pixels are taken as not told.
constexpr int most_scale = 4, most_cols = 320, most_rows = 240;
// How long the terminal's size must stay as it is before the picture is drawn at it.
constexpr int settle_ms = 100;

TerminalSize terminal_size() {
    TerminalSize size;
    winsize ws{};
    if (ioctl(drawn_on(), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        size.cols = ws.ws_col;
        size.rows = ws.ws_row;
        int cell_width = ws.ws_xpixel / ws.ws_col, cell_height = ws.ws_ypixel / ws.ws_row;
        if (cell_width > 0 && cell_height > 0 && cell_width <= screen_width &&
            cell_height <= screen_height) {
            size.cell_width = cell_width;
            size.cell_height = cell_height;
        }
    }
    return size;
}

// Whether the terminal takes UTF-8, as the user's locale says: a locale of another character
// set gets ASCII symbols only. With no locale named at all the block symbols stay, as almost
// every terminal has them.
bool utf8_terminal() {
    const char *name = nullptr;
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if ((name = std::getenv(variable)) && *name) break;
    if (!name || !*name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
        return true;
    // The program runs in the C locale; the user's is looked at and put away again.
    std::string before = setlocale(LC_CTYPE, nullptr);
    bool installed = setlocale(LC_CTYPE, "") != nullptr;
    bool utf8 = installed && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    setlocale(LC_CTYPE, before.c_str());
    if (installed) return utf8;
    // A locale this machine lacks: its name says its character set.
    std::string charset = std::strchr(name, '.') ? std::strchr(name, '.') + 1 : "";
    charset = charset.substr(0, charset.find('@'));
    for (char &c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return charset == "utf-8" || charset == "utf8";
}

bool have(ChafaTermSeq seq) {
    return chafa_term_info_have_seq(term_info, seq);
}

ChafaPixelMode pixel_mode() {
    if (have(CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) return CHAFA_PIXEL_MODE_KITTY;
    if (have(CHAFA_TERM_SEQ_BEGIN_SIXELS)) return CHAFA_PIXEL_MODE_SIXELS;
    return CHAFA_PIXEL_MODE_SYMBOLS;
}

// chafa draws in the colours it is told to, whether the terminal has them or not.
ChafaCanvasMode canvas_mode() {
    if (have(CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT)) return CHAFA_CANVAS_MODE_TRUECOLOR;
    if (have(CHAFA_TERM_SEQ_SET_COLOR_FGBG_256)) return CHAFA_CANVAS_MODE_INDEXED_256;
    if (have(CHAFA_TERM_SEQ_SET_COLOR_FGBG_16)) return CHAFA_CANVAS_MODE_INDEXED_16;
    return CHAFA_CANVAS_MODE_FGBG_BGFG;
}

// An image for chafa, as red, green, blue and alpha, from colour indices in a theme's palette.
struct Image {
    const Palette *colours = &palette;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    void resize(int w, int h) {
        width = w;
        height = h;
        rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    }
    void put(int x, int y, uint8_t colour) {
        uint8_t *p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = (*colours)[colour][0];
        p[1] = (*colours)[colour][1];
        p[2] = (*colours)[colour][2];
        p[3] = 255;
    }
};

// The screen's lines alone, as the screen draws them, the dotted grid and a worksheet's guides
// each in a colour of its own and under the solid lines that cross them. A sparse grid, finer
// than a quarter of a character cell, would fill its band: it is left out.
void draw_lines(Framebuffer &fb, const std::vector<Primitive> &drawn) {
    clear(fb, background);
    for (LineStyle style : {LineStyle::Dotted, LineStyle::Solid})
        for (const Primitive &p : drawn)
            if (p.kind == Primitive::Kind::Line && p.style == style) {
                uint8_t colour = style == LineStyle::Solid ? line_colour
                                 : p.colour == guide_index ? guide_index
                                                           : grid_colour;
                draw_line(fb, p.x1, p.y1, p.x2, p.y2, Pen{p.style, p.thickness, colour}, p.clip);
            }
}

struct Lit {
    bool line, grid, guide;
};

// What has a pixel in quarter (X, Y) of width x height quarters.
Lit lit(const Framebuffer &fb, int X, int Y, int width, int height) {
    int y0 = cell_start(Y, height, screen_height), x0 = cell_start(X, width, screen_width);
    int y1 = std::max(y0 + 1, cell_start(Y + 1, height, screen_height));
    int x1 = std::max(x0 + 1, cell_start(X + 1, width, screen_width));
    Lit found{false, false, false};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            found.line = found.line || fb.pixels[y][x] == line_colour;
            found.grid = found.grid || fb.pixels[y][x] == grid_colour;
            found.guide = found.guide || fb.pixels[y][x] == guide_index;
        }
    return found;
}

// The lines as cols x rows character cells of 2 x 2 quarters, each quarter drawn as block x
// block pixels. The screen's pixels are dealt to the quarters as to the cells of the texts: a
// quarter is lit when any pixel of a line under it is, so that a line one pixel thin still
// lights every quarter it crosses. The grid lights only the quarters of every other row, which
// keeps it dotted however many pixels a quarter covers, and only in cells with no other line:
// a cell shows two colours at the most. A worksheet's guides, level lines one quarter high,
// light as the grid does, on every other column of quarters, so that they stay dotted.
Image shrunk(const Framebuffer &fb, int cols, int rows, int block, const Palette &palette) {
    Image image;
    image.colours = &palette;
    image.resize(2 * cols * block, 2 * rows * block);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            Lit quarter[4];
            bool line = false;
            for (int k = 0; k < 4; ++k) {
                quarter[k] = lit(fb, 2 * col + k % 2, 2 * row + k / 2, 2 * cols, 2 * rows);
                line = line || quarter[k].line;
            }
            for (int k = 0; k < 4; ++k) {
                int X = 2 * col + k % 2, Y = 2 * row + k / 2;
                bool grid = quarter[k].grid && Y % 2 == 0, guide = quarter[k].guide && X % 2 == 0;
                uint8_t colour = quarter[k].line            ? line_colour
                                 : (grid || guide) && !line ? grid_colour
                                                            : background;
                for (int y = 0; y < block; ++y)
                    for (int x = 0; x < block; ++x) image.put(X * block + x, Y * block + y, colour);
            }
        }
    return image;
}

// The terminal's sequence for the texts' colours, those of the screen's in its theme; its own
// colours where it has none to set. Of the terminal's numbered colours, 0 is black and 15
// white, as on the screen.
std::string text_colours(ChafaCanvasMode mode, Theme theme) {
    gchar seq[CHAFA_TERM_SEQ_LENGTH_MAX];
    const Palette &palette = palette_of(theme);
    const uint8_t *fg = palette[text_colour], *bg = palette[background];
    const uint8_t fg_index = theme == Theme::light ? 0 : 15, bg_index = 15 - fg_index;
    gchar *end = seq;
    if (mode == CHAFA_CANVAS_MODE_TRUECOLOR)
        end = chafa_term_info_emit_set_color_fgbg_direct(term_info, seq, fg[0], fg[1], fg[2], bg[0],
                                                         bg[1], bg[2]);
    else if (mode == CHAFA_CANVAS_MODE_INDEXED_256)
        end = chafa_term_info_emit_set_color_fgbg_256(term_info, seq, fg_index, bg_index);
    else if (mode == CHAFA_CANVAS_MODE_INDEXED_16)
        end = chafa_term_info_emit_set_color_fgbg_16(term_info, seq, fg_index, bg_index);
    else
        end = chafa_term_info_emit_reset_attributes(term_info, seq);
    return std::string(seq, end);
}

// The screen at scale times its size, nearest neighbour, on an area of width x height in the
// screen's background.
Image scaled(const Framebuffer &fb, int scale, int width, int height) {
    Image image;
    image.colours = &palette_of(fb.theme);
    image.resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool inside = x < screen_width * scale && y < screen_height * scale;
            image.put(x, y, inside ? fb.pixels[y / scale][x / scale] & 15 : 0);
        }
    return image;
}

// The texts as the terminal writes them: a text that has a shorter form in it where the text is
// wider than the terminal.
std::vector<Primitive> fitted_texts(const std::vector<Primitive> &drawn, int width) {
    std::vector<Primitive> texts = drawn;
    for (Primitive &p : texts)
        if (p.kind == Primitive::Kind::Text && !p.narrow.empty() && int(p.text.size()) > width)
            p.text = p.narrow;
    return texts;
}

void draw() {
    if (!have_picture) return;
    TerminalSize size = terminal_size();
    drawn_size = size;
    stale = false;
    ChafaPixelMode mode = pixel_mode();
    ChafaCanvasMode colours = canvas_mode();
    int cols = size.cols, rows = size.rows;
    // Symbols in the terminal's own two colours are drawn light on its background, whatever
    // the theme: chafa tells the lines from the background by their brightness.
    Theme theme = mode == CHAFA_PIXEL_MODE_SYMBOLS && colours == CHAFA_CANVAS_MODE_FGBG_BGFG
                      ? Theme::dark
                      : picture.theme;
    Image image;
    int scale = 0;
    if (mode != CHAFA_PIXEL_MODE_SYMBOLS && size.cell_width > 0)
        scale = std::min({cols * size.cell_width / screen_width,
                          rows * size.cell_height / screen_height, most_scale});
    if (scale > 0) {
        // Whole cells of the screen's pixels, so that chafa has nothing to scale.
        cols = (screen_width * scale + size.cell_width - 1) / size.cell_width;
        rows = (screen_height * scale + size.cell_height - 1) / size.cell_height;
        image = scaled(picture, scale, cols * size.cell_width, rows * size.cell_height);
    } else {
        cols = std::min(cols, most_cols);
        rows = std::min(rows, most_rows);
        float font_ratio =
            size.cell_width > 0 ? float(size.cell_width) / float(size.cell_height) : 0.5f;
        chafa_calc_canvas_geometry(screen_width, screen_height, &cols, &rows, font_ratio, FALSE,
                                   FALSE);
        // A line one pixel thin is too thin for a symbol and would vanish: each quarter of a
        // character cell lights when any pixel under it does. chafa matches symbols on 8 x 8
        // pixels a cell; given just that, it scales nothing and blurs nothing.
        image = mode == CHAFA_PIXEL_MODE_SYMBOLS ? shrunk(lines, cols, rows, 4, palette_of(theme))
                                                 : scaled(picture, 1, screen_width, screen_height);
    }

    ChafaCanvasConfig *config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, cols, rows);
    if (size.cell_width > 0)
        chafa_canvas_config_set_cell_geometry(config, size.cell_width, size.cell_height);
    chafa_canvas_config_set_pixel_mode(config, mode);
    chafa_canvas_config_set_canvas_mode(config, colours);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    ChafaSymbolMap *symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(
        symbols, utf8_terminal() ? ChafaSymbolTags(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE)
                                 : CHAFA_SYMBOL_TAG_ASCII);
    chafa_canvas_config_set_symbol_map(config, symbols);
    ChafaCanvas *canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, image.rgba.data(),
                                 image.width, image.height, image.width * 4);
    GString *printed = chafa_canvas_print(canvas, term_info);

    // Centred: each row of symbols, or the one image, from its own place.
    int top = (size.rows - rows) / 2 + 1, left = (size.cols - cols) / 2 + 1;
    placed = {left - 1, top - 1, cols, rows, scale, size.cell_width, size.cell_height};
    std::string out = "\033[0m\033[2J";
    std::string text(printed->str, printed->len);
    size_t from = 0;
    for (int row = top; from <= text.size(); ++row) {
        size_t end = mode == CHAFA_PIXEL_MODE_SYMBOLS ? text.find('\n', from) : text.npos;
        if (end == text.npos) end = text.size();
        out += "\033[" + std::to_string(row) + ";" + std::to_string(left) + "H";
        out.append(text, from, end - from);
        from = end + 1;
    }
    // The texts over the symbols, in the picture's cells or the terminal's margins beside it.
    if (mode == CHAFA_PIXEL_MODE_SYMBOLS) {
        std::string colour = text_colours(colours, theme);
        for (const CellText &t : text_cells(fitted_texts(drawn_on_screen, size.cols), cols, rows,
                                            1 - left, size.cols - left))
            out += "\033[" + std::to_string(top + t.row) + ";" + std::to_string(left + t.col) +
                   "H" + colour + t.text;
    }
    out += "\033[0m";
    write_all(drawn_on(), out.data(), out.size());

    g_string_free(printed, TRUE);
    chafa_canvas_unref(canvas);
    chafa_symbol_map_unref(symbols);
    chafa_canvas_config_unref(config);
}

// The program's controlling terminal, which it is in whatever way its streams are redirected;
// -1 when it has none.
int open_own_terminal() {
    int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && !isatty(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}

void close_own_terminal() {
    if (tty_fd >= 0) close(tty_fd);
    tty_fd = -1;
}

// The terminal to draw on: standard output, or the program's own terminal when standard output
// is a file or a pipe; -1 when there is none.
int terminal_to_draw_on() {
    if (isatty(STDOUT_FILENO)) return STDOUT_FILENO;
    tty_fd = open_own_terminal();
    return tty_fd;
}

// The keys come from standard input when it is a terminal; else from the terminal drawn on,
// when that is the program's own (/dev/tty, which standard output is when the terminal's
// session is the program's), so that the view's keys come from where it is seen and only
// closing that ends the wait; else from standard input all the same.
int terminal_for_keys() {
    if (isatty(STDIN_FILENO)) return STDIN_FILENO;
    if (tty_fd < 0 && tcgetsid(STDOUT_FILENO) == getsid(0)) tty_fd = open_own_terminal();
    return tty_fd >= 0 ? tty_fd : STDIN_FILENO;
}

int read_tty(char *buf, int len) {
    ssize_t r = read_some(key_fd, buf, static_cast<size_t>(len));
    return r > 0 ? static_cast<int>(r) : 0; // a terminal that cannot be read has gone
}

bool is_terminal() {
    return true;
}

bool tty_within(int ms) {
    pollfd in{key_fd, POLLIN, 0};
    int r;
    while ((r = poll(&in, 1, ms)) < 0 && errno == EINTR) {
    }
    return r != 0;
}

// The console's keys from the terminal drawn on, while the view is open.
void keys_from_terminal() {
    key_fd = terminal_for_keys();
    if (key_fd == STDIN_FILENO) return;
    keys_from(key_fd);
    ConsoleIo io = standard_io;
    io.read = read_tty;
    io.is_terminal_in = is_terminal;
    io.input_within = tty_within;
    set_console_io(io);
}

void keys_from_standard_input() {
    if (key_fd != STDIN_FILENO) {
        keys_from(STDIN_FILENO);
        set_console_io(standard_io);
    }
    key_fd = STDIN_FILENO;
    close_own_terminal();
}

// The view on the terminal fd, standard output or the program's own terminal.
bool open_terminal(int fd) {
    // chafa is loaded here, before the alternate screen, so that what it says when it cannot
    // be loaded stays on the text screen; without it there is nothing to draw with.
    ChafaTermDb *term_db = chafa_term_db_get_default();
    draw_on(fd);
    if (!term_db || !alternate_screen_begin()) {
        draw_on(STDOUT_FILENO);
        close_own_terminal();
        return false;
    }
    keys_from_terminal();
    raw_keys = raw_keys_begin(); // keys typed while drawing neither echo nor scroll the view
    term_info = chafa_term_db_detect(term_db, environ);
    active = true;
    have_picture = false;
    stale = true;
    placed = {};
    return true;
}

// For --display=auto: without a word, and only when the keys come from the terminal too and
// chafa is there. A standard input of its own (a pipe, a file) says that the run is a
// script's, which must not wait for a key of the terminal's.
bool try_open_terminal() {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && chafa_loadable() &&
           open_terminal(STDOUT_FILENO);
}

// Asked for by name, it draws on the program's own terminal when standard output is
// redirected; with no terminal at all it says so.
void open_asked() {
    int fd = terminal_to_draw_on();
    if (fd < 0)
        std::fprintf(stderr, "%s\n", text(Text::terminal_not_tty));
    else
        open_terminal(fd);
}

bool same_screen(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    if (std::memcmp(fb.pixels, picture.pixels, sizeof fb.pixels) != 0) return false;
    if (drawn.size() != drawn_on_screen.size()) return false;
    for (size_t k = 0; k < drawn.size(); ++k) {
        const Primitive &a = drawn[k], &b = drawn_on_screen[k];
        if (a.kind != b.kind || a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 ||
            a.text != b.text || a.hjust != b.hjust)
            return false;
    }
    return true;
}

void show_terminal(const Framebuffer &fb, const std::vector<Primitive> &drawn) {
    if (!active) return;
    // The same screen on a terminal that shows it already is not sent again: at 2560 x 1920
    // an image is some 26 MB.
    if (have_picture && !stale && terminal_size() == drawn_size && same_screen(fb, drawn)) return;
    picture = fb;
    draw_lines(lines, drawn);
    drawn_on_screen = drawn;
    have_picture = true;
    draw();
}

Key wait_terminal(bool clicks, int ms) {
    if (!active) return standard_input_key(clicks, ms);
    // The mouse is the user's own (to select text) unless the wait takes clicks.
    if (clicks)
        mouse_reporting_begin();
    else
        mouse_reporting_end();
    for (Deadline limit(ms);;) {
        if (key_ready()) {
            Key key = read_input_key();
            if (key.kind != Key::Kind::Cell) return key;
            int x = 0, y = 0;
            if (clicks && pixel_under_cell(placed, key.x, key.y, x, y)) return click_key(x, y);
            continue; // a click the wait does not take, or off the picture, is no key
        }
        // A storm of changes of size is drawn once, when no change has come for a while
        // (or by the next screen shown, if a key comes first).
        if (terminal_needs_redraw())
            stale = true;
        else if (stale)
            draw();
        if (limit.passed()) return timeout_key;
        // A change of size interrupts the wait; the timeout covers one that comes just
        // before it begins.
        pollfd in{key_fd, POLLIN, 0};
        if (poll(&in, 1, limit.left(stale ? settle_ms : 200)) > 0) read_ahead();
    }
}

void close_terminal() {
    if (!active) return;
    alternate_screen_end();
    draw_on(STDOUT_FILENO);
    if (raw_keys) raw_keys_end();
    raw_keys = false;
    keys_from_standard_input();
    chafa_term_info_unref(term_info);
    term_info = nullptr;
    active = false;
}

} // namespace

extern const Display display_terminal;
const Display display_terminal{
    .name = "terminal",
    .about = Text::about_terminal,
    .try_open = try_open_terminal,
    .open = open_asked,
    .show = show_terminal,
    .wait_key = wait_terminal,
    .close = close_terminal,
};

} // namespace pc
