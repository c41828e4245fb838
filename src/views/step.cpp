#include "views/step.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "codes/stores.h"
#include "console/keys.h"
#include "draw/graph.h"
#include "draw/marks.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "texts/texts.h"
#include "views/lesson.h"
#include "views/screens.h"

namespace {

// How long a bit is shown while playing, slowest first; + and - move along it.
constexpr int periods_ms[] = {2000, 1000, 500, 250};
constexpr short first_speed = 1;

// Where the stepping stands: the last bit drawn, the code whose words are said, and the play.
struct Place {
    short bit = 0, code = 0, speed = first_speed;
    bool playing = false;
};

// The codes whose bits the lesson words: a group code chosen (--codes) is drawn a bit at a
// time but has no words, and a screen of group codes alone has none to choose.
std::vector<const Band *> codes_from_top() {
    std::vector<const Band *> codes;
    for (const Band *b : bands_from_top())
        if (b->encode && b->code->kind != Kind::channel) codes.push_back(b);
    return codes;
}

// The marks of the place: the bit on the SECV. band, the code's label, the code's words for
// the bit under the bands (where explore's line of keys stands) and the keys under the title.
void draw_marks(short n, const Place &at, const Band *code) {
    Layout layout = first_layout(n);
    box_cell(layout, sequence_band().row, at.bit);
    pc::settextstyle(2, 0, 4);
    pc::settextjustify(1, 1);
    if (code) {
        underline_label(layout, code->row);
        pc::outtextxy(layout.centre_x(), footer_line_y(layout), lesson_line(*code, at.bit).c_str());
    }
    std::string keys = text(Text::step_help, {text(at.playing ? Text::step_pause : Text::step_play),
                                              std::to_string(periods_ms[at.speed])});
    pc::outtextxy(layout.centre_x(), Layout::keys_y, keys.c_str());
}

// The code bands up to the bit, the stores as a run's (the encoders write only what is not 0);
// kept without the marks, with what the bit does, then shown with them.
// What the first screen shows for the n bits, its stores filled.
pc::Caption first_caption(short n) {
    return caption_of(band_screen(ScreenId::codes), n);
}

void redraw(short n, const Place &at) {
    clear_code_stores();
    pc::cleardevice();
    pc::setviewport(0, 0, maxx, maxy, 1);
    draw_screen(n, static_cast<short>(at.bit + 1));
    pc::Caption caption = first_caption(n);
    caption.set("lesson", bit_lesson(at.bit));
    caption.set("view", "step");
    pc::keep_screen(caption, false);
    const std::vector<const Band *> codes = codes_from_top();
    draw_marks(n, at, codes.empty() ? nullptr : codes[at.code]);
    pc::show_screen();
}

Outcome go_to(Place &at, short bit) {
    if (bit == at.bit) return unchanged;
    at.bit = bit;
    return changed;
}

// The next bit of the play; it stops at the last.
Outcome play_on(Place &at, short n) {
    if (!at.playing) return unchanged;
    if (at.bit + 2 >= n) at.playing = false;
    at.bit = std::min<short>(static_cast<short>(at.bit + 1), static_cast<short>(n - 1));
    return changed;
}

Outcome speed(Place &at, int by) {
    short s = static_cast<short>(std::clamp<int>(at.speed + by, 0, std::size(periods_ms) - 1));
    if (s == at.speed) return unchanged;
    at.speed = s;
    return changed;
}

// Play, or pause; a play asked for at the last bit starts again from the first.
Outcome play_or_pause(Place &at, short n) {
    at.playing = !at.playing;
    if (at.playing && at.bit == n - 1) at.bit = 0;
    if (n == 1) at.playing = false; // nothing to play through
    return changed;
}

Outcome act(const pc::Key &key, Place &at, short n) {
    using K = pc::Key::Kind;
    short codes = static_cast<short>(codes_from_top().size());
    switch (key.kind) {
    case K::InputEnd:
        return ended;
    case K::Timeout:
        return play_on(at, n);
    case K::Left:
        return go_to(at, std::max<short>(0, static_cast<short>(at.bit - 1)));
    case K::Right:
        return go_to(at,
                     std::min<short>(static_cast<short>(n - 1), static_cast<short>(at.bit + 1)));
    case K::Home:
        return go_to(at, 0);
    case K::End:
        return go_to(at, static_cast<short>(n - 1));
    case K::Up:
        if (at.code == 0) return unchanged;
        at.code--;
        return changed;
    case K::Down:
        if (at.code >= codes - 1) return unchanged;
        at.code++;
        return changed;
    case K::Char:
        break;
    default: // a click, the page's buttons, Delete: nothing to do here
        return unchanged;
    }
    switch (key.c) {
    case pc::key_escape:
    case 'q':
    case 'Q':
        return ended;
    case ' ':
    case '\r':
    case '\n':
        return act(pc::right_key, at, n);
    case 'p':
    case 'P':
        return play_or_pause(at, n);
    case '+':
        return speed(at, +1);
    case '-':
        return speed(at, -1);
    default:
        return unchanged;
    }
}

// Stepping through the n bits in secv, from the first.
class Step : public View {
  public:
    explicit Step(short n) : n(n) {}
    void draw() override { redraw(n, at); }
    int wait_ms() const override { return at.playing ? periods_ms[at.speed] : -1; }
    Outcome take(const pc::Key &key) override { return act(key, at, n); }

  private:
    short n;
    Place at;
};

} // namespace

void step(short n) {
    Step view(n);
    run_view(view);
    clear_code_stores();
    pc::cleardevice();
    pc::setviewport(0, 0, maxx, maxy, 1);
    draw_screen(n);
    pc::keep_screen(first_caption(n), true);
    pc::show_screen();
}
