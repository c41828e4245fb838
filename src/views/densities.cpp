#include "views/densities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "codes/code.h"
#include "codes/conventions.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/terminal.h"
#include "draw/graph.h"
#include "draw/layout.h"
#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "texts/texts.h"

namespace {

// The screen: two columns of panels under the title (four rows of them for eight codes), then
// two lines that say what is drawn. A panel's plot is 256 pixels wide, 128 for each 1 / T, two
// for each step of the densities; its height is its row's less the room of its name above and
// its scale's numbers under it.
constexpr short plot_width = 256;
constexpr short column_left[2] = {44, 364};
constexpr short first_row = 26, row_step = 104, plot_height = 72, rows_kept = 4;
constexpr short panel_room = row_step - plot_height;

// Where a panel stands: its plot's left and top, and its height.
struct Place {
    short left, top, height;
};
Place place_of(size_t c, size_t count) {
    const size_t rows = std::max<size_t>(1, (count + 1) / 2);
    const short step =
        rows <= rows_kept ? row_step : static_cast<short>(rows_kept * row_step / rows);
    const short height = rows <= rows_kept ? plot_height : static_cast<short>(step - panel_room);
    return {column_left[c / rows], static_cast<short>(first_row + 12 + (c % rows) * step), height};
}
constexpr short theory_colour = 14; // apart from the estimate's lines under it, in each theme

std::string number(const char *format, double v) {
    char s[32];
    std::snprintf(s, sizeof s, format, v);
    return s;
}

// The top of a panel's scale: the next quarter above the largest of its curves, with room.
double scale_top(const Density &estimate, const Code &code) {
    double peak = *std::max_element(estimate.begin(), estimate.end());
    if (code.theory)
        for (int m = 0; m < spectrum_points; ++m)
            peak = std::max(peak, code.theory(static_cast<double>(m) / spectrum_steps));
    return std::max(0.25, std::ceil(peak * 1.1 / 0.25) * 0.25);
}

// The height of a density on a plot whose top stands for top, from the plot's top.
short height_of(double density, double top, short height) {
    double y = height - density / top * height;
    return static_cast<short>(std::lround(std::clamp(y, -1.0, height + 1.0)));
}

// One panel: the code's name, its dotted grid, its scale, the estimate and the theory.
void draw_panel(const Code &code, const Density &estimate, const Place &at) {
    const char *name = label(code);
    const short left = at.left, top = at.top, plot_height = at.height;
    const short bottom = static_cast<short>(top + plot_height);
    const double scale = scale_top(estimate, code);
    pc::band(name);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(0, 1);
    pc::outtextxy(left, static_cast<short>(top - 7), name);
    pc::settextjustify(2, 1);
    pc::outtextxy(static_cast<short>(left - 4), bottom, "0");
    pc::outtextxy(static_cast<short>(left - 4), top, number("%g", scale).c_str());
    pc::settextjustify(1, 1);
    const char *ticks[] = {"0", "0.5", "1", "1.5", "2"};
    for (short k = 0; k <= 4; ++k)
        pc::outtextxy(static_cast<short>(left + k * plot_width / 4), bottom + 11, ticks[k]);

    // The grid: the frame's sides and every half of 1 / T dotted, as the bit cells are, and the
    // middle of the scale; the axis solid.
    pc::setcolor(pc::grid_colour());
    pc::setlinestyle(1, 0, 1);
    for (short k = 0; k <= 4; ++k) {
        short x = static_cast<short>(left + k * plot_width / 4);
        pc::line(x, top, x, bottom);
    }
    pc::line(left, top + plot_height / 2, left + plot_width, top + plot_height / 2);
    pc::line(left, top, left + plot_width, top);
    pc::setcolor(15);
    pc::setlinestyle(0, 0, 1);
    pc::line(left, bottom, left + plot_width, bottom);

    // The curves, clipped to the plot.
    pc::setviewport(left, top, left + plot_width, bottom, 1);
    // The theory, where there is one: a broad dotted line in short pieces along the curve, under
    // the estimate, so that it shows on both sides of it where the two agree.
    if (code.theory) {
        pc::setcolor(theory_colour);
        pc::setlinestyle(1, 0, 3);
        const double per_pixel = 2.0 / plot_width;
        for (short x = 0; x + 3 <= plot_width; x += 4) {
            double t0 = code.theory(x * per_pixel), t1 = code.theory((x + 3) * per_pixel);
            pc::line(x, height_of(t0, scale, plot_height), static_cast<short>(x + 3),
                     height_of(t1, scale, plot_height));
        }
        pc::setcolor(15);
        pc::setlinestyle(0, 0, 1);
    }
    for (int m = 0; m + 1 < spectrum_points; ++m)
        pc::line(static_cast<short>(2 * m), height_of(estimate[m], scale, plot_height),
                 static_cast<short>(2 * m + 2), height_of(estimate[m + 1], scale, plot_height));
    pc::setviewport(0, 0, maxx, maxy, 1);
}

pc::Caption spectra_caption(const Spectra &spectra, unsigned short seed) {
    const char *title = text(Text::spectrum_title);
    return {title,
            text(Text::spectrum_description, {std::to_string(spectrum_bits), std::to_string(seed)}),
            {{"codes", spectra_text(spectra)}, {"seed", std::to_string(seed)}}};
}

} // namespace

Spectra estimate_spectra(std::span<const Code *const> codes) {
    std::vector<short> bits(spectrum_bits);
    for (short &b : bits) b = static_cast<short>(static_cast<int>(pc::rand()) * 2 / 32768);
    Spectra spectra;
    for (const Code *c : codes)
        if (has_spectrum(*c))
            spectra.push_back({c, estimated_density(c->encode(bits), c->per_bit)});
    return spectra;
}

Spectra estimate_spectra() {
    return estimate_spectra(codes());
}

std::string spectra_text(const Spectra &spectra) {
    std::string out = "fT";
    for (const Spectrum &s : spectra) out += std::string(" ") + label(*s.code);
    out += "\n";
    for (int m = 0; m < spectrum_points; ++m) {
        out += number("%.4f", static_cast<double>(m) / spectrum_steps);
        for (const Spectrum &s : spectra) out += number(" %.4f", s.density[m]);
        out += "\n";
    }
    return out;
}

void draw_spectra(const Spectra &spectra, unsigned short seed) {
    pc::settextstyle(2, 0, 5);
    pc::settextjustify(1, 1);
    pc::outtextxy(layout_of(1).centre_x(), Layout::title_y, text(Text::spectrum_title));
    for (size_t c = 0; c < spectra.size(); ++c)
        draw_panel(*spectra[c].code, spectra[c].density, place_of(c, spectra.size()));
    pc::band("axes");
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    // Over the footer's note, where there is one.
    const short lift = conventions_note().empty() ? 0 : 8;
    pc::outtextxy(layout_of(1).centre_x(), static_cast<short>(452 - lift),
                  text(Text::spectrum_axes));
    pc::outtextxy(
        layout_of(1).centre_x(), static_cast<short>(468 - lift),
        text(Text::spectrum_legend, {std::to_string(spectrum_bits), std::to_string(seed)}).c_str());
    draw_footer_note();
}

int spectrum(long seed, bool print) {
    auto used = static_cast<unsigned short>(seed >= 0 ? seed : pc::time(nullptr) & 0xFFFF);
    pc::srand(used);
    Spectra spectra = estimate_spectra();
    open_screen();
    draw_spectra(spectra, used);
    // As the codes' screen: the numbers at once, or once the text screen is back.
    bool printed = print && !pc::alternate_screen_on();
    if (printed) pc::printf(spectra_text(spectra).c_str());
    pc::keep_screen(spectra_caption(spectra, used), true);
    UntilAKey shown;
    run_view(shown);
    pc::restorecrtmode();
    if (print && !printed) pc::printf(spectra_text(spectra).c_str());
    return 0;
}
