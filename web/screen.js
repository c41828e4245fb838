// The web display's screen: the canvas #screen, its pixels straight from the program's memory,
// shown in the room under the bar of buttons (#bar) as the screen alone would be, whatever the
// view: at the largest whole number of device pixels a screen pixel can take, where that is at
// least the screen's own size in CSS pixels and fills nine tenths of the room; else as large as
// the room allows, though never below half the screen's size where the page is wider (a short
// window scrolls). Where that size is no whole number of device pixels a screen pixel, the
// screen is drawn again at it on #sharp, laid over #screen. What stands with it (#side: the
// views' buttons, keys and texts) goes beside it where the page leaves room for it, else under
// it. Fitted as each screen is shown, and again whenever the window changes size.
var web_screen = {
    SIDE: 288, // the least room beside the screen for what stands with it, 18em
    fit: function () {
        var canvas = document.getElementById('screen'), sharp = document.getElementById('sharp');
        var width = web_screen.width, height = web_screen.height;
        var ratio = window.devicePixelRatio || 1;
        var room_width = document.documentElement.clientWidth;
        var room_height = window.innerHeight -
                          document.getElementById('bar').getBoundingClientRect().bottom -
                          window.scrollY;
        var by_width = room_width / width, by_height = room_height / height;
        var fits = Math.min(by_width, by_height);
        var whole = Math.floor(fits * ratio) / ratio;
        var scale = whole >= 1 && whole >= 0.9 * fits ? whole
                                                      : Math.max(fits, Math.min(by_width, 0.5));
        var device_width = Math.floor(width * scale * ratio);
        var device_height = Math.floor(height * scale * ratio);
        canvas.style.width = sharp.style.width = device_width / ratio + 'px';
        canvas.style.height = sharp.style.height = device_height / ratio + 'px';
        document.getElementById('stage').classList.toggle(
            'beside', room_width - device_width / ratio >= web_screen.SIDE);
        /* At a whole number of device pixels a screen pixel the canvas's own pixels are sharp;
           at any other size the screen is drawn again at the size it is shown, in device
           pixels. */
        var whole_multiple = device_width % width === 0 &&
                             device_width / width * height === device_height;
        var wanted = !whole_multiple && device_height > 0 &&
                     document.body.classList.contains('screen-shown');
        web_screen.sharp_size = wanted ? [device_width, device_height] : null;
        if (!wanted) sharp.hidden = true;
        /* Drawn in the frame after, once for a storm of resizes: the screen shows at once, as
           its pixels, and is sharp a frame later. */
        if (!wanted || web_screen.sharp_due) return;
        web_screen.sharp_due = true;
        requestAnimationFrame(web_screen.draw_sharp);
    },
    sharp_size: null,
    sharp_due: false,
    draw_sharp: function () {
        var sharp = document.getElementById('sharp'), size = web_screen.sharp_size;
        web_screen.sharp_due = false;
        if (!size) return;
        if (sharp.width !== size[0]) sharp.width = size[0];
        if (sharp.height !== size[1]) sharp.height = size[1];
        var drawn = _linecodes_sharp(size[0], size[1]);
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, drawn, size[0] * size[1] * 4);
        sharp.getContext('2d').putImageData(new ImageData(pixels, size[0], size[1]), 0, 0);
        sharp.hidden = false;
    },
    width: 0,
    height: 0,
    listening: false,
    // The new pixels in, then fitted, so that #sharp is drawn from the screen now shown.
    show: function (rgba, width, height) {
        var canvas = document.getElementById('screen');
        document.body.classList.add('screen-shown');
        web_screen.width = width;
        web_screen.height = height;
        if (!web_screen.listening) {
            web_screen.listening = true;
            window.addEventListener('resize', web_screen.fit);
        }
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
        web_screen.fit();
    }
};
