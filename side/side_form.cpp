#include "side/side_form.h"

#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "access/accessible_texts.h"
#include "access/enter_on_buttons.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"
#include "export/save_writer.h"
#include "ui/colours.h"
#include "ui/text_fit.h"
#include "ui/value_keys.h"

namespace mernix {

SideForm::SideForm(QWidget* parent, const QString& objectName, const QString& caption, QSize clientSize,
                   SaveTable table, const SideConversionTable& conversions)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tabl(std::move(table)),
      conversions_(conversions),
      SaveDialog1(std::make_unique<QtSaveDialog>(this, QStringLiteral("Текст"), QStringLiteral("*.txt"))) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAccessibleName(caption);
    exposeAsWindow(this);
    setFixedSize(clientSize);
    setFont(systemPixelFont(11));
    paintWindow(this, Background::Silver);
    // Closing a side window only hides it, and it never keeps the program
    // running once the main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);
}

SideForm::~SideForm() = default;

void SideForm::addRow(const QString& valueName, QRect valuePlace, const QString& nameName, QRect namePlace,
                      const QString& unitName, const QFont& valueFont, const QFont& nameFont) {
    auto* value = new QLineEdit(this);
    value->setObjectName(valueName);
    value->setGeometry(valuePlace);
    value->setFont(valueFont);
    paintValueField(value, Colour::Navy);
    value->setAccessibleName(unitName);

    auto* name = new QLineEdit(unitName, this);
    name->setObjectName(nameName);
    name->setGeometry(namePlace);
    name->setFont(nameFont);
    name->setReadOnly(true);
    name->setFrame(false);
    paintAsLabel(name, Background::Silver, Colour::Navy);
    name->setCursorPosition(0);

    exposeAsLabel(name, value);

    rows_.push_back({value, name});
    const int row = rowCount();
    new ValueKeyFilter(value, FullStopRule::Dropped, [this, row](QChar& key) { EditKeyPress(row, key); });
}

QPushButton* SideForm::addButton(const QString& objectName, const QString& caption, QRect place, const QFont& font) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setGeometry(place);
    button->setFont(font);
    button->setAccessibleName(caption);
    pressWithEnter(button);
    return button;
}

QLineEdit* SideForm::valueField(int row) const {
    if (row < 1 || row > rowCount()) throw std::out_of_range("no such row");
    return rows_[static_cast<std::size_t>(row - 1)].value;
}

QLineEdit* SideForm::nameField(int row) const {
    if (row < 1 || row > rowCount()) throw std::out_of_range("no such row");
    return rows_[static_cast<std::size_t>(row - 1)].name;
}

void SideForm::EditKeyPress(int row, QChar& key) {
    if (applyValueKey(key, FullStopRule::Dropped)) Convert(row);
}

void SideForm::Convert(int row) {
    const long double x = StrToFloat(valueField(row)->text().toStdString());
    ConvertSide(conversions_, row, x, [this](int target, long double value) {
        QLineEdit* field = valueField(target);
        field->setText(QString::fromStdString(FloatToStr(value)));
        // Show the start of a number too long for the field, not its end.
        field->setCursorPosition(0);
    });
}

void SideForm::Save() {
    const std::optional<QString> chosen = SaveDialog1->chooseName();
    if (!chosen) return;
    for (int row = 1; row <= rowCount(); ++row)
        tabl.setCell(1, row, (valueField(row)->text() + u' ' + nameField(row)->text()).toStdString());
    WriteSaveTable(tabl, QFile::encodeName(*chosen).toStdString());
}

void SideForm::setSaveDialog(std::unique_ptr<SaveDialogPort> dialog) { SaveDialog1 = std::move(dialog); }

void SideForm::setVisible(bool visible) {
    placement_.beforeSetVisible(this, visible);
    QWidget::setVisible(visible);
}

}  // namespace mernix
