// The bare Qt 6 program the main window's start-up and Enter are measured
// against: a QMainWindow with the same menu bar, the same 30 radio buttons,
// 6 push buttons, 4 labels and 146 line edits at fixed places (the 56 of
// the historic panel hidden), showing the same texts in the same face
// (11-pixel sans serif, semi-condensed) as the main window at start-up:
// the category captions and the length category's unit names. No
// conversion, no text fitting, no accessibility or colour work. Built into
// two programs: one that quits after its first frame (start-up) and the
// Enter benchmark.
#include "bench/bare_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <string_view>

#include "catalogue/catalogue.h"

namespace mernix::bench {

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace

BareWindow::BareWindow() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    setFont(font);
    setWindowTitle(QStringLiteral("Мерникс"));

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    for (const char* caption : {"Сохранить", "Очистить", "Выход"}) file->addAction(QString::fromUtf8(caption));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Справка"));
    for (const char* caption : {"Помощь", "О программе", "Об авторе", "Версия"})
        help->addAction(QString::fromUtf8(caption));
    menuBar()->addAction(QStringLiteral("&Настроить"));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    for (int n = 0; n < 30; ++n) {
        auto* radio = new QRadioButton(text(categoryRecord(n + 1).radioCaption), client);
        radio->setGeometry(8 + (n / 5) * 95, 2 + (n % 5) * 16, 90, 17);
        if (n == 0) radio->setChecked(true);
    }
    const char* buttons[] = {"Выход", "Сохранить", ">>", "<<", "", ""};
    for (int n = 0; n < 6; ++n) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[n]), client);
        button->setGeometry(576, 3 + 27 * (n % 3), 65, 25);
        if (n >= 3) button->hide();
    }
    const char* labels[] = {"Устаревшие единицы измерения:", "Старорусская", "Староевропейская",
                            "объём памяти запоминающих устройств:"};
    for (int n = 0; n < 4; ++n) {
        auto* label = new QLabel(QString::fromUtf8(labels[n]), client);
        label->setGeometry(648 + 100 * n, 48, 172, 13);
        if (n == 3) label->hide();
    }
    for (int n = 0; n < 73; ++n) {
        const bool historic = n >= 45;
        const int column = historic ? 3 + (n - 45) / 14 : n / 15;
        const int row = historic ? (n - 45) % 14 : n % 15;
        const UnitRow* unit = unitAt(1, slotFromIndex(n));
        auto* value = new QLineEdit(client);
        auto* name = new QLineEdit(unit ? text(unit->name) : QString(), client);
        name->setReadOnly(true);
        name->setFrame(false);
        value->setGeometry(8 + column * 215, 90 + row * 24, 90, 21);
        name->setGeometry(100 + column * 215, 90 + row * 24, 120, 21);
        if (historic) {
            value->hide();
            name->hide();
        }
        values_.push_back(value);
    }
    setFixedSize(646, 474);
}

void BareWindow::setTexts(const QStringList& texts) {
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(values_.size()); ++i) values_[size_t(i)]->setText(texts[i]);
}

}  // namespace mernix::bench
