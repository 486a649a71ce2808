// What the three side converters share: rows of a value field and a
// read-only name field, the key handler and conversion on Enter, saving the
// rows through the shared writer, hiding instead of closing, and centring on
// the main window the first time they are shown.
#pragma once

#include <QChar>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/side_conversion.h"
#include "export/save_dialog.h"
#include "export/save_table.h"
#include "ui/window_placement.h"

class QFont;
class QLineEdit;
class QPushButton;

namespace mernix {

class SideForm : public QWidget {
    Q_OBJECT
public:
    ~SideForm() override;

    // Key handler of the value field of row (from 1): key is the typed
    // character, set to 0 to swallow it. Enter runs Convert for the row and
    // lets its errors (MernixError) reach the application's error handler.
    void EditKeyPress(int row, QChar& key);

    // Enter in the value field of row: reads its text and prints the other
    // rows with FloatToStr in the order of the window's table.
    void Convert(int row);

    // "Сохранить": asks for a name, fills tabl with "value name" per row and
    // writes it. Cancelling the dialog changes nothing.
    void Save();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    QLineEdit* valueField(int row) const;
    QLineEdit* nameField(int row) const;
    const SaveTable& saveTable() const { return tabl; }

    // The window's own save dialog (SaveDialog1).
    SaveDialogPort& saveDialog() const { return *SaveDialog1; }
    // Replaces the save dialog (tests answer it themselves).
    void setSaveDialog(std::unique_ptr<SaveDialogPort> dialog);

    void setVisible(bool visible) override;

protected:
    // conversions: the window's table of formulas, one row per unit row.
    SideForm(QWidget* parent, const QString& objectName, const QString& caption, QSize clientSize, SaveTable table,
             const SideConversionTable& conversions);

    // Adds the next row: its value field and name field at their places.
    void addRow(const QString& valueName, QRect valuePlace, const QString& nameName, QRect namePlace,
                const QString& unitName, const QFont& valueFont, const QFont& nameFont);
    QPushButton* addButton(const QString& objectName, const QString& caption, QRect place, const QFont& font);

    // Room for text in a line edit of a width: its margins taken off.
    static constexpr int textRoom(int fieldWidth, bool framed) { return fieldWidth - (framed ? 8 : 5); }
    // A long printed number, to narrow the value fields' font by.
    static inline const QString kTypicalLongNumber = QStringLiteral("9,5367431640625E-7");

    SaveTable tabl;

private:
    struct Row {
        QLineEdit* value;
        QLineEdit* name;
    };

    std::vector<Row> rows_;
    const SideConversionTable& conversions_;
    std::unique_ptr<SaveDialogPort> SaveDialog1;
    FirstShowPlacement placement_;
};

}  // namespace mernix
