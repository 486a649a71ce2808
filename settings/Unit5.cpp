#include "settings/Unit5.h"

#include <QPushButton>
#include <QRadioButton>

#include "access/accessible_texts.h"
#include "access/enter_on_buttons.h"
#include "access/focus_path.h"
#include "settings/settings_radio_group.h"
#include "ui/colours.h"
#include "ui/event_wiring.h"

using mernix::SettingsRadioGroup;

namespace {

constexpr int kMargin = 4;
constexpr int kClientWidth = 330;
constexpr int kClientHeight = 218;

QStringList numberItems(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

QPushButton* makeButton(const char* name, const QString& text, const QRect& place, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setGeometry(place);
    // No default button: Enter on a radio item must not press "По умолчанию"
    // and throw the user's choice away. Enter on a button presses that button.
    button->setAutoDefault(false);
    mernix::pressWithEnter(button);
    return button;
}

}  // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form5"));
    const QString caption = QStringLiteral("Настройки");
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);
    mernix::exposeAsDialog(this);

    // The window's sizes were drawn for a narrow 11-pixel face; the common
    // Linux sans faces are wider, and "Экспоненциальный" would be clipped in
    // its 137-pixel group at normal width. Semi-condensed picks the face's
    // condensed cut where one is installed (DejaVu Sans Condensed).
    QFont pixelFont = font();
    pixelFont.setPixelSize(11);
    pixelFont.setStretch(QFont::SemiCondensed);
    setFont(pixelFont);

    mernix::paintWindow(this, mernix::Background::Silver);

    setFixedSize(kClientWidth + 2 * kMargin, kClientHeight + 2 * kMargin);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setGeometry(kMargin, kMargin, kClientWidth, kClientHeight);

    RadioGroup1 = new SettingsRadioGroup(QStringLiteral("Формат числа:"),
                                         {QStringLiteral("Обычный"), QStringLiteral("Экспоненциальный"),
                                          QStringLiteral("Фиксированный"), QStringLiteral("Числовой")},
                                         1, {0, 0, 137, 105}, client_);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

    // Despite its caption, this group sets the precision (significant
    // digits): item "n" gives precision n + 1.
    RadioGroup2 = new SettingsRadioGroup(QStringLiteral("Количество цифр после запятой:"),
                                         numberItems(1, mernix::kPrecisionItemCount), 3, {0, 112, 233, 105}, client_);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));

    // Despite its caption, this group sets the digits (fraction digits in
    // fixed and number notation, the least exponent digits otherwise): item
    // "n" gives digits n.
    RadioGroup3 = new SettingsRadioGroup(QStringLiteral("Точность:"), numberItems(0, mernix::kDigitsItemCount - 1), 4,
                                         {144, 0, 185, 105}, client_);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));

    Button1 = makeButton("Button1", QStringLiteral("По умолчанию"), {240, 112, 89, 25}, client_);
    Button2 = makeButton("Button2", QStringLiteral("Сохранить"), {240, 152, 89, 25}, client_);
    Button3 = makeButton("Button3", QStringLiteral("Закрыть"), {240, 192, 89, 25}, client_);
    mernix::connectHandler(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    mernix::connectHandler(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    mernix::connectHandler(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);

    // Tab order: the three groups item by item, then the three buttons.
    QWidget* previous = nullptr;
    for (SettingsRadioGroup* group : {RadioGroup1, RadioGroup2, RadioGroup3}) {
        for (int i = 0; i < group->count(); ++i) {
            if (previous) setTabOrder(previous, group->item(i));
            previous = group->item(i);
        }
    }
    for (QPushButton* button : {Button1, Button2, Button3}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

mernix::DisplayChoice TForm5::displayChoice() const {
    return {RadioGroup1->itemIndex(), RadioGroup2->itemIndex(), RadioGroup3->itemIndex()};
}

const mernix::DisplayFormat& TForm5::LoadDisplayFormat() {
    mernix::LoadDisplayFormat(displayFormat_, displayChoice());
    return displayFormat_;
}

void TForm5::ApplyDisplayDefaults() {
    RadioGroup1->setItemIndex(mernix::kDefaultDisplayChoice.formatIndex);
    RadioGroup2->setItemIndex(mernix::kDefaultDisplayChoice.precisionIndex);
    RadioGroup3->setItemIndex(mernix::kDefaultDisplayChoice.digitsIndex);
}

void TForm5::Button1Click() { ApplyDisplayDefaults(); }

void TForm5::Button2Click() { accept(); }

void TForm5::Button3Click() {
    ApplyDisplayDefaults();
    reject();
}

bool TForm5::focusNextPrevChild(bool next) {
    mernix::FocusPath path;
    for (SettingsRadioGroup* group : {RadioGroup1, RadioGroup2, RadioGroup3}) {
        std::vector<QWidget*> items;
        for (int i = 0; i < group->count(); ++i) items.push_back(group->item(i));
        path.push_back(mernix::focusStop(std::move(items)));
    }
    for (QPushButton* button : {Button1, Button2, Button3}) path.push_back(mernix::focusStop(button));
    return mernix::moveFocusAlong(path, next) || QDialog::focusNextPrevChild(next);
}

// The first showing centres the window on its owner (the main window, whose
// menu opens it). Moving it also tells QDialog not to re-centre it at later
// showings, so it keeps its place. Escape closes the window as QDialog does
// and, like "Сохранить", leaves the choice alone.
void TForm5::setVisible(bool visible) {
    placement_.beforeSetVisible(this, visible);
    if (visible) {
        // Each opening starts at the selected notation, and the focus shows
        // at once: the window may have been opened from the keyboard.
        QWidget* first =
            RadioGroup1->itemIndex() >= 0 ? RadioGroup1->item(RadioGroup1->itemIndex()) : RadioGroup1->item(0);
        first->setFocus(Qt::OtherFocusReason);
    }
    QDialog::setVisible(visible);
    // Showing resets the window's keyboard-focus state.
    if (visible) mernix::showFocusIndicator(this);
}
