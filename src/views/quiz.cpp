#include "views/quiz.h"

#include <string>

#include "codes/stores.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/terminal.h"
#include "draw/graph.h"
#include "draw/layout.h"
#include "draw/marks.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "texts/shown_value.h"
#include "texts/texts.h"
#include "views/lesson.h"
#include "views/question.h"

std::string band_line(const Question &q) {
    if (q.ask == Ask::name) return q.band;
    return padded(q.ask == Ask::encode ? label(sequence_band()) : q.code->name) +
           (q.ask == Ask::encode ? q.bits : q.band);
}

namespace {

constexpr size_t typed_most = 40; // characters typed on the screen: a band has 24 at most

// Where the exercises stand.
struct State {
    Question q;
    short number = 0, count = 0;   // this question's, from 1; how many there are
    short right = 0, answered = 0; // so far
    std::string typed;             // the answer as typed
    std::string refusal;           // why the last answer was refused, shown until the next key
    bool judged = false;           // the answer taken: its verdict shown, and the right answer
    Verdict verdict = Verdict::wrong;
    // The console's lines while the terminal's alternate screen is on, where they would be
    // lost: written once the text screen is back.
    std::string later;
};

void say(State &s, const std::string &line) {
    if (pc::alternate_screen_on())
        s.later += line;
    else
        pc::printf(line.c_str());
}

std::string heading(const State &s) {
    return text(Text::quiz_question, {std::to_string(s.number), std::to_string(s.count)});
}

std::string prompt(const Question &q) {
    switch (q.ask) {
    case Ask::decode:
        return text(Text::quiz_decode_prompt);
    case Ask::encode:
        return text(Text::quiz_encode_prompt, {q.code->name});
    case Ask::name:
        break;
    }
    return text(Text::quiz_name_prompt);
}

std::string verdict_line(const State &s) {
    return s.verdict == Verdict::right ? text(Text::quiz_right)
                                       : text(Text::quiz_wrong, {right_answer(s.q)});
}

// The line under the verdict, where one is due: for a right band typed inverted, that the
// screen starts its bands low; for a wrong name, what in the band tells the code.
std::string under_verdict(const State &s) {
    if (s.verdict == Verdict::right && answered_inverted(s.q, s.typed))
        return text(Text::quiz_inverted);
    if (s.verdict == Verdict::wrong && s.q.ask == Ask::name && s.q.code->mark != Text::count)
        return text(s.q.code->mark);
    return "";
}

// An encode question answered wrong: the first wrong bit, what its cell shows and the code's
// rule for it, as the lesson says them from the question's bits; nothing else.
Said first_wrong(const State &s, short &k) {
    k = s.judged && s.q.ask == Ask::encode ? first_wrong_bit(s.q, trimmed(s.typed)) : -1;
    if (k < 0) return {};
    return said_of(s.q, k);
}
std::string first_wrong_line(short k, const Said &said) {
    return text(Text::quiz_first_wrong, {std::to_string(k), said.where});
}

std::string stopped_line(const State &s) {
    return text(Text::quiz_stopped, {std::to_string(s.answered), std::to_string(s.count)});
}

std::string score_line(short right, short of) {
    return text(Text::quiz_score, {std::to_string(right), std::to_string(of)});
}

// What the screen shows, in words: for the files, and for the page to say.
pc::Caption caption(const State &s) {
    std::string words =
        heading(s) + ". " + band_line(s.q) + ". " + how_to_answer(s.q) + ". " + prompt(s.q);
    if (s.judged) {
        words += trimmed(s.typed) + ". " + verdict_line(s) + ". ";
        if (!under_verdict(s).empty()) words += under_verdict(s) + ". ";
        words += score_line(s.right, s.answered);
    }
    pc::Caption shown{
        text(Text::screen_title), words, {{"codes", band_line(s.q) + "\n"}, {"view", "quiz"}}};
    if (!s.refusal.empty()) shown.set("refused", s.refusal);
    return shown;
}

// A band in --print's notation as graph draws it from a store: levels 0 and 1, impulses -1, 0
// and +1, zeros after them where graph reads past the last.
struct Store {
    short at[std::size(nrzi) + 2] = {};
};
Store store_of(const std::string &band) {
    Store s;
    for (size_t i = 0; i < band.size() && i < std::size(nrzi); i++)
        s.at[i] = band[i] == '1' || band[i] == '+' ? 1 : band[i] == '-' ? -1 : 0;
    return s;
}

// The k-th line of text under the bands.
void text_line(const Layout &at, short k, const std::string &s) {
    pc::outtextxy(Layout::cells_left, at.text_line_y(k), s.c_str());
}

// The question on the screen: the title; the sequence's grid down to the answer's band, its bits
// shown where they are given or answered; the code's band, blank until answered for an encode
// question and without its label until answered for a name question; under it, once answered,
// the band the answer draws, its first wrong cell framed; then the question, the answer typed,
// what to type, the verdict (with the line under it, or the first wrong bit's rule) and the
// score, and in the footer the keys when they are asked for, or why the last key was refused.
void draw(const State &s, bool typing, bool keys = true) {
    const Question &q = s.q;
    short n = static_cast<short>(q.bits.size());
    Layout at = layout_of(n);
    short y = at.row_height();
    std::string answered = s.judged && q.ask != Ask::name ? band_answered(q, s.typed) : "";
    put_in_stores(q);
    pc::cleardevice();
    pc::setviewport(0, 0, maxx, maxy, 1);
    draw_title();
    draw_footer_note();

    const Band &sequence = sequence_band();
    bool bits_shown = q.ask == Ask::encode || s.judged;
    short top = bits_shown ? 0 : static_cast<short>(2 * y);
    pc::setviewport(0, top, maxx, static_cast<short>(4 * y - 10), 1);
    draw_band(sequence, secv, n, 1, label(sequence), top);
    bool band_shown = q.ask != Ask::encode || s.judged;
    pc::setviewport(0, 0, band_shown ? maxx : static_cast<short>(Layout::cells_left - 2), maxy, 1);
    draw_band(band_for(*q.code), q.code->store.data(), n, 2,
              q.ask != Ask::name || s.judged ? q.code->name : nullptr);
    pc::setviewport(0, 0, maxx, maxy, 1);
    if (!answered.empty()) {
        Store drawn = store_of(answered);
        draw_band(band_for(*q.code), drawn.at, n, 3, text(Text::quiz_answer_label));
        short wrong = first_wrong_bit(q, answered);
        if (wrong >= 0) frame_cell(at, 3, wrong);
    }

    pc::settextjustify(0, 1);
    text_line(at, 0, heading(s));
    text_line(at, 1, prompt(q) + s.typed + (typing ? "_" : ""));
    text_line(at, 2, how_to_answer(q));
    if (s.judged) {
        text_line(at, 3, verdict_line(s));
        if (!under_verdict(s).empty()) text_line(at, 4, under_verdict(s));
        short k;
        Said said = first_wrong(s, k);
        if (k >= 0) {
            text_line(at, 4, first_wrong_line(k, said) + ";");
            text_line(at, 5, said.why);
        }
        text_line(at, 7, score_line(s.right, s.answered));
    }
    if (!keys) return;
    pc::settextjustify(1, 1);
    Text help = typing                ? Text::quiz_help_answer
                : s.number == s.count ? Text::quiz_help_last
                                      : Text::quiz_help_next;
    pc::outtextxy(at.centre_x(), footer_line_y(at),
                  s.refusal.empty() ? text(help) : s.refusal.c_str());
}

void shown(const State &s, bool typing) {
    draw(s, typing);
    pc::show_screen();
}

// The answer read a line at a time; false when the input ended first, or a line held Esc
// alone, as Esc stops the exercises on a display. An answer read from a pipe is written after
// the prompt as a terminal echoes it, but with every byte that could drive the terminal shown
// as its escape; one cut short for its length is no answer.
bool answer_on_console(State &s) {
    for (;;) {
        say(s, prompt(s.q));
        bool cut = false;
        if (!pc::read_line(s.typed, cut)) {
            say(s, "\n");
            return false;
        }
        if (!pc::input_echoed()) say(s, escaped(s.typed) + (cut ? "..." : "") + "\n");
        if (trimmed(s.typed) == std::string(1, pc::key_escape)) return false;
        s.verdict = cut ? Verdict::malformed : judge(s.q, s.typed);
        if (s.verdict != Verdict::malformed) return true;
        say(s, what_is_asked(s.q) + "\n");
        refusal_beep();
    }
}

// A refusal drawn with its reason in the footer, in place of the keys, until the next key.
constexpr Outcome refused_and_said{true, true};

// The answer typed on the screen, Enter to answer: a refusal is said and beeped, and asked
// again. Over once answered, or once the input ends or Esc is pressed (stopped).
class Answering : public View {
  public:
    explicit Answering(State &s) : s(s) {}
    // A refusal's screen is kept with its words, for whoever says them (the page).
    void draw() override {
        shown(s, true);
        if (!s.refusal.empty()) pc::keep_screen(caption(s), false);
    }
    Outcome take(const pc::Key &key) override;
    bool stopped = false;

  private:
    State &s;
};

Outcome Answering::take(const pc::Key &key) {
    if (key.kind == pc::Key::Kind::InputEnd || key == pc::char_key(pc::key_escape)) {
        say(s, "\n");
        stopped = true;
        return ended;
    }
    s.refusal.clear();
    if (key.kind != pc::Key::Kind::Char) return changed;
    if (key.c == '\r' || key.c == '\n') {
        say(s, s.typed + "\n");
        s.verdict = judge(s.q, s.typed);
        if (s.verdict != Verdict::malformed) return ended;
        s.refusal = what_is_asked(s.q);
        say(s, s.refusal + "\n" + prompt(s.q));
        return refused_and_said;
    }
    if (key.c == '\b' || key.c == 0x7F) { // Backspace, as terminals send it too
        if (!s.typed.empty()) s.typed.pop_back();
    } else if (key.c >= ' ' && key.c <= '~') {
        if (s.typed.size() == typed_most) {
            s.refusal = text(Text::quiz_answer_full, {std::to_string(typed_most)});
            return refused_and_said;
        }
        s.typed += key.c;
    }
    return changed;
}

// The verdict on the screen until a key, which goes on to the next question; Esc, or the end
// of input, stops before the last.
class Judged : public View {
  public:
    explicit Judged(const State &s) : s(s) {}
    void draw() override {
        shown(s, false);
        pc::keep_screen(caption(s), false);
    }
    Outcome take(const pc::Key &key) override {
        go_on = key.kind != pc::Key::Kind::InputEnd && key != pc::char_key(pc::key_escape);
        return ended;
    }
    bool go_on = true;

  private:
    const State &s;
};

// The answer on the screen; false when the input ended, or Esc was pressed, first.
bool answer_on_screen(State &s) {
    say(s, prompt(s.q));
    s.typed.clear();
    pc::keep_screen(caption(s), false);
    Answering answering(s);
    run_view(answering);
    return !answering.stopped;
}

} // namespace

std::string prompt_of(const Question &q) {
    return prompt(q);
}

void draw_question(const Question &q, short number, short count) {
    State s;
    s.q = q;
    s.number = number;
    s.count = count;
    draw(s, false, false);
}

int quiz(short count) {
    open_screen();
    // Shown nowhere, the answers are lines typed on the console, echoed as they are typed.
    bool on_console = pc::screen_unseen();
    if (on_console) pc::restorecrtmode();
    State s;
    s.count = count;
    bool stopped = false;
    for (s.number = 1;; s.number++) {
        s.q = next_question();
        s.judged = false;
        s.refusal.clear();
        if (s.number > 1) say(s, "\n");
        say(s, heading(s) + "\n" + band_line(s.q) + "\n" + how_to_answer(s.q) + "\n");
        if (!(on_console ? answer_on_console(s) : answer_on_screen(s))) {
            stopped = true;
            break;
        }
        s.judged = true;
        s.answered++;
        if (s.verdict == Verdict::right) s.right++;
        say(s, verdict_line(s) + "\n");
        if (!under_verdict(s).empty()) say(s, under_verdict(s) + "\n");
        short k;
        Said said = first_wrong(s, k);
        if (k >= 0) say(s, first_wrong_line(k, said) + "; " + said.why + "\n");
        // On the screen a key goes on to the next question at once; Esc, or the end of input,
        // stops before the last.
        bool go_on = true;
        if (!on_console) {
            Judged judged(s);
            run_view(judged);
            go_on = judged.go_on;
        }
        if (s.number == count) break;
        if (!go_on) {
            stopped = true;
            break;
        }
    }
    if (stopped) say(s, stopped_line(s) + "\n");
    say(s, score_line(s.right, s.answered) + "\n");
    draw(s, false, false);
    pc::Caption last = caption(s);
    if (stopped && !s.judged)
        last.description += ". " + stopped_line(s) + ". " + score_line(s.right, s.answered);
    // For whoever reports the score on (the page, to a learning platform): the right answers,
    // the questions there were, and whether the exercises stopped before the last.
    last.set("score",
             std::to_string(s.right) + " " + std::to_string(s.count) + (stopped ? " stopped" : ""));
    pc::keep_screen(last, true);
    pc::restorecrtmode();
    pc::printf(s.later.c_str());
    return stopped ? 1 : 0;
}
