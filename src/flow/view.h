// A view that takes keys, as the one loop that runs every view sees it: the loop draws it,
// waits for a key, hands the key to it and draws it again where the key changed it.
#pragma once
#include "console/keys.h"

// What a key did to a view.
struct Outcome {
    bool changed = false; // the screen is to be drawn again
    bool refused = false; // the key asked for what the view refuses: the beep, after drawing
    bool ended = false;   // the view is over
    bool operator==(const Outcome &) const = default;
};
constexpr Outcome unchanged{}, changed{true}, refused{false, true}, ended{false, false, true};

class View {
  public:
    virtual ~View() = default;
    // Draws the screen as it stands, shows it and hands it on to whoever keeps the screens.
    virtual void draw() = 0;
    // How the next key is waited for: clicks on the screen too, within ms milliseconds
    // (none below 0).
    virtual bool clicks() const { return false; }
    virtual int wait_ms() const { return -1; }
    virtual Outcome take(const pc::Key &key) = 0;
};

// Draws the view, then until it ends: waits for a key, hands it to the view, draws it again
// where the key changed it, beeps where it refused the key.
void run_view(View &view);
// The beep of a refused key in a view: the dialogue's tone, 1000 Hz for half a second, which
// holds no key back; a refusal while it sounds adds none.
void refusal_beep();

// A screen shown until a key, whichever.
class UntilAKey : public View {
  public:
    void draw() override;
    Outcome take(const pc::Key &) override { return ended; }
};
