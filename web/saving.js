// The page's buttons that save the screen shown, and the one that copies its codes. The PNG is
// the kept screen's pixels as a canvas writes them, with the texts the program's own PNG
// carries put in after its header.

var page_saving = (function () {
    function download(name, parts, type) {
        var a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob(parts, {type: type}));
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
    }
    // The bytes of a C string, as they are.
    function bytes(at) { return HEAPU8.slice(at, HEAPU8.indexOf(0, at)); }
    var crc_table = [];
    for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ c >>> 1 : c >>> 1;
        crc_table[n] = c;
    }
    // A PNG text chunk: its length, type, keyword, a zero, the text, and the CRC of all but
    // the length.
    function text_chunk(keyword, text) {
        var data = new Uint8Array(keyword.length + 1 + text.length);
        for (var i = 0; i < keyword.length; i++) data[i] = keyword.charCodeAt(i);
        data.set(text, keyword.length + 1);
        var chunk = new Uint8Array(12 + data.length), view = new DataView(chunk.buffer);
        view.setUint32(0, data.length);
        chunk.set([116, 69, 88, 116], 4);
        chunk.set(data, 8);
        var crc = -1;
        for (var j = 4; j < 8 + data.length; j++) crc = crc_table[(crc ^ chunk[j]) & 255] ^ crc >>> 8;
        view.setUint32(8 + data.length, ~crc >>> 0);
        return chunk;
    }
    function png(width, height) {
        var texts = [['Title', bytes(_linecodes_title())],
                     ['Description', bytes(_linecodes_description())]];
        var canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        var at = _linecodes_pixels();
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, at, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
        canvas.toBlob(function (blob) {
            blob.arrayBuffer().then(function (buffer) {
                var file = new Uint8Array(buffer), header = 8 + 25, parts = [file];
                if (String.fromCharCode.apply(null, file.subarray(12, 16)) === 'IHDR') {
                    parts = [file.subarray(0, header)];
                    texts.forEach(function (t) {
                        if (t[1].length) parts.push(text_chunk(t[0], t[1]));
                    });
                    parts.push(file.subarray(header));
                }
                download('linecodes.png', parts, 'image/png');
            });
        }, 'image/png');
    }
    function svg() {
        download('linecodes.svg', [bytes(_linecodes_svg())], 'image/svg+xml');
    }
    // The clipboard where the browser gives it, else the older way through a selection.
    function copy() {
        var text = UTF8ToString(_linecodes_codes());
        function by_selection() {
            var area = document.createElement('textarea');
            area.value = text;
            document.body.appendChild(area);
            area.select();
            document.execCommand('copy');
            area.remove();
        }
        if (navigator.clipboard) navigator.clipboard.writeText(text).catch(by_selection);
        else by_selection();
    }
    return {
        set_up: function (width, height) {
            document.getElementById('save-png').addEventListener('click', function () {
                png(width, height);
            });
            document.getElementById('save-svg').addEventListener('click', svg);
            document.getElementById('copy').addEventListener('click', copy);
            /* Never focused, so that a key press ends the run and does not press the button. */
            document.querySelectorAll('#bar button, #views button').forEach(no_focus);
        },
        text_chunk: text_chunk
    };
})();
