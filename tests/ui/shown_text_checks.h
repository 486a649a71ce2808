// Checks of what a line edit shows of its text, shared by the tests of every
// window: a number must never read as another number, a name must show its start.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <string>

#include "ui/number_field.h"
#include "ui/text_fit.h"

namespace mernix::testing {

inline const QString kElisionMark = QStringLiteral("\u2026");

// Whether a Qt line edit showing its text with the cursor at the end had to
// scroll it: then the cursor stands less far from the start than the text is
// wide. The line edit must paint itself (a plain one, or a number field whose
// text is not cut).
inline bool scrolledToItsEnd(QLineEdit& field) {
    const int keep = field.cursorPosition();
    field.setCursorPosition(0);
    field.grab();
    const int start = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(int(field.text().size()));
    field.grab();
    const int end = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(keep);
    return end - start < field.fontMetrics().horizontalAdvance(field.text());
}

// shown is text whole when it fits room, else a start of it with one mark,
// followed by nothing or by text's exponent, and as wide as room at most.
inline void expectReadsAsItsNumber(const QString& text, const QString& shown, const QFontMetrics& metrics, int room,
                                   const std::string& where = {}) {
    const std::string said =
        where + " \"" + text.toStdString() + "\" in " + std::to_string(room) + " shows \"" + shown.toStdString() + "\"";
    if (metrics.horizontalAdvance(text) <= room) {
        EXPECT_EQ(shown, text) << said;
        return;
    }
    ASSERT_EQ(shown.count(kElisionMark), 1) << said;
    const qsizetype mark = shown.indexOf(kElisionMark);
    EXPECT_TRUE(text.startsWith(shown.left(mark))) << said;
    const QString after = shown.mid(mark + 1);
    const qsizetype exponent = text.indexOf(u'E');
    if (!after.isEmpty()) {
        EXPECT_EQ(after, text.mid(exponent)) << said;
    }
    if (shown != kElisionMark) {
        EXPECT_LE(metrics.horizontalAdvance(shown), room) << said;
    }
    // The exponent goes only when not even one digit fits beside it.
    if (exponent > 0) {
        const QString shortest = text.left(text.startsWith(u'-') ? 2 : 1) + kElisionMark + text.mid(exponent);
        if (metrics.horizontalAdvance(shortest) <= room) {
            EXPECT_FALSE(after.isEmpty()) << said;
        }
    }
}

// A number field as it stands: what it shows reads as its number, in a face
// no smaller than the readable minimum, and a whole text is shown by the line
// edit itself from its first character.
inline void expectFieldReadsAsItsNumber(NumberField& field, const std::string& where) {
    const int room = lineEditTextRoom(field);
    expectReadsAsItsNumber(field.text(), field.shownText(), field.fontMetrics(), room, where);
    EXPECT_GE(field.font().pixelSize(), kSmallestNumberPixelSize) << where;
    if (field.isElided()) {
        EXPECT_EQ(field.toolTip(), field.text()) << where;
    } else {
        EXPECT_FALSE(scrolledToItsEnd(field)) << where << " \"" << field.text().toStdString() << "\"";
    }
}

}  // namespace mernix::testing
