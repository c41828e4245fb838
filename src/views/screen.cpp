#include "views/screen.h"

#include <bitset>

#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "views/explore.h"
#include "views/stats.h"
#include "views/step.h"
#include "views/views.h"

namespace {

// The views the run asks for, by the table's rows.
Asked asked_by(const Run &run) {
    Asked asked;
    asked[size_t(ViewId::worksheet)] = run.mode == Mode::worksheet;
    asked[size_t(ViewId::group)] = run.screen == ScreenId::group;
    asked[size_t(ViewId::print)] = run.texts.print;
    asked[size_t(ViewId::stats)] = run.texts.stats;
    return asked;
}

// The row a page's button asks for, when it asks for a view that runs on this screen and the
// run's views can go with it; null otherwise.
const ViewRow *asked_for(const pc::Key &key, const Run &run) {
    if (key.kind != pc::Key::Kind::View || key.x < 0 || size_t(key.x) >= views().size())
        return nullptr;
    const ViewRow &row = views()[size_t(key.x)];
    if (row.page != PageButton::asks) return nullptr;
    Asked asked = asked_by(run);
    asked[size_t(row.id)] = true;
    std::string first, second;
    return views_clash(asked, false, first, second) ? nullptr : &row;
}

class Finished : public View {
  public:
    Finished(short n, const BandScreen &screen, const Run &run) : n(n), screen(screen), run(run) {}
    // Kept once, and shown again after the table.
    void draw() override {
        if (!kept) pc::keep_screen(caption_of(screen, n), true);
        kept = true;
        pc::show_screen();
    }
    Outcome take(const pc::Key &key) override {
        last = key;
        // The key after the table takes it away; input that ends while it is shown ends the
        // wait as well.
        if (table.shown()) {
            table.hide();
            return key == pc::input_end ? ended : changed;
        }
        if (!run.texts.stats || !(key == pc::char_key('t') || key == pc::char_key('T')))
            return ended;
        table.show(screen.codes(), bits_of(n));
        return changed;
    }
    pc::Key last;

  private:
    short n;
    const BandScreen &screen;
    const Run &run;
    bool kept = false;
    StatsOnScreen table; // T's table of costs, until the next key
};

} // namespace

void wait_on_screen(short &n, const BandScreen &screen, const Run &run) {
    Finished view(n, screen, run);
    run_view(view);
    const ViewRow *row = asked_for(view.last, run);
    if (row && row->id == ViewId::explore) explore(n, screen, run.texts.stats);
    if (row && row->id == ViewId::step) step(n);
}
