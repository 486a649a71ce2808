// Saving the main window's values to a text file, and the question before
// leaving.
#include <QFile>
#include <QPushButton>

#include "app/Unit1.h"
#include "app/main_window_texts.h"
#include "app/message_port.h"
#include "export/save_dialog.h"
#include "export/save_writer.h"

using namespace mernix;

void TForm1::FillSaveTable() {
    auto line = [this](Slot slot) {
        return grid_.valueField(slot)->text().toStdString() + " - " + grid_.nameField(slot)->text().toStdString();
    };
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 13; ++r) tabl_.setCell(c, r, line({kMainColumns[c - 1], static_cast<std::uint8_t>(r)}));

    // After the 39 lines: the category's units of rows 14 and 15, and its
    // historic units while the panel shows them, so that no value the user
    // can see is left out of the file.
    extraSaveLines_.clear();
    for (Column column : kMainColumns) {
        for (int r = 14; r <= kMainRows; ++r) {
            const Slot slot{column, static_cast<std::uint8_t>(r)};
            if (unitAt(CategoryNumber, slot)) extraSaveLines_.push_back(line(slot));
        }
    }
    if (historicPanelOpen()) {
        for (Column column : {Column::H1, Column::H2}) {
            for (int r = 1; r <= kHistoricRows; ++r) {
                const Slot slot{column, static_cast<std::uint8_t>(r)};
                if (unitAt(CategoryNumber, slot)) extraSaveLines_.push_back(line(slot));
            }
        }
    }
}

// What the writer gets: tabl itself, or, when there are lines after its 39,
// one column holding tabl's lines in their order followed by those lines.
SaveTable TForm1::fileTable() const {
    if (extraSaveLines_.empty()) return tabl_;
    const int lineCount = 39 + static_cast<int>(extraSaveLines_.size());
    SaveTable lines(2, lineCount + 1);
    int row = 1;
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 13; ++r) lines.setCell(1, row++, tabl_.cell(c, r));
    for (const std::string& extra : extraSaveLines_) lines.setCell(1, row++, extra);
    return lines;
}

void TForm1::saveTo(const QString& nameFromDialog) {
    FillSaveTable();
    WriteSaveTable(fileTable(), QFile::encodeName(nameFromDialog).toStdString());
}

void TForm1::Button3Click() {
    const std::optional<QString> name = SaveDialog1->chooseName();
    if (!name) return;
    saveTo(*name);
}

void TForm1::N2Click() { Button3Click(); }

void TForm1::N3Click() {
    switch (messagePort().confirm(this, texts::kExitCaption, texts::kExitQuestion)) {
        case ConfirmAnswer::Yes:
            // A failed save raises its error here and the window stays open.
            if (const std::optional<QString> name = SaveDialog1->chooseName()) saveTo(*name);
            close();
            return;
        case ConfirmAnswer::No: close(); return;
        case ConfirmAnswer::Cancel: return;
    }
}
