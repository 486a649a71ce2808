#include "app/Unit1.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "access/accessible_texts.h"
#include "access/enter_on_buttons.h"
#include "access/focus_path.h"
#include "app/application_title.h"
#include "app/form_body.h"
#include "app/main_window_texts.h"
#include "app/message_port.h"
#include "app/window_system.h"
#include "catalogue/main_window_places.h"
#include "engine/errors.h"
#include "engine/group_separator.h"
#include "engine/number_parser.h"
#include "export/save_dialog.h"
#include "settings/Unit5.h"
#include "ui/after_first_frame.h"
#include "ui/colours.h"
#include "ui/event_wiring.h"
#include "ui/text_fit.h"
#include "ui/utf8_text.h"

using namespace mernix;

namespace {

// Selector grid: x and width of the six columns, y of the five rows.
struct SelectorColumn {
    int x;
    int width;
};
constexpr SelectorColumn kSelectorColumns[] = {{8, 57}, {64, 80}, {144, 145}, {289, 113}, {402, 97}, {500, 73}};
constexpr int kSelectorRowY[] = {2, 18, 34, 50, 66};
constexpr int kSelectorHeight = 17;

constexpr QSize kDesignedClientSize{646, 456};

// The client area of a window whose face and colours are set first: every
// widget made after it starts from them, instead of being laid out in the
// application's face and then again when the window's face arrives, and
// repainted when the window's colours reach it.
FormBody* clientAreaInLook(QMainWindow* window, const QFont& face) {
    window->setFont(face);
    paintWindow(window, Background::ButtonFace);
    return new FormBody(window);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      body_(clientAreaInLook(this, mainWindowFont())),
      grid_(body_),
      SaveDialog1(std::make_unique<QtSaveDialog>(this, texts::kSaveFilterDescription, texts::kSaveFilterPattern)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    body_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(body_);

    buildSelector();
    buildButtonsAndHeadings();
    buildMenu();
    buildFindAndCopyItems();
    buildDefinitionsItem();
    grid_.forEachSlot([this](Slot slot) {
        if (auto* field = qobject_cast<ValueField*>(grid_.valueField(slot)))
            field->setEnterHandler([this](ValueField& f) { EditEnter(f.slot()); });
    });
    showDesignedLayout();
    runAfterFirstFrame(this, this, [this] {
        writeWaitingPanelNames();
        namesForReadersWait_ = false;
        writeNamesForReaders(CategoryNumber);
    });
    ApplicationTitle::attach(this);
    // The first stop of the Tab path: the category selector.
    RadioButton[0]->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

void TForm1::attachWindows(CompanionWindows* windows) {
    companions_ = windows;
    applyDefinitionsToSideWindows();
}

void TForm1::setSaveDialog(std::unique_ptr<SaveDialogPort> dialog) { SaveDialog1 = std::move(dialog); }

void TForm1::buildSelector() {
    for (int n = 1; n <= kCategoryCount; ++n) {
        const CategoryRecord& record = categoryRecord(n);
        auto* button = new QRadioButton(fromUtf8(record.radioCaption), body_);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        const SelectorColumn& column = kSelectorColumns[record.selectorColumn - 1];
        button->setGeometry(column.x, kSelectorRowY[record.selectorRow - 1], column.width, kSelectorHeight);
        // Length is selected as designed, without a switch.
        if (n == 1) button->setChecked(true);
        // All 30 share one parent, so exactly one is selected; a click on
        // the selected one changes nothing and runs no switch.
        connectHandler(button, &QRadioButton::toggled, this, [this, n](bool checked) {
            if (checked) RadioButtonClick(n);
        });
        RadioButton[n - 1] = button;
        const int advance = button->fontMetrics().horizontalAdvance(button->text());
        const int decoration = button->sizeHint().width() - advance;
        fitMeasuredTextWidth(button, button->text(), advance, button->width() - decoration);
    }
}

void TForm1::buildButtonsAndHeadings() {
    auto makeButton = [this](const char* name, const QString& caption, QRect place, bool navy) {
        auto* button = new QPushButton(caption, body_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        if (navy) setTextColour(button, QPalette::ButtonText, Colour::Navy);
        fitTextWidth(button, caption, place.width() - kPushButtonTextMargin);
        pressWithEnter(button);
        return button;
    };
    Button2 = makeButton("Button2", QStringLiteral("Выход"), {576, 3, 65, 25}, true);
    Button3 = makeButton("Button3", QStringLiteral("Сохранить"), {576, 30, 65, 25}, true);
    Button1 = makeButton("Button1", QStringLiteral(">>"), {576, 57, 65, 25}, false);
    Button6 = makeButton("Button6", QStringLiteral("<<"), {576, 57, 65, 25}, false);
    // The captions are arrows; a screen reader says what they do.
    Button1->setAccessibleName(QStringLiteral("Показать старые меры"));
    Button6->setAccessibleName(QStringLiteral("Скрыть старые меры"));
    // Their places are the catalogue's, which checks that no category shows
    // them over a field.
    const auto rectOf = [](ClientRect p) { return QRect(p.x, p.y, p.width, p.height); };
    Button4 = makeButton("Button4", QString(), rectOf(kButton4Place), true);
    Button5 = makeButton("Button5", QString(), rectOf(kButton5Place), true);
    connectHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connectHandler(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connectHandler(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connectHandler(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);

    auto makeLabel = [this](const char* name, const QString& text, QRect place) {
        auto* label = new QLabel(text, body_);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        setTextColour(label, QPalette::WindowText, Colour::Black);
        fitTextWidth(label, text, place.width());
        exposeAsHeading(label);
        return label;
    };
    Label1 = makeLabel("Label1", QStringLiteral("Устаревшие единицы измерения:"), {648, 48, 172, 13});
    Label2 = makeLabel("Label2", texts::kOldRussianHeading, {704, 72, 71, 13});
    Label3 = makeLabel("Label3", texts::kOldEuropeanHeading, {904, 72, 96, 13});
    Label4 = makeLabel("Label4", QStringLiteral("объём памяти запоминающих устройств:"), {416, 83, 211, 13});
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connectHandler(action, &QAction::triggered, this, handler);
        return action;
    };
    N1 = bar->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = addItem(N1, "N2", QStringLiteral("&Сохранить"), &TForm1::N2Click);
    N7 = addItem(N1, "N7", QStringLiteral("&Очистить"), &TForm1::N7Click);
    N3 = addItem(N1, "N3", QStringLiteral("&Выход"), &TForm1::N3Click);
    N4 = bar->addMenu(QStringLiteral("&Справка"));
    N4->setObjectName(QStringLiteral("N4"));
    N5 = addItem(N4, "N5", QStringLiteral("&Помощь"), &TForm1::N5Click);
    N6 = addItem(N4, "N6", QStringLiteral("&О программе"), &TForm1::N6Click);
    N8 = addItem(N4, "N8", QStringLiteral("О&б авторе"), &TForm1::N8Click);
    N9 = addItem(N4, "N9", QStringLiteral("&Версия"), &TForm1::N9Click);
    N10 = bar->addAction(QStringLiteral("&Настроить"));
    N10->setObjectName(QStringLiteral("N10"));
    connectHandler(N10, &QAction::triggered, this, &TForm1::N10Click);
}

// The length layout as the window is designed: the state the length switch
// produces, but with the start-up title and size and three older name texts.
void TForm1::showDesignedLayout() {
    const CategoryRecord& length = categoryRecord(1);
    setWindowTitle(windowCaption(length));
    layOutCategory(length);
    grid_.setNameText(C1(12), QStringLiteral("Астр. един."));
    // Its historic names ("Маховая сажень", "Косая сажень" among them) wait
    // for the first frame: writeWaitingPanelNames.
    setClientSize(kDesignedClientSize.width(), kDesignedClientSize.height());
}

QSize TForm1::clientSize() const { return body_->size(); }

void TForm1::setClientSize(int width, int height) {
    body_->setFixedSize(width, height);
    const int menuHeight = menuBar()->heightForWidth(width);
    setFixedSize(width, height + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
}

void TForm1::recentreOnDesktop() {
    const QScreen* desktop = screen();
    if (desktop == nullptr) return;
    const QRect area = desktop->geometry();
    // The outer size: the new client size plus the frame the window has.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize outer = size() + frame;
    const int x = std::max(0, (area.width() - outer.width()) / 2);
    const int y = std::max(0, (area.height() - outer.height()) / 2);
    move(area.x() + x, area.y() + y);
}

void TForm1::centreOnDesktop() { recentreOnDesktop(); }

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) completeFirstActivation();
    return handled;
}

void TForm1::completeFirstActivation() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    // The first focus (the selected category) shows before any key is
    // pressed: the window may be used from the keyboard alone.
    showFocusIndicator(this);
    FormActivate();
}

bool TForm1::focusNextPrevChild(bool next) {
    // The whole window: the client area and what lies over it (the search box).
    return moveFocusAlong(readingOrderPath(this), next) || QMainWindow::focusNextPrevChild(next);
}

void TForm1::FormActivate() {
    if (companions_) companions_->applyDisplayDefaults();
}

// ---- Value entry ----

void TForm1::EditEnter(Slot slot) { convertText(slot, grid_.valueField(slot)->text().toStdString()); }

DisplayFormat TForm1::currentDisplayFormat() {
    // Without a settings window the defaults stand in for it.
    DisplayFormat format = companions_ ? companions_->settings()->LoadDisplayFormat() : kDefaultDisplayFormat;
    format.groupSeparator = numberGroupSeparator(QLocale::system().groupSeparator().toStdString());
    return format;
}

void TForm1::convertText(Slot slot, const std::string& text) {
    const DisplayFormat format = currentDisplayFormat();
    if (parseNumber(text))
        lastEntry_ = Entry{CategoryNumber, slot, text};
    else
        lastEntry_.reset();
    // However the fill ends, an error included, the fields it did not
    // reach are emptied before anything is drawn.
    struct DeferredClears {
        TForm1& form;
        ~DeferredClears() { form.clearPendingValues(); }
    } deferred{*this};
    clearsDeferred_ = true;
    conversion_.enter(CategoryNumber, slot, text, *this, format, definitions_);
}

void TForm1::ClearAllValues() {
    if (clearsDeferred_)
        clearPending_.set();
    else
        grid_.clearUsedValues();
}

void TForm1::clearPendingValues() {
    clearsDeferred_ = false;
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot slot = slotFromIndex(i);
        if (clearPending_.test(i) && SlotGrid::hasKeyHandler(slot) && !grid_.valueField(slot)->text().isEmpty())
            grid_.valueField(slot)->clear();
    }
    clearPending_.reset();
}

void TForm1::setValueText(Slot slot, std::string_view text) {
    clearPending_.reset(slotIndex(slot));
    grid_.valueField(slot)->setText(fromUtf8(text));
}

// ---- Commands ----

void TForm1::Button2Click() { close(); }

// Shows the side window the current category's button names; not modal.
void TForm1::showSideWindow(SideWindow which) {
    QWidget* window = companions_ ? companions_->side(which) : nullptr;
    if (window == nullptr) return;
    // A Wayland client cannot raise its own window (weston 10 offers no
    // activation), and there a side window has no parent to keep it above
    // the main window: one already open, perhaps covered, is mapped anew,
    // which puts it on top with the keys. Its texts stay.
    if (onWayland() && window->isVisible()) window->hide();
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::Button4Click() { showSideWindow(categoryRecord(CategoryNumber).button4Opens); }

void TForm1::Button5Click() { showSideWindow(categoryRecord(CategoryNumber).button5Opens); }

void TForm1::N5Click() {
    messagePort().showMessage(this, texts::kHelpCaption, texts::kHelpText, MessageIcon::Question);
}

void TForm1::N6Click() {
    messagePort().showMessage(this, texts::kAboutCaption, texts::kAboutText, MessageIcon::Information);
}

void TForm1::N7Click() {
    lastEntry_.reset();
    ClearAllValues();
}

void TForm1::N8Click() {
    messagePort().showMessage(this, texts::kAuthorCaption, texts::kAuthorText, MessageIcon::Information);
}

void TForm1::N9Click() {
    messagePort().showMessage(this, texts::kVersionCaption, texts::kVersionText, MessageIcon::Information);
}

void TForm1::N10Click() {
    if (companions_) companions_->settings()->exec();
}
