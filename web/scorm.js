// The exercises' score for a learning platform that runs the page (SCORM 1.2): its API is
// looked for in the page's window, then in the frames around it and in the window that opened
// it, as the platforms' own search goes; where there is none, nothing is sent. The score goes
// when the exercises end or stop (once: a page runs them once, opened afresh for more): out of
// 100, passed at 60, incomplete when stopped.
var page_scorm = {
    // The API of the window or of one of its parents, a few frames up at most; a frame of
    // another site, which cannot be looked into, has none.
    api_of: function (win) {
        try {
            for (var up = 0; win && up <= 7; up++, win = win.parent) {
                if (win.API) return win.API;
                if (win.parent === win) break;
            }
        } catch (e) {
        }
        return null;
    },
    // score: the right answers, the questions there were, and "stopped" when they stopped.
    report: function (score) {
        var api = page_scorm.api_of(window) || page_scorm.api_of(window.opener);
        if (!api) return;
        var parts = score.split(' '), right = +parts[0], count = +parts[1];
        var status = parts[2] === 'stopped' ? 'incomplete'
                   : 100 * right >= 60 * count ? 'passed' : 'failed';
        api.LMSInitialize('');
        api.LMSSetValue('cmi.core.score.raw', String(Math.round(1000 * right / count) / 10));
        api.LMSSetValue('cmi.core.score.min', '0');
        api.LMSSetValue('cmi.core.score.max', '100');
        api.LMSSetValue('cmi.core.lesson_status', status);
        api.LMSCommit('');
        api.LMSFinish('');
    }
};
