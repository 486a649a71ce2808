// Where the catalogue's slots and the side-window buttons sit in the main
// window's client area, in designed pixels. Qt-free, so that the catalogue
// can check at start that no button covers a field a category shows.
#pragma once

#include "catalogue/slot.h"

namespace mernix {

struct ClientRect {
    int x;
    int y;
    int width;
    int height;
    friend constexpr bool operator==(ClientRect, ClientRect) = default;
};

// Whether two places share at least one pixel.
constexpr bool overlaps(ClientRect a, ClientRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline constexpr int kValueFieldWidth = 100;
inline constexpr int kFieldHeight = 21;

// Row r lies at y = 96 + 24 (r - 1).
constexpr int slotRowY(int row) { return 96 + 24 * (row - 1); }

namespace detail {
struct ColumnPlace {
    int valueX;
    int nameX;
    int nameWidth;
};
// C1, C2, C3, H1, H2.
inline constexpr ColumnPlace kColumnPlaces[] = {
    {8, 112, 95}, {208, 312, 100}, {416, 520, 130}, {656, 760, 90}, {856, 960, 114},
};
constexpr const ColumnPlace& placeOf(Column c) { return kColumnPlaces[static_cast<int>(c)]; }
}  // namespace detail

constexpr int valueFieldX(Column column) { return detail::placeOf(column).valueX; }
constexpr int nameFieldX(Column column) { return detail::placeOf(column).nameX; }
constexpr int nameFieldWidth(Column column) { return detail::placeOf(column).nameWidth; }

constexpr ClientRect valueFieldPlace(Slot s) {
    return {valueFieldX(s.column), slotRowY(s.row), kValueFieldWidth, kFieldHeight};
}
constexpr ClientRect nameFieldPlace(Slot s) {
    return {nameFieldX(s.column), slotRowY(s.row), nameFieldWidth(s.column), kFieldHeight};
}

// The buttons that open side windows; a category shows them where it
// names a caption.
inline constexpr ClientRect kButton4Place{416, 120, 113, 25};
inline constexpr ClientRect kButton5Place{416, 152, 161, 25};

}  // namespace mernix
