// Evaluated once inside GNOME Shell (org.gnome.Shell.Eval, unsafe mode):
// leaves `mernixProbe` in the shell's global object, whose functions the test
// then calls through Eval. It does what a user does in the overview (types
// into the search entry, presses Enter or clicks the provider's icon) and
// reads what the shell shows (the provider's rows, the focused window, the
// clipboard). Eval hands back each function's value as JSON.
(() => {
    const { Clutter, GLib, St } = imports.gi;
    const Main = imports.ui.main;

    const results = () => Main.overview._overview._controls._searchController._searchResults;
    const mernix = () => results()._providers.find(p => p.appInfo && p.appInfo.get_id() === 'mernix.desktop');
    const now = () => GLib.get_monotonic_time();
    let keyboard = null;
    const key = (keyval, state) => {
        if (!keyboard) {
            const seat = Clutter.get_default_backend().get_default_seat();
            keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        }
        keyboard.notify_keyval(now(), keyval, state);
    };
    const press = (...keyvals) => {
        keyvals.forEach(k => key(k, Clutter.KeyState.PRESSED));
        keyvals.reverse().forEach(k => key(k, Clutter.KeyState.RELEASED));
    };

    const probe = {
        // The provider as the shell loaded it: its launcher's file.
        provider() {
            const p = mernix();
            return p ? { desktopFile: p.appInfo.get_filename() } : null;
        },
        // Opens the overview with an empty entry and types `text` into it,
        // one character every `everyMs` as the entry's own key handling
        // inserts them, or all at once as a paste when `everyMs` is 0.
        // Until `want` shows as the provider's first row the shell looks
        // every 5 ms: `shown` is that moment, in ms after the last
        // character (negative when it showed before it).
        type(text, everyMs, want) {
            const entry = Main.overview.searchEntry;
            Main.overview.show();
            entry.set_text('');
            global.stage.set_key_focus(entry.clutter_text);
            const chars = Array.from(text);
            const state = { typed: 0, firstAt: now(), lastAt: 0, shownAt: 0 };
            this.state = state;
            const typeNext = () => {
                if (everyMs === 0) {
                    entry.set_text(text);
                    state.typed = chars.length;
                } else {
                    entry.clutter_text.insert_unichar(chars[state.typed]);
                    state.typed++;
                }
                if (state.typed < chars.length)
                    return GLib.SOURCE_CONTINUE;
                state.lastAt = now();
                return GLib.SOURCE_REMOVE;
            };
            typeNext();
            if (state.typed < chars.length)
                GLib.timeout_add(GLib.PRIORITY_DEFAULT, everyMs, typeNext);
            const started = now();
            GLib.timeout_add(GLib.PRIORITY_DEFAULT, 5, () => {
                if (this.state !== state)
                    return GLib.SOURCE_REMOVE;
                const rows = this.rows();
                if (rows.length > 0 && rows[0].title === want) {
                    state.shownAt = now();
                    return GLib.SOURCE_REMOVE;
                }
                return now() - started < 60e6 ? GLib.SOURCE_CONTINUE : GLib.SOURCE_REMOVE;
            });
            return chars.length;
        },
        typing() {
            const s = this.state;
            return {
                done: s.typed > 0 && s.lastAt > 0,
                entry: Main.overview.searchEntry.get_text(),
                shown: s.shownAt > 0 && s.lastAt > 0 ? (s.shownAt - s.lastAt) / 1000 : null,
                fromFirst: s.shownAt > 0 ? (s.shownAt - s.firstAt) / 1000 : null,
            };
        },
        // The provider's rows as the overview shows them.
        rows() {
            const p = mernix();
            if (!p || !p.display || !p.display.visible)
                return [];
            return p.display._content.get_children().map(row => ({
                title: row.label_actor ? row.label_actor.text : '',
                description: row._descriptionLabel ? row._descriptionLabel.text : '',
            }));
        },
        // Enter in the search entry: the shell activates its first result.
        enter() {
            global.stage.set_key_focus(Main.overview.searchEntry.clutter_text);
            press(Clutter.KEY_Return);
            return true;
        },
        // A click on the provider's icon beside its rows (LaunchSearch).
        clickProviderIcon() {
            mernix().display.providerInfo.emit('clicked', 1);
            return true;
        },
        // The window that has the keyboard, and whether the overview is up.
        focus() {
            const w = global.display.focus_window;
            return {
                title: w ? w.get_title() : null,
                overview: Main.overview.visible,
                windows: global.get_window_actors().map(a => a.meta_window.get_title()),
            };
        },
        // Empties the clipboard, then presses keyvals in the focused window.
        keysToFocusedWindow(names) {
            St.Clipboard.get_default().set_text(St.ClipboardType.CLIPBOARD, '');
            this.clipboard = null;
            press(...names.map(n => Clutter[`KEY_${n}`]));
            return true;
        },
        // Asks for the clipboard's text; `clipboard` holds it once it came.
        readClipboard() {
            St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD, (_c, text) => {
                this.clipboard = text;
            });
            return this.clipboard === undefined ? null : this.clipboard;
        },
        // Gives the keyboard to the window whose title starts with `title`.
        focusWindow(title) {
            const actor = global.get_window_actors().find(a => (a.meta_window.get_title() || '').startsWith(title));
            if (actor)
                Main.activateWindow(actor.meta_window);
            return !!actor;
        },
    };
    globalThis.mernixProbe = probe;
    return 'ready';
})();
