// The questions of the exercises (--quiz): each drawn with the program's generator on a fresh
// sequence, and an answer judged by what it encodes to.
#pragma once
#include <string>
#include <vector>

#include "codes/code.h"
#include "views/lesson.h"

enum class Ask {
    decode, // a code's band shown: its bits typed
    encode, // the bits and a code's name given: its band typed in --print's notation
    name    // a band shown without its label: its code's name typed
};

struct Question {
    Ask ask;
    const Code *code; // one of the codes a question may be on (nameable): the eight codes
    std::string bits; // 4 to 12 bits, never four equal in a row under the run rule
    std::string band; // what the code draws for them, as --print writes it after the label
};

// The next question from pc::rand: its kind, its code, its length and its bits. A name question
// has a band that no other code draws, for this sequence or any other of as many bits. The
// sequences drawn pass through secv; no code store is filled (put_in_stores does it).
Question next_question();

// What the code draws for bits (0 and 1 characters), as --print writes it after the label:
// from its encode, touching no store.
std::string band_of(const Code &code, const std::string &bits);
// The bits of a question as entries 0 and 1.
std::vector<short> bits_of(const std::string &bits);
// For a view that draws the question from the stores: its bits in secv (20 at most), zeros
// after them, the code stores cleared and its code's store filled as the screen fills it.
void put_in_stores(const Question &q);
// What bit k's cell of the question's band shows and why, as the lesson says it.
Said said_of(const Question &q, short k);

enum class Verdict { malformed, right, wrong };
// An answer, its blanks at either end dropped: malformed when it is no answer of the kind asked
// (the wrong length, other characters, no code's name); right when its bits encode to the band
// shown, when it is the band of the bits given (or, for a code whose bits are in its changes
// alone, that band inverted), when it names the code.
Verdict judge(const Question &q, const std::string &answer);
// The right answer, in the notation the question asks for: the bits, the band, the code's name.
std::string right_answer(const Question &q);
// Why an answer is malformed, in the program's words.
std::string what_is_asked(const Question &q);
// What to type, said before the answer: how many symbols and which, or the names to choose.
std::string how_to_answer(const Question &q);
// Whether an encode answer is right as the band inverted, starting high, and not as shown.
bool answered_inverted(const Question &q, const std::string &answer);
// An answer as it is judged: its blanks at either end dropped.
std::string trimmed(const std::string &answer);
// The band an answer stands for, in --print's notation, for a decode or encode question's well
// formed answer: the band its bits draw, or the answer itself.
std::string band_answered(const Question &q, const std::string &answer);
// The bit whose cell holds the first symbol in which band differs from the right band that
// starts as it does (the question's, or its inverse where that is right too); -1 when none does.
short first_wrong_bit(const Question &q, const std::string &band);
