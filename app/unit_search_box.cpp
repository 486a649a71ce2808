#include "app/unit_search_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/main_window_texts.h"
#include "catalogue/phrase.h"
#include "catalogue/unit_word_forms.h"
#include "ui/event_wiring.h"
#include "ui/utf8_text.h"
#include "ui/value_keys.h"

namespace mernix {

namespace {

constexpr int kBoxWidth = 380;
constexpr int kBoxHeight = 260;
constexpr int kMargin = 4;

// Where an entry keeps its unit: the category and the slot's index.
constexpr int kCategoryRole = Qt::UserRole;
constexpr int kSlotRole = Qt::UserRole + 1;

const QString kPrompt = QStringLiteral("Введите часть названия единицы");
const QString kNothingFound = QStringLiteral("Нет единиц с таким названием");

bool startsNumber(const QString& word) {
    if (word.isEmpty()) return false;
    if (word[0].isDigit()) return true;
    const bool signOrSeparator = word[0] == u'+' || word[0] == u'-' || word[0] == u',' || word[0] == u'.';
    return signOrSeparator && word.size() > 1 && (word[1].isDigit() || word[1] == u',' || word[1] == u'.');
}

bool isListKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

SearchText splitSearchText(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype blank = 0;
    while (blank < trimmed.size() && !trimmed[blank].isSpace()) ++blank;
    const QString first = trimmed.left(blank);
    if (!startsNumber(first)) return {QString(), trimmed};
    return {first, trimmed.mid(blank).trimmed()};
}

QString numberAsTyped(const QString& number) {
    QString typed;
    typed.reserve(number.size());
    for (QChar c : number) {
        const KeyVerdict verdict = filterValueKey(c, FullStopRule::BecomesComma);
        typed += verdict.action == KeyAction::Replace ? verdict.replacement : c;
    }
    return typed;
}

QString foundUnitLabel(const UnitHit& hit) {
    QString label = fromUtf8(hit.unit->name).trimmed() + QStringLiteral(" — ") +
                    fromUtf8(categoryRecord(hit.category).radioCaption);
    // A historic unit also names its panel column, as its heading reads.
    if (hit.unit->slot.column == Column::H1) label += QStringLiteral(", ") + texts::kOldRussianHeading.toLower();
    if (hit.unit->slot.column == Column::H2) label += QStringLiteral(", ") + texts::kOldEuropeanHeading.toLower();
    return label;
}

UnitSearchBox::UnitSearchBox(QWidget* parent, QWidget* area)
    : QFrame(parent),
      area_(area),
      query_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("UnitSearchBox"));
    setAccessibleName(QStringLiteral("Поиск единицы"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    query_->setObjectName(QStringLiteral("UnitSearchText"));
    query_->setAccessibleName(QStringLiteral("Название единицы"));
    query_->setAccessibleDescription(QStringLiteral(
        "Часть названия, можно с числом впереди: 5 фут. Стрелки выбирают единицу, Enter переходит к ней, "
        "Escape закрывает поиск."));
    query_->setPlaceholderText(kPrompt);
    list_->setObjectName(QStringLiteral("UnitSearchResults"));
    list_->setAccessibleName(QStringLiteral("Найденные единицы"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // No accessible name of its own: a screen reader reads its text.
    status_->setObjectName(QStringLiteral("UnitSearchStatus"));
    status_->setWordWrap(true);  // a phrase's answer may be longer than the box is wide

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(2);
    layout->addWidget(query_);
    layout->addWidget(list_, 1);
    layout->addWidget(status_);
    setTabOrder(query_, list_);

    query_->installEventFilter(this);
    list_->installEventFilter(this);
    connectHandler(query_, &QLineEdit::textChanged, this, [this] { updateList(); });
    connectHandler(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(item); });
    connectHandler(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    hide();
}

void UnitSearchBox::open() {
    if (isVisible()) {
        // Asked again while open: back to the text, kept and selected.
        query_->setFocus(Qt::ShortcutFocusReason);
        query_->selectAll();
        return;
    }
    focusBefore_ = QApplication::focusWidget();
    query_->clear();
    updateList();
    placeOverArea();
    show();
    raise();
    query_->setFocus(Qt::ShortcutFocusReason);
}

void UnitSearchBox::dismiss() {
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (hadFocus && focusBefore_ && focusBefore_->isVisible()) focusBefore_->setFocus(Qt::OtherFocusReason);
}

void UnitSearchBox::placeOverArea() {
    const QRect area = area_->geometry();
    const int width = std::min(kBoxWidth, area.width() - 4 * kMargin);
    const int height = std::min(kBoxHeight, area.height() - 2 * kMargin);
    setGeometry(area.x() + (area.width() - width) / 2, area.y() + kMargin, width, height);
}

// Clicking or tabbing to anything outside the box closes it.
void UnitSearchBox::followFocus(QWidget* now) {
    if (isVisible() && now != nullptr && now != this && !isAncestorOf(now)) hide();
}

namespace {

QString fromStd(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The units the name part names: as the phrases read words first, then the
// names that hold it, each unit once.
std::vector<UnitHit> unitsForName(const QString& name) {
    const std::string text = name.toStdString();
    std::vector<UnitHit> hits = unitsNamedByWords(text);
    for (const UnitHit& hit : findUnits(text))
        if (std::none_of(hits.begin(), hits.end(), [&](const UnitHit& h) { return h.unit == hit.unit; }))
            hits.push_back(hit);
    return hits;
}

}  // namespace

void UnitSearchBox::updateList() {
    const SearchText search = splitSearchText(query_->text());
    list_->clear();
    phraseNumber_ = QString();
    if (search.name.isEmpty()) {
        status_->setText(kPrompt);
        return;
    }
    std::vector<UnitHit> hits;
    QString status;
    // A phrase of several parts, or with a to-unit, is read whole.
    const PhraseAnswer answer = answerer_ ? answerer_(query_->text().toStdString()) : PhraseAnswer{};
    const PhraseChoice& choice = answer.choice;
    const bool whole = choice.amounts.size() > 1 || choice.to.has_value();
    if (choice.verdict == PhraseVerdict::Refused) {
        status = fromStd(choice.refusalInRussian);
    } else if (choice.verdict == PhraseVerdict::Conversion && whole) {
        hits.push_back(choice.from);
        if (answer.error)
            status = fromStd(*answer.error);
        else if (choice.to && !answer.lines.empty())
            status = fromStd(answer.lines.front().title);
        else  // "2 аршина 5 вершков = 2,3125 аршина": what Enter puts in the field
            status =
                fromStd(answer.asked + " = " + answer.number + " " + unitWordsAfter(answer.number, *choice.from.unit));
        phraseNumber_ = fromStd(answer.number);
    } else {
        hits = unitsForName(search.name);
    }
    for (const UnitHit& hit : hits) addItem(hit, list_->count());
    if (!hits.empty()) list_->setCurrentRow(0);
    if (status.isEmpty()) status = hits.empty() ? kNothingFound : QStringLiteral("Найдено единиц: %1").arg(hits.size());
    status_->setText(status);
}

QListWidgetItem* UnitSearchBox::addItem(const UnitHit& hit, int row) {
    auto* item = new QListWidgetItem(foundUnitLabel(hit));
    item->setData(kCategoryRole, hit.category);
    item->setData(kSlotRole, slotIndex(hit.unit->slot));
    list_->insertItem(row, item);
    return item;
}

void UnitSearchBox::openWith(const QString& text, const std::optional<UnitHit>& best) {
    open();
    query_->setText(text);  // the list follows the text
    if (!best) return;
    QListWidgetItem* chosen = nullptr;
    for (int row = 0; row < list_->count() && chosen == nullptr; ++row) {
        QListWidgetItem* item = list_->item(row);
        if (item->data(kCategoryRole).toInt() == best->category &&
            item->data(kSlotRole).toInt() == slotIndex(best->unit->slot))
            chosen = item;
    }
    if (chosen == nullptr) {
        chosen = addItem(*best, 0);
        status_->setText(QStringLiteral("Найдено единиц: %1").arg(list_->count()));
    }
    list_->setCurrentItem(chosen);
}

void UnitSearchBox::choose(QListWidgetItem* item) {
    if (item == nullptr) return;
    const int category = item->data(kCategoryRole).toInt();
    const Slot slot = slotFromIndex(item->data(kSlotRole).toInt());
    const UnitRow* unit = unitAt(category, slot);
    if (unit == nullptr) return;
    const QString number = phraseNumber_.isNull() ? splitSearchText(query_->text()).number : phraseNumber_;
    hide();
    emit unitChosen(UnitHit{category, unit}, number);
}

bool UnitSearchBox::focusNextPrevChild(bool) {
    if (query_->hasFocus() && list_->count() > 0)
        list_->setFocus(Qt::TabFocusReason);
    else
        query_->setFocus(Qt::TabFocusReason);
    return true;
}

bool UnitSearchBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    if (isEnterKey(key->key())) {
        choose(list_->currentItem());
        return true;
    }
    // The arrows take the focus into the list, so that a screen reader
    // reads the entry they move to; typing brings it back to the text.
    if (watched == query_ && isListKey(key->key()) && list_->count() > 0) {
        list_->setFocus(Qt::OtherFocusReason);
        QApplication::sendEvent(list_, event);
        return true;
    }
    // Typing while the list has the focus goes on in the text field.
    if (watched == list_ && !key->text().isEmpty() && key->text()[0].isPrint() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        query_->setFocus(Qt::OtherFocusReason);
        QApplication::sendEvent(query_, event);
        return true;
    }
    if (watched == list_ && key->key() == Qt::Key_Backspace) {
        query_->setFocus(Qt::OtherFocusReason);
        QApplication::sendEvent(query_, event);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace mernix
