#include "side/side_form.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <stdexcept>

#include "access/accessible_texts.h"
#include "access/enter_on_buttons.h"
#include "access/focus_path.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"
#include "export/save_writer.h"
#include "ui/colours.h"
#include "ui/event_wiring.h"
#include "ui/number_field.h"
#include "ui/text_fit.h"
#include "ui/value_keys.h"

namespace mernix {

namespace {

QRect placeRect(Place place) { return QRect(place.x, place.y, place.width, place.height); }

// A long printed number, to narrow the value fields' font by.
const QString& typicalLongNumber() {
    static const QString number = QStringLiteral("9,5367431640625E-7");
    return number;
}

}  // namespace

SideForm::SideForm(QWidget* parent, const SideWindowLayout& layout)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tabl(layout.saveColumns, layout.saveRows),
      layout_(layout),
      conversions_(&layout.conversions()),
      SaveDialog1(std::make_unique<QtSaveDialog>(this, QStringLiteral("Текст"), QStringLiteral("*.txt"))) {
    const QString caption = QString::fromUtf8(layout.caption);
    setObjectName(QString::fromLatin1(layout.objectName));
    setWindowTitle(caption);
    setAccessibleName(caption);
    exposeAsWindow(this);
    setFixedSize(layout.clientWidth, layout.clientHeight);
    setFont(systemPixelFont(11));
    paintWindow(this, Background::Silver);
    // Closing a side window only hides it, and it never keeps the program
    // running once the main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    for (std::size_t i = 0; i < layout.rows.size(); ++i) addRow(static_cast<int>(i) + 1, layout.rows[i]);
    if (layout.note) addNote(*layout.note);
    for (const SideButtonLayout& button : layout.buttons) {
        QPushButton* pushButton = addButton(button);
        connectHandler(pushButton, &QPushButton::clicked, this,
                       [this, number = button.number] { ButtonClick(number); });
    }
    // Escape closes the window, as "Выход" does. A shortcut, because the
    // value fields' key filter takes every key that carries text.
    connectHandler(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { hide(); });
    for (std::size_t i = 1; i < layout.tabOrder.size(); ++i)
        setTabOrder(tabStop(layout.tabOrder[i - 1]), tabStop(layout.tabOrder[i]));
    // The window is made after the main window's first frame, so its faces
    // are fitted now rather than at its first opening, which stays quick.
    applyFaces();
    writeNameTips();
    hide();
}

SideForm::~SideForm() = default;

void SideForm::addRow(int row, const SideRowLayout& layout) {
    const QString unitName = QString::fromUtf8(layout.unitName);
    auto* value = new NumberField(this);
    value->setObjectName(QStringLiteral("Edit%1").arg(row));
    value->setGeometry(placeRect(layout.value));
    paintValueField(value, Colour::Navy);
    value->setAccessibleName(unitName);

    auto* name = new QLineEdit(unitName, this);
    name->setObjectName(QStringLiteral("Edit%1").arg(row + static_cast<int>(layout_.rows.size())));
    name->setGeometry(placeRect(layout.name));
    name->setReadOnly(true);
    // A click may still select the name to copy it; Tab passes it by.
    name->setFocusPolicy(Qt::ClickFocus);
    name->setFrame(false);
    paintAsLabel(name, Background::Silver, Colour::Navy);
    name->setCursorPosition(0);

    exposeAsLabel(name, value);

    rows_.push_back({value, name});
    new ValueKeyFilter(value, FullStopRule::Dropped, [this, row](QChar& key) { EditKeyPress(row, key); });
}

void SideForm::addNote(const SideNoteLayout& note) {
    auto* label = new QLabel(QString::fromUtf8(note.text), this);
    label->setObjectName(QString::fromLatin1(note.objectName));
    label->setGeometry(placeRect(note.designed));
    label->setAlignment(Qt::AlignCenter);
    setTextColour(label, QPalette::WindowText, Colour::Navy);
    note_ = label;
}

QPushButton* SideForm::addButton(const SideButtonLayout& layout) {
    const QString caption = QString::fromUtf8(layout.caption);
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Button%1").arg(layout.number));
    button->setGeometry(placeRect(layout.place));
    button->setAccessibleName(caption);
    pressWithEnter(button);
    return button;
}

void SideForm::applyFaces() {
    const SideWindowLayout& layout = layout_;
    // The rooms are the fields' own, by the style's margins.
    const int valueRoom = lineEditTextRoom(*rows_.front().value);
    const QFont valueFont = fittingFont(systemPixelFont(layout.valuePixels), typicalLongNumber(), valueRoom, false);
    // One font for all names, so that they stay alike.
    QFont nameFont = systemPixelFont(layout.namePixels);
    if (layout.namesFitted)
        for (const Row& row : rows_) nameFont = fittingFont(nameFont, row.name->text(), lineEditTextRoom(*row.name));
    for (const Row& row : rows_) {
        // A number wider still is narrowed further, or shown cut with a mark.
        row.value->setDesignedFont(valueFont);
        row.name->setFont(nameFont);
        row.name->setCursorPosition(0);
    }
    const QFont buttonFont = systemPixelFont(layout.buttonPixels);
    if (note_) {
        // Centred on its designed place, as wide as its text needs within the window.
        const Place designed = layout.note->designed;
        const QString text = note_->text();
        const QFont noteFont = fittingFont(buttonFont, text, width() - 16);
        const int noteWidth = std::max(designed.width, QFontMetrics(noteFont).horizontalAdvance(text) + 2);
        note_->setGeometry(designed.x + designed.width / 2 - noteWidth / 2, designed.y, noteWidth, designed.height);
        note_->setFont(noteFont);
    }
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) button->setFont(buttonFont);
}

QWidget* SideForm::tabStop(TabStop stop) const {
    switch (stop.kind) {
        case TabStop::Value: return valueField(stop.number);
        case TabStop::Button: break;
    }
    auto* button = findChild<QPushButton*>(QStringLiteral("Button%1").arg(stop.number), Qt::FindDirectChildrenOnly);
    if (!button) throw std::out_of_range("no such button");
    return button;
}

bool SideForm::focusNextPrevChild(bool next) {
    FocusPath path;
    for (const TabStop& stop : layout_.tabOrder)
        if (QWidget* widget = tabStop(stop); widget->isEnabled() && isInView(widget)) path.push_back(focusStop(widget));
    return moveFocusAlong(path, next) || QWidget::focusNextPrevChild(next);
}

void SideForm::ButtonClick(int number) {
    for (const SideButtonLayout& button : layout_.buttons) {
        if (button.number != number) continue;
        if (button.role == SideButtonRole::Save)
            Save();
        else
            hide();
        return;
    }
}

NumberField* SideForm::valueField(int row) const {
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
    lastEntry_.emplace(row, x);
    printFrom(row, x);
}

void SideForm::printFrom(int row, long double x) {
    ConvertSide(*conversions_, row, x, [this](int target, long double value) {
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

void SideForm::setDefinitions(Definitions set) {
    if (set != definitions_) {
        definitions_ = set;
        writeNameTips();
    }
    const SideConversionTable* table = &sideConversionsIn(layout_.conversions(), set);
    if (table == conversions_) return;
    conversions_ = table;
    if (lastEntry_) printFrom(lastEntry_->first, lastEntry_->second);
}

void SideForm::writeNameTips() {
    for (int row = 1; row <= rowCount(); ++row) {
        QLineEdit* name = nameField(row);
        const char* unitName = layout_.rows[static_cast<std::size_t>(row - 1)].unitName;
        const QString tip = QString::fromStdString(sideRowDefinitionTip(layout_.window, row, unitName, definitions_));
        name->setToolTip(tip);
        name->setAccessibleDescription(tip);
    }
}

void SideForm::setSaveDialog(std::unique_ptr<SaveDialogPort> dialog) { SaveDialog1 = std::move(dialog); }

void SideForm::setVisible(bool visible) {
    placement_.beforeSetVisible(this, visible);
    QWidget::setVisible(visible);
}

}  // namespace mernix
