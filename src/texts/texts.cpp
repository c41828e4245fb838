// The language of the run, and the texts filled in with what they name.
#include "texts/texts.h"

namespace {

Lang current = Lang::ro;

} // namespace

void set_lang(Lang l) {
    current = l;
}

Lang lang() {
    return current;
}

const char *text(Text t) {
    return text(t, current);
}

// One pass over the text, so that an argument's own "%s" (a file's name may hold one) is
// written as it is.
std::string text(Text t, std::initializer_list<std::string_view> args) {
    std::string_view form = text(t);
    std::string filled;
    auto next = args.begin();
    for (size_t k = 0; k < form.size(); ++k) {
        if (form[k] == '%' && k + 1 < form.size() && form[k + 1] == 's' && next != args.end()) {
            filled += *next++;
            ++k;
        } else {
            filled += form[k];
        }
    }
    return filled;
}
