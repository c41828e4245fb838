// The page's address (#bits=...&lang=...&explore): its parts as the page read them when it
// opened (Module.address), the address kept saying what is shown, and the page opened afresh
// with a part of it changed.
var page_address = {
    lang: '', // the run's language, as the address names it
    taken: '', // the part last measured, for the program to copy
    // The byte length of the part's value, its nuls shown as the replacement mark, kept for
    // the program to copy; -1 for none, or for a name alone.
    measure: function (name) {
        var value = (Module.address || {})[name];
        if (typeof value !== 'string') return -1;
        page_address.taken = value.split(String.fromCharCode(0)).join(String.fromCharCode(0xfffd));
        return lengthBytesUTF8(page_address.taken);
    },
    // Whether the address names the part at all, with a value or alone.
    has: function (name) {
        return name in (Module.address || {});
    },
    // What is shown, replaced in place (no entry in the history, no reload): the sequence,
    // the run's language, the theme, the run rule, the conventions and the codes as they were given, the
    // seed the screen was drawn from or
    // else the one given, then the names of the views shown.
    follow: function (bits, seed, views) {
        var given = Module.address || {}, parts = [];
        if (bits) parts.push('bits=' + bits);
        parts.push('lang=' + page_address.lang);
        if (typeof given.theme === 'string') parts.push('theme=' + encodeURIComponent(given.theme));
        if (typeof given.runs === 'string') parts.push('runs=' + encodeURIComponent(given.runs));
        if (typeof given.convention === 'string') // its commas kept, for an address to read
            parts.push('convention=' + given.convention.split(',').map(encodeURIComponent).join(','));
        if (typeof given.codes === 'string')
            parts.push('codes=' + given.codes.split(',').map(encodeURIComponent).join(','));
        if (seed) parts.push('seed=' + seed);
        else if (typeof given.seed === 'string') parts.push('seed=' + encodeURIComponent(given.seed));
        history.replaceState(history.state, '', '#' + parts.concat(views).join('&'));
    },
    // The page opened afresh: the parts of its address whose names kept(name) keeps, then
    // those added (name=value, or the name alone).
    reopen: function (kept, added) {
        var parts = location.hash.slice(1).split('&').filter(function (part) {
            return part !== '' && kept(part.split('=')[0]);
        });
        location.hash = parts.concat(added).join('&');
        location.reload();
    },
    // A button that opens the page afresh with name=value in its address, the rest kept.
    reopens: function (button, name, value) {
        button.hidden = false;
        no_focus(button);
        button.addEventListener('click', function () {
            page_address.reopen(function (part) { return part !== name; }, [name + '=' + value]);
        });
    }
};
