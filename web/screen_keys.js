// The web display's keys and clicks while the screen is shown, each as the kind of keys.h's
// Key, its byte and its point: a byte, the arrows, Home, End or Delete; with clicks wanted, a
// click on the canvas at the screen pixel under it; a page button marked data-view="N", the
// key that asks for the view of row N. What comes while the program is busy (drawing) waits for
// it, as a terminal keeps the keys typed.
var web_screen_keys = {
    // Numbered as keys.h has them.
    CHAR: 1, LEFT: 2, RIGHT: 3, VIEW: 4, CLICK: 5, UP: 6, DOWN: 7, HOME: 8, END: 9, DELETE: 10,
    TIMEOUT: 12,
    queue: [],
    waiter: null,
    clicks: false,

    give: function (key) {
        var k = web_screen_keys;
        if (!k.waiter) return k.queue.push(key);
        var waiter = k.waiter;
        k.waiter = null;
        waiter(key);
    },

    set_up: function (width, height) {
        var k = web_screen_keys;
        var not_keys = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
                        'ScrollLock', 'Fn', 'FnLock', 'Hyper', 'Super', 'Symbol', 'SymbolLock',
                        'Dead', 'Unidentified', 'Process'];
        var named = {Enter: [k.CHAR, 13], Escape: [k.CHAR, 27], Backspace: [k.CHAR, 8],
                     ArrowLeft: [k.LEFT, 0], ArrowRight: [k.RIGHT, 0], ArrowUp: [k.UP, 0],
                     ArrowDown: [k.DOWN, 0], Home: [k.HOME, 0], End: [k.END, 0],
                     Delete: [k.DELETE, 0]};
        var canvas = document.getElementById('screen');
        function shown() { return document.body.classList.contains('screen-shown'); }
        /* Before every other listener of the page, so that neither a button nor the console
           takes the key. */
        window.addEventListener('keydown', function (e) {
            var function_key = e.key.length > 1 && e.key[0] === 'F' && !isNaN(e.key.slice(1));
            if (!shown() || e.repeat || e.ctrlKey || e.altKey || e.metaKey || function_key ||
                not_keys.indexOf(e.key) >= 0 || Module.controls.takes(e))
                return;
            e.preventDefault();
            e.stopImmediatePropagation();
            /* Tab goes to the next button and is no key of the program's. */
            if (e.key === 'Tab') return Module.controls.tab(e.shiftKey);
            /* A key is what it says or nothing: one printable ASCII character, or a key the
               program knows by its name; any other (a letter of another alphabet, a
               non-breaking space, a key of no use here) is the byte 0, which no key of the
               program's is and which ends a wait for any key. */
            var ascii = e.key.length === 1 && e.key >= ' ' && e.key <= '~';
            var key = ascii ? [k.CHAR, e.key.charCodeAt(0)]
                            : Object.prototype.hasOwnProperty.call(named, e.key) ? named[e.key]
                                                                                : [k.CHAR, 0];
            k.give([key[0], key[1], 0, 0]);
        }, true);
        /* The canvas is scaled: the screen pixel under the click, from where it is laid out. A
           pointer's press, so that a mouse and a finger each give one; where clicks are not
           wanted, a press is a key that says nothing, which ends a wait for any key. */
        canvas.addEventListener('pointerdown', function (e) {
            if (!shown() || e.button !== 0) return;
            if (!k.clicks) {
                e.preventDefault();
                return k.give([k.CHAR, 0, 0, 0]);
            }
            var box = canvas.getBoundingClientRect();
            var x = Math.floor((e.clientX - box.left) * width / box.width);
            var y = Math.floor((e.clientY - box.top) * height / box.height);
            if (x < 0 || y < 0 || x >= width || y >= height) return;
            e.preventDefault();
            k.give([k.CLICK, 0, x, y]);
        });
        /* A button that is pressed asks for its view; one the page disables is never pressed. */
        document.addEventListener('click', function (e) {
            var button = e.target.closest && e.target.closest('[data-view]');
            if (button && shown()) k.give([k.VIEW, 0, Number(button.dataset.view), 0]);
        });
    },

    // The next key: its kind, byte, x and y; with ms at 0 or above, the kind of no key
    // (TIMEOUT) once ms milliseconds pass without one.
    next: function (clicks, ms) {
        var k = web_screen_keys;
        k.clicks = clicks;
        if (k.queue.length) return Promise.resolve(k.queue.shift());
        return new Promise(function (done) {
            var timer = ms < 0 ? null : setTimeout(function () {
                k.waiter = null;
                done([k.TIMEOUT, 0, 0, 0]);
            }, ms);
            k.waiter = function (given) {
                clearTimeout(timer);
                done(given);
            };
        });
    },

    // Keys that came after the last one the program took go nowhere.
    hide: function () {
        document.body.classList.remove('screen-shown');
        web_screen_keys.queue = [];
        web_screen_keys.clicks = false;
    }
};
