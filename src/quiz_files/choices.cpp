#include "quiz_files/choices.h"

#include <algorithm>

#include "codes/code.h"
#include "texts/texts.h"

namespace {

// The answers worth judging: every sequence of as many bits for a decode question (a code may
// draw one band for several), the band, and the band with its levels or its impulses turned
// over, for an encode question; the right answer first.
std::vector<std::string> candidates(const Question &q) {
    std::vector<std::string> list{right_answer(q)};
    if (q.ask == Ask::decode) {
        const size_t n = q.bits.size();
        for (unsigned v = 0; v < 1u << n; v++) {
            std::string bits;
            for (size_t i = 0; i < n; i++) bits += (v >> (n - 1 - i)) & 1 ? '1' : '0';
            list.push_back(bits);
        }
    } else {
        std::string levels = q.band, impulses = q.band;
        for (char &c : levels) c = c == '0' ? '1' : c == '1' ? '0' : c;
        for (char &c : impulses) c = c == '+' ? '-' : c == '-' ? '+' : c;
        list.push_back(levels);
        list.push_back(impulses);
    }
    std::vector<std::string> once;
    for (const std::string &a : list)
        if (std::find(once.begin(), once.end(), a) == once.end()) once.push_back(a);
    return once;
}

} // namespace

std::vector<Choice> choices_of(const Question &q) {
    std::vector<Choice> choices;
    if (q.ask == Ask::name) {
        // A wrong name is told what in the band tells the code, as after a wrong answer.
        std::string mark = q.code->mark != Text::count ? text(q.code->mark) : "";
        for (const Code *c : codes()) {
            if (!c->nameable) continue;
            bool right = judge(q, c->name) == Verdict::right;
            choices.push_back({c->name, right, right ? "" : mark});
        }
        return choices;
    }
    for (const std::string &a : candidates(q))
        if (judge(q, a) == Verdict::right)
            choices.push_back(
                {a, true,
                 q.ask == Ask::encode && answered_inverted(q, a) ? text(Text::quiz_inverted) : ""});
    return choices;
}
