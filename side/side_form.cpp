#include "side/side_form.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <stdexcept>

#include "access/accessible_texts.h"
#include "access/enter_on_buttons.h"
#include "engine/errors.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"
#include "export/save_writer.h"
#include "side/side_key_filter.h"

namespace mernix {
namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

}  // namespace

QFont SideForm::fittingFont(QFont font, const QString& text, int width, bool mayShrink) {
    // The designed widths were made for a narrower font than most Linux
    // desktops have: narrow the letters first, then make them smaller. The
    // font never gets wider than it came in, so it can be fitted to several
    // texts one after another.
    const auto fits = [&](const QFont& candidate) { return QFontMetrics(candidate).horizontalAdvance(text) <= width; };
    const int given = font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
    for (int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        if (stretch > given) continue;
        font.setStretch(stretch);
        if (fits(font)) return font;
    }
    while (mayShrink && font.pixelSize() > 8 && !fits(font)) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

SideForm::SideForm(QWidget* parent, const QString& objectName, const QString& caption, QSize clientSize,
                   SaveTable table, Converter converter)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tabl(std::move(table)),
      converter_(converter),
      SaveDialog1(std::make_unique<QtSaveDialog>(this, QStringLiteral("Текст"), QStringLiteral("*.txt"))) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAccessibleName(caption);
    exposeAsWindow(this);
    setFixedSize(clientSize);
    setFont(pixelFont(11));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, kSilver);
    setPalette(silver);
    setAutoFillBackground(true);
    // Closing a side window only hides it, and it never keeps the program
    // running once the main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);
}

SideForm::~SideForm() = default;

QFont SideForm::pixelFont(int pixelSize) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

void SideForm::addRow(const QString& valueName, QRect valuePlace, const QString& nameName, QRect namePlace,
                      const QString& unitName, const QFont& valueFont, const QFont& nameFont) {
    auto* value = new QLineEdit(this);
    value->setObjectName(valueName);
    value->setGeometry(valuePlace);
    value->setFont(valueFont);
    QPalette valuePalette = value->palette();
    valuePalette.setColor(QPalette::Text, kNavy);
    value->setPalette(valuePalette);
    value->setAccessibleName(unitName);

    auto* name = new QLineEdit(unitName, this);
    name->setObjectName(nameName);
    name->setGeometry(namePlace);
    name->setFont(nameFont);
    name->setReadOnly(true);
    name->setFrame(false);
    QPalette namePalette = name->palette();
    namePalette.setColor(QPalette::Text, kNavy);
    namePalette.setColor(QPalette::Base, kSilver);
    name->setPalette(namePalette);
    name->setCursorPosition(0);

    exposeAsLabel(name, value);

    rows_.push_back({value, name});
    const int row = rowCount();
    new SideKeyFilter(value, [this, row](QChar& key) { runEventHandler([&] { EditKeyPress(row, key); }); });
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
    switch (sideKeyAction(key)) {
        case SideKeyAction::Pass: return;
        case SideKeyAction::Swallow: key = QChar(u'\0'); return;
        case SideKeyAction::Enter:
            key = QChar(u'\0');
            Convert(row);
            return;
    }
}

void SideForm::Convert(int row) {
    const long double x = StrToFloat(valueField(row)->text().toStdString());
    converter_(row, x, [this](int target, long double value) {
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
    if (visible && !placed_) {
        centreOnOwner();
        placed_ = true;
    }
    QWidget::setVisible(visible);
}

void SideForm::centreOnOwner() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (owner == this) owner = nullptr;
    const QRect around =
        owner ? owner->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size()));
    QPoint topLeft = around.center() - QPoint(width() / 2, height() / 2);
    // Keep the window on the owner's screen.
    if (const QScreen* shownOn = owner ? owner->screen() : screen()) {
        const QRect screenArea = shownOn->availableGeometry();
        topLeft.setX(
            std::clamp(topLeft.x(), screenArea.left(), std::max(screenArea.left(), screenArea.right() - width())));
        topLeft.setY(
            std::clamp(topLeft.y(), screenArea.top(), std::max(screenArea.top(), screenArea.bottom() - height())));
    }
    move(topLeft);
}

}  // namespace mernix
