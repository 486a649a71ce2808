// SPDX-License-Identifier: GPL-3.0-or-later
// A side window as data: its caption and size, its rows (value field, unit
// name), its buttons, an optional note, the fonts and the tab order.
// SideForm builds every side window from one of these tables.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/side_conversions.h"
#include "catalogue/side_window.h"

namespace mernix {

// A place in the window's client area, in device-independent pixels.
struct Place {
    int x, y, width, height;
};

// One row: the value field Edit<row> and, to its right, the read-only
// name field Edit<row + number of rows> showing the unit's name.
struct SideRowLayout {
    const char* unitName;  // UTF-8
    Place value;
    Place name;
};

enum class SideButtonRole : std::uint8_t {
    Save,  // asks for a file name and writes the rows
    Exit,  // hides the window; its fields keep their texts
};

// A push button Button<number>.
struct SideButtonLayout {
    int number;
    const char* caption;  // UTF-8
    SideButtonRole role;
    Place place;
};

// A navy note centred on its designed place, as wide as its text needs
// within the window.
struct SideNoteLayout {
    const char* objectName;
    const char* text;  // UTF-8
    Place designed;
};

// One stop of the tab order: a row's value field or a button. The read-only
// name fields are no stops: there is nothing to do in them from the keyboard.
struct TabStop {
    enum Kind : std::uint8_t { Value, Button } kind;
    int number;  // the row, or the button's number
};

struct SideWindowLayout {
    SideWindow window;       // which one: its rows' definitions
    const char* objectName;  // "Form3"
    const char* caption;     // UTF-8
    int clientWidth, clientHeight;
    // Pixel sizes of the system face: value fields (narrowed to fit a long
    // number), name fields, buttons and note.
    int valuePixels, namePixels, buttonPixels;
    // The names share one face narrowed, and made smaller, until every name
    // fits its field; otherwise they keep the plain face.
    bool namesFitted;
    std::span<const SideRowLayout> rows;
    // Created in this order, after the rows and the note.
    std::span<const SideButtonLayout> buttons;
    const SideNoteLayout* note;  // none when null
    // What Tab and Shift+Tab visit, in the window's reading order (top to
    // bottom, then left to right), as in the main window.
    std::span<const TabStop> tabOrder;
    // The size of the save table: columns and rows, counted from 0.
    int saveColumns, saveRows;
    const SideConversionTable& (*conversions)();
};

// The table of a side window; throws std::out_of_range for SideWindow::None.
const SideWindowLayout& sideWindowLayout(SideWindow which);

}  // namespace mernix
