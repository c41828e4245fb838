// Keyboards and screen readers: Enter and Space on a focused button are the button's; Tab while
// the screen takes the keys goes from one shown button to the next (Shift back), round; what
// the screen shows is said in words, as the canvas's label, as a table of the codes and in the
// live region #said, as is a refusal's beep: as the console wrote it (its last row) or, on the
// screen, in the words the screen says it in.
var page_access = {
    set_up: function () {
        function shown(el) { return el.getClientRects().length > 0; }
        function focused_button() {
            var el = document.activeElement;
            return el && el.tagName === 'BUTTON' && !el.disabled && shown(el);
        }
        Module.controls = {
            takes: function (e) { return (e.key === 'Enter' || e.key === ' ') && focused_button(); },
            tab: function (back) {
                var all = Array.prototype.filter.call(document.querySelectorAll('button'),
                    function (b) { return !b.disabled && shown(b); });
                if (!all.length) return;
                var at = all.indexOf(document.activeElement);
                var next = back ? (at <= 0 ? all.length - 1 : at - 1) : (at + 1) % all.length;
                all[next].focus();
            }
        };
        /* Said with the frame that shows the refusal on the console, not before it. */
        Module.refused = function () {
            requestAnimationFrame(function () {
                if (document.body.classList.contains('screen-shown'))
                    return page_access.say(page_access.refusal);
                var rows = Module.console ? Module.console.rows : [];
                for (var i = rows.length - 1; i >= 0; i--)
                    if (rows[i].trim()) return page_access.say(rows[i].trim());
            });
        };
    },
    said: null, // the words said last
    refusal: '', // why the screen kept last refused a key, in its words
    // A new line each time, so that the same words said twice are heard twice.
    say: function (text) {
        var line = document.createElement('p');
        line.textContent = text;
        document.getElementById('said').replaceChildren(line);
        page_access.said = text;
    },
    // A screen that is no figure (a question): its words, said each time.
    words: function (words) {
        document.getElementById('screen').setAttribute('aria-label', words);
        page_access.say(words);
    },
    // A figure: its label on the canvas, the codes as a table of a row a band (its label, then
    // its symbols, as --print writes them), said for the run's first screen and whenever it
    // differs from what was said last; and on paper, the same label over the screen as its SVG,
    // put in once the screen is painted, so that the SVG writer never delays the frame.
    figure: function (words, codes, first) {
        var table = document.getElementById('codes-text');
        document.getElementById('screen').setAttribute('aria-label', words);
        table.caption.textContent = words;
        var rows = codes.split('\n').filter(function (line) {
            return line !== '';
        }).map(function (line) {
            var cut = line.indexOf(' '), row = document.createElement('tr');
            var name = document.createElement('th'), symbols = document.createElement('td');
            name.scope = 'row';
            name.textContent = line.slice(0, cut);
            symbols.textContent = line.slice(cut).trim();
            row.append(name, symbols);
            return row;
        });
        table.tBodies[0].replaceChildren.apply(table.tBodies[0], rows);
        if (first || words !== page_access.said) page_access.say(words);
        var paper = document.getElementById('paper');
        paper.firstElementChild.textContent = words;
        if (page_access.paper_due) return;
        page_access.paper_due = true;
        requestAnimationFrame(function () {
            setTimeout(function () {
                page_access.paper_due = false;
                var svg = new DOMParser().parseFromString(UTF8ToString(_linecodes_paper_svg()),
                                                          'image/svg+xml');
                paper.lastElementChild.replaceChildren(document.importNode(svg.documentElement, true));
            });
        });
    },
    paper_due: false
};
