// In-process stand-ins for the console, the speaker and the display, so that the whole program
// runs inside a test: scripted input, captured output, counted beeps, no waiting.
#pragma once
#include <string>
#include <vector>

#include "console/keys.h"
#include "picture/raster.h"

struct Beep {
    int hertz;
    int milliseconds; // how long the tone was held
};

// Puts the fakes in place for as long as it lives, then the real ones back.
class FakePlatform {
  public:
    explicit FakePlatform(const std::string &input, bool terminal = false);
    ~FakePlatform();

    static std::string output;      // everything written to the console
    static std::vector<Beep> beeps; // every tone, in order
    // Every call to the speaker, in order: "start 1000 ", "wait 500 ", "stop ", "tone 1000 500 ".
    static std::string speaker;
    static int keys_waited; // getch calls on the graphics screen
    // The display's keys (arrows and clicks too), given before any of the input's; set after
    // the platform is put in place.
    static std::vector<pc::Key> keys;
    static std::vector<pc::Framebuffer> shown;   // every screen the display showed, in order
    static std::vector<std::string> texts_shown; // the texts of every screen shown, in order
    static std::vector<int> limits; // the time limit of every wait for a key, -1 for none
};
