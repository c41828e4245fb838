// What the page shows of each screen the program keeps, from the texts and values the program
// hands on with it (codes, stats, lesson, bits, seed, view, refused, score): the view running
// on it, why it refused a key, the exercises' score for a learning platform, and, for a figure
// (a screen of a sequence or of a seed, which the address can open again), its words, its
// address and its texts; a question's screen is said as the program words it.
var page_shown = {
    kept: function (label, named, last, first) {
        page_views.set_running(last ? '' : named.view || '');
        if (last && named.score) page_scorm.report(named.score);
        page_access.refusal = named.refused || '';
        if (!named.bits && !named.seed) return page_access.words(label);
        page_access.figure(label, named.codes || '', first);
        page_address.follow(named.bits || '', named.seed || '', page_views.shown());
        page_views.texts(named);
        page_texts.lesson(named.lesson || '');
    }
};

// count pairs of C strings from at on, as an object: {name: text}.
function c_pairs(at, count) {
    var pairs = {};
    for (var k = 0; k < count; k++)
        pairs[UTF8ToString(HEAPU32[(at >> 2) + 2 * k])] = UTF8ToString(HEAPU32[(at >> 2) + 2 * k + 1]);
    return pairs;
}

// The words of a C string that holds them, a space between each; none for an empty one.
function c_words(at) {
    var text = UTF8ToString(at);
    return text ? text.split(' ') : [];
}
