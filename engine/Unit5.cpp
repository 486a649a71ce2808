#include "engine/Unit5.h"

#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "engine/settings_radio_group.h"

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

QPushButton* makeButton(const char* name, const QString& text, const QRect& place,
                        QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setGeometry(place);
    // Enter on a radio button must not press a button for the user.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form5"));
    const QString caption = QStringLiteral("Настройки");
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);

    QFont pixelFont = font();
    pixelFont.setPixelSize(11);
    setFont(pixelFont);

    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    setAutoFillBackground(true);

    setFixedSize(kClientWidth + 2 * kMargin, kClientHeight + 2 * kMargin);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setGeometry(kMargin, kMargin, kClientWidth, kClientHeight);

    RadioGroup1 = new SettingsRadioGroup(
        QStringLiteral("Формат числа:"),
        {QStringLiteral("Обычный"), QStringLiteral("Экспоненциальный"),
         QStringLiteral("Фиксированный"), QStringLiteral("Числовой")},
        1, client_);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(0, 0, 137, 105);

    RadioGroup2 = new SettingsRadioGroup(QStringLiteral("Количество цифр после запятой:"),
                                         numberItems(1, 15), 3, client_);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(0, 112, 233, 105);

    RadioGroup3 =
        new SettingsRadioGroup(QStringLiteral("Точность:"), numberItems(0, 15), 4, client_);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setGeometry(144, 0, 185, 105);

    Button1 = makeButton("Button1", QStringLiteral("По умолчанию"), {240, 112, 89, 25}, client_);
    Button2 = makeButton("Button2", QStringLiteral("Сохранить"), {240, 152, 89, 25}, client_);
    Button3 = makeButton("Button3", QStringLiteral("Закрыть"), {240, 192, 89, 25}, client_);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);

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

void TForm5::ApplyDisplayDefaults() {
    RadioGroup1->setItemIndex(mernix::kDefaultDisplayChoice.formatIndex);
    RadioGroup2->setItemIndex(mernix::kDefaultDisplayChoice.precisionIndex);
    RadioGroup3->setItemIndex(mernix::kDefaultDisplayChoice.digitsIndex);
}

void TForm5::Button1Click() {
    ApplyDisplayDefaults();
}

void TForm5::Button2Click() {
    accept();
}

void TForm5::Button3Click() {
    ApplyDisplayDefaults();
    reject();
}

void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // QDialog centres itself on its parent at every showing until the window
    // counts as placed; after the first showing it keeps where it is.
    setAttribute(Qt::WA_Moved, true);
}
