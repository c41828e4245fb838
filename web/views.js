// The page's buttons of the views, from the program's table of views: which are offered on
// the views the page is on, what each does, and the page's classes while a view runs on the
// screen. A row's button is the element of its name's id and any marked data-view-of with its
// name; one the page does not place goes under the screen, in #views.
var page_views = {
    ASKS: 1, REOPENS: 2, TOGGLES: 3, // as the table's PageButton numbers them
    rows: [],
    on: [], // the names of the views the page is on
    running: '', // the view running on the screen, '' for none

    // Whether one of the two rows cannot go with the other.
    clash: function (a, b) {
        return a !== b && (a.excludes.indexOf(b.name) >= 0 || b.excludes.indexOf(a.name) >= 0);
    },
    named: function (name) {
        return page_views.rows.filter(function (r) { return r.name === name; })[0];
    },
    // A view that cannot go with a sequence given: its own screen is of none.
    of_no_sequence: function (row) { return row.excludes.indexOf('bits') >= 0; },

    // A row of the table: its name, its number, what its button does, the button's text, and
    // on the view itself its text there ('' for not offered there) and whether it takes the
    // view away; the names it cannot go with.
    add: function (row) {
        page_views.rows.push(row);
        if (!row.kind) return;
        var buttons = Array.prototype.slice.call(
            document.querySelectorAll('[data-view-of="' + row.name + '"]'));
        var own = document.getElementById(row.name);
        if (!own) {
            own = document.createElement('button');
            own.id = row.name;
            document.getElementById('views').append(own);
        }
        row.buttons = [own].concat(buttons);
        row.buttons.forEach(function (button) {
            button.textContent = row.text;
            no_focus(button);
            /* The screen's display gives the row's view key while it waits for a key. */
            if (row.kind === page_views.ASKS) button.dataset.view = row.row;
            if (row.kind === page_views.REOPENS)
                button.addEventListener('click', function () { page_views.reopen(row); });
            if (row.kind === page_views.TOGGLES)
                button.addEventListener('click', function () { page_views.toggle(row, button); });
        });
    },

    // The page opened afresh on the row's view: the views that cannot go with it and its own
    // part taken out of the address, the sequence too where it takes none; then its name,
    // unless the page is on it and the button takes it away.
    reopen: function (row) {
        var off = page_views.on.indexOf(row.name) >= 0 && row.own_takes_away;
        page_address.reopen(function (part) {
            var other = page_views.named(part);
            if (part === row.name || (other && page_views.clash(row, other))) return false;
            return part !== 'bits' || !page_views.of_no_sequence(row);
        }, off ? [] : [row.name]);
    },

    // The row's text under the screen, shown and hidden by its button.
    toggle: function (row, button) {
        var shown = document.querySelector('[data-text-of="' + row.name + '"]');
        shown.hidden = !shown.hidden;
        button.setAttribute('aria-pressed', String(!shown.hidden));
    },

    // The views the page is on, each its class on-NAME: a button is not offered where its view
    // cannot go with one of them, unless its view is of no sequence and opens the page afresh,
    // which a page on any view can; on its own view it takes its text there, and is not
    // offered without one.
    set_on: function (names) {
        page_views.on = names;
        var on = page_views.rows.filter(function (r) { return names.indexOf(r.name) >= 0; });
        page_views.rows.forEach(function (row) {
            if (row.name) document.body.classList.toggle('on-' + row.name, on.indexOf(row) >= 0);
            if (!row.kind) return;
            var own = names.indexOf(row.name) >= 0;
            var anywhere = row.kind === page_views.REOPENS && page_views.of_no_sequence(row);
            row.hidden = own ? !row.own_text : !anywhere && on.some(function (other) {
                return page_views.clash(row, other);
            });
            row.buttons.forEach(function (button) {
                button.textContent = own ? row.own_text || row.text : row.text;
                button.hidden = row.hidden || (row.kind === page_views.TOGGLES && !row.shown);
            });
        });
    },

    // The text of each row whose button shows and hides it, as the screen kept has it: in the
    // element marked data-text-of with its name, as a table, its first line the header, the
    // first word of each row heading it; with none, neither the text nor the button.
    texts: function (named) {
        page_views.rows.forEach(function (row) {
            if (row.kind !== page_views.TOGGLES) return;
            var lines = (named[row.name] || '').split('\n').filter(function (line) {
                return line !== '';
            });
            var table = document.querySelector('[data-text-of="' + row.name + '"]');
            row.shown = lines.length > 0;
            row.buttons.forEach(function (button) { button.hidden = row.hidden || !row.shown; });
            if (!row.shown) {
                table.hidden = true;
                return;
            }
            fill_table(table, lines);
        });
        /* The codes' figures of merit, under the screen while it reads back, where the stats'
           columns are theirs and the note on the costs' columns is not shown. */
        var merit = (named.merit || '').split('\n').filter(function (line) { return line !== ''; });
        document.getElementById('stats-note').hidden = merit.length > 0;
        if (merit.length) fill_table(document.getElementById('merit-table'), merit);
    },

    // The view running on the screen ('' for none): the page's class for it, view-NAME; while
    // it runs, no button of a view that cannot go with it, nor, while one asked for from the
    // screen runs, of another asked for, can be pressed.
    set_running: function (name) {
        page_views.running = name;
        var running = page_views.named(name);
        page_views.rows.forEach(function (row) {
            if (row.name) document.body.classList.toggle('view-' + row.name, row.name === name);
            var asks = row.kind === page_views.ASKS;
            var off = !!running && (page_views.clash(row, running) ||
                                    asks && running.kind === page_views.ASKS);
            (row.buttons || []).forEach(function (button) { button.disabled = off; });
        });
    },

    // The names of the views shown, in the table's order, for the address.
    shown: function () {
        return page_views.rows.filter(function (row) {
            return row.name && (row.name === page_views.running || page_views.on.indexOf(row.name) >= 0);
        }).map(function (row) { return row.name; });
    }
};

// A table of lines of words: its first line the header, the first word of each row heading it.
function fill_table(table, lines) {
    table.tHead.replaceChildren(table_row(lines[0], true));
    table.tBodies[0].replaceChildren.apply(table.tBodies[0], lines.slice(1).map(function (line) {
        return table_row(line, false);
    }));
}

// A row of a table of words: th for the header's cells and each row's first, td for the rest.
function table_row(line, head) {
    var tr = document.createElement('tr');
    line.split(' ').filter(function (w) { return w !== ''; }).forEach(function (w, k) {
        var cell = document.createElement(head || k === 0 ? 'th' : 'td');
        cell.textContent = w;
        if (head) cell.scope = 'col';
        else if (k === 0) cell.scope = 'row';
        tr.appendChild(cell);
    });
    return tr;
}
