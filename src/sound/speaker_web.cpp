// The speaker in a web page, through WebAudio.
// Supports:
//  - a square tone of the asked frequency, started at once and stopped on the audio clock
//    exactly when the waits that hold it end, so that it lasts as long as they do; or, for a
//    tone of a set length, when that length ends, with no wait and so no pause at all;
//  - the wait as a pause of the program alone: the page stays live, keys typed meanwhile are
//    kept, as on a terminal;
//  - the audio opened at the first tone, which comes after a key press, as browsers ask;
//  - each tone said in the page's live region, as the page's main words it.
// Lacks:
//  - sound in a browser without WebAudio, or one that will not open it: the wait alone, and the
//    page says why in one line.
#include <emscripten.h>

#include "sound/speaker.h"
#include "texts/texts.h"

namespace pc {

namespace {

// The scripts in the page are JavaScript, kept as written: clang-format takes === apart.
// clang-format off

// The tone sounding now: its oscillator, its start and how long it is held so far, in seconds.
// A tone of a set length (ms above 0) stops by itself, and while it sounds none starts. When
// the browser will not make it, the page says so in the words of failed, its "%s" the browser's
// reason.
EM_JS(void, tone_start, (int hertz, int ms, const char *failed), {
    var s = Module.speaker || (Module.speaker = {}), now = performance.now();
    if (ms && now < s.until) return;
    s.until = now + ms;
    if (s.tone) s.tone.stop();
    s.tone = null;
    /* Every tone of the program is a refusal's beep, said for those who cannot hear it. */
    if (hertz > 0 && Module.refused) Module.refused();
    var Audio = window.AudioContext || window.webkitAudioContext;
    if (hertz <= 0 || !Audio || s.broken) return;
    try {
        if (!s.audio) s.audio = new Audio();
        if (s.audio.state === "suspended") s.audio.resume().catch(function () {});
        var tone = s.audio.createOscillator(), volume = s.audio.createGain();
        tone.type = "square";
        tone.frequency.value = hertz;
        volume.gain.value = 0.18; /* as loud as the native tone */
        tone.connect(volume);
        volume.connect(s.audio.destination);
        tone.onended = function () { volume.disconnect(); };
        s.begin = s.audio.currentTime;
        s.held = 0;
        tone.start(s.begin);
        if (ms) tone.stop(s.begin + ms / 1000);
        s.tone = tone;
    } catch (e) {
        s.broken = true;
        if (Module.note)
            Module.note(UTF8ToString(failed).replace("%s", function () { return e.message; }));
    }
});

EM_JS(void, tone_hold, (int milliseconds), {
    var s = Module.speaker;
    if (!s || !s.tone) return;
    s.held += milliseconds / 1000;
    s.tone.stop(s.begin + s.held);
});

// A tone that no wait held stops now; one that was held stops when its last wait ends.
EM_JS(void, tone_stop, (), {
    var s = Module.speaker;
    if (!s || !s.tone) return;
    if (s.held === 0) s.tone.stop();
    s.tone = null;
});

EM_ASYNC_JS(void, pause_for, (int milliseconds), {
    await new Promise(function (done) { setTimeout(done, milliseconds); });
});
// clang-format on

void start(int hertz) {
    tone_start(hertz, 0, text(Text::sound_failed));
}

void tone_for(int hertz, int milliseconds) {
    tone_start(hertz, milliseconds, text(Text::sound_failed));
}

void stop() {
    tone_stop();
}

void wait(int milliseconds) {
    tone_hold(milliseconds);
    pause_for(milliseconds);
}

} // namespace

const SpeakerIo standard_speaker{start, stop, wait, tone_for};

} // namespace pc
