#include "views/screen.h"

#include "flow/program.h"
#include "flow/view.h"
#include "graphics/graphics.h"
#include "views/stats.h"

namespace {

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

pc::Key wait_on_screen(short n, const BandScreen &screen, const Run &run) {
    Finished view(n, screen, run);
    run_view(view);
    return view.last;
}
