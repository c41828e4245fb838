// The page's on-screen keys: a tap or a click on one is its key pressed, the same keydown a
// keyboard gives, so that it takes the same way to the console or the screen; the keys that
// type a name type it as keys pressed one by one. Neither they nor the page's other buttons
// take the focus from a pointer, so that a key typed after one is not taken by it.

function no_focus(button) {
    button.addEventListener('mousedown', function (e) { e.preventDefault(); });
}

function key_pressed(key) {
    document.body.dispatchEvent(new KeyboardEvent('keydown', {
        key: key, bubbles: true, cancelable: true
    }));
}

var page_keys = {
    set_up: function () {
        document.querySelectorAll('[data-key]').forEach(function (button) {
            no_focus(button);
            button.addEventListener('click', function () { key_pressed(button.dataset.key); });
        });
    },
    // The text on the on-screen keys of that key; the others show their key's own character.
    named: function (key, name) {
        document.querySelectorAll('[data-key]').forEach(function (button) {
            if (button.dataset.key === key) button.textContent = name;
        });
    },
    // In place of each <template data-names>, a key for each name, which types it.
    names: function (names) {
        document.querySelectorAll('template[data-names]').forEach(function (place) {
            place.replaceWith.apply(place, names.map(function (name) {
                var button = document.createElement('button');
                button.dataset.type = name;
                button.tabIndex = -1;
                button.textContent = name;
                no_focus(button);
                button.addEventListener('click', function () {
                    name.split('').forEach(key_pressed);
                });
                return button;
            }));
        });
    }
};
