#include "views/screens.h"

#include "flow/program.h"
#include "views/group.h"
#include "views/stats.h"

namespace {

const BandScreen screens[] = {
    {ScreenId::codes, "", draw_screen, first_layout, codes_text, first_screen_codes},
    // Its code bands are drawn whole, stepping goes with neither.
    {ScreenId::group, "group", draw_group_screen, group_layout, group_codes_text,
     group_screen_codes},
};

std::string first_stats(const std::vector<short> &bits) {
    return stats_text(first_screen_codes(), bits);
}

std::string group_stats(const std::vector<short> &bits) {
    return stats_text(group_screen_codes(), bits);
}

} // namespace

const BandScreen &band_screen(ScreenId id) {
    return id == ScreenId::group ? screens[1] : screens[0];
}

std::string stats_of(const BandScreen &screen, short n) {
    return stats_text(screen.codes(), bits_of(n));
}

pc::Caption caption_of(const BandScreen &screen, short n) {
    // Its table is made when it is read (the codes a screen draws stay the same all the run).
    pc::Caption caption = screen_caption(n, screen.codes_text(n),
                                         screen.id == ScreenId::group ? group_stats : first_stats);
    if (*screen.name) caption.set("screen", screen.name);
    return caption;
}
