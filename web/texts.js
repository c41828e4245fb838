// The page's own texts in the run's language, as the program hands them over: its title,
// language, help lines and buttons; its theme; what each code is; while stepping, what the bit
// shown does.
var page_texts = {
    // The language button names the other language and opens the page afresh in it, the rest
    // of the address kept; the help speaks of tapping where the page is used by touch.
    set: function (lang, title, help, touch_help, again, png, svg, copy, other, other_lang) {
        document.documentElement.lang = lang;
        page_address.lang = lang;
        document.title = title;
        document.getElementById('help').textContent = page_texts.touch() ? touch_help : help;
        [['again', again], ['save-png', png], ['save-svg', svg], ['copy', copy],
         ['lang', other]].forEach(function (b) {
            document.getElementById(b[0]).textContent = b[1];
        });
        page_address.reopens(document.getElementById('lang'), 'lang', other_lang);
    },
    // Where the page is used by touch.
    touch: function () {
        return !!window.matchMedia && matchMedia('(pointer: coarse)').matches;
    },
    // A help line under on-screen keys, where the page is used by touch: there the screen's
    // own help line speaks of keys and clicks.
    touch_help: function (id, text) {
        if (page_texts.touch()) document.getElementById(id).textContent = text;
    },
    // The page in the theme of its screen: light, the page itself dark on light too. The theme
    // button names the other theme and opens the page afresh in it, the rest of the address
    // kept.
    theme: function (light, other, other_name) {
        document.body.classList.toggle('light', light);
        var button = document.getElementById('theme');
        button.textContent = other;
        page_address.reopens(button, 'theme', other_name);
    },
    // The run rule's button names the other rule and opens the page afresh with #runs=any
    // added or taken out, the rest of the address kept.
    runs: function (free, other) {
        var button = document.getElementById('runs');
        button.textContent = other;
        button.hidden = false;
        no_focus(button);
        button.addEventListener('click', function () {
            page_address.reopen(function (part) { return part !== 'runs'; },
                                free ? [] : ['runs=any']);
        });
    },
    // What a code is, under the screen: its paragraph as the program says it, as plain text.
    explained: function (code, text) {
        var p = document.createElement('p');
        p.dataset.code = code;
        p.textContent = text;
        document.getElementById('codes').appendChild(p);
    },
    // While stepping, what the bit shown does, in #lesson; empty, nothing.
    lesson: function (text) {
        document.getElementById('lesson').textContent = text;
    },
    // The button that runs the program again, from the menu, once it is pressed; till then the
    // last screen kept stays shown, with what saves it, and the console under it ends with a
    // line of its own that says the run ended.
    again: function (kept, ended) {
        var again = document.getElementById('again'), keypad = document.getElementById('keypad');
        var moved = [document.getElementById('console'), document.getElementById('start')];
        var c = Module.console, line = (c.col ? '\n' : '') + ended + '\n';
        for (var i = 0; i < line.length; i++) c.put(line[i]);
        c.show();
        again.hidden = false;
        document.body.classList.toggle('ended', kept);
        if (kept) document.getElementById('stage').after(moved[0], moved[1]);
        return new Promise(function (done) { again.onclick = done; }).then(function () {
            again.onclick = null;
            again.hidden = true;
            document.body.classList.remove('ended');
            keypad.before(moved[0]);
            keypad.after(moved[1]);
        });
    }
};
