// Finding a unit by name and copying the shown values: two items appended to
// the File menu, with the shortcuts Ctrl+F and Ctrl+Shift+C.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/Unit1.h"
#include "app/copy_results.h"
#include "app/form_body.h"
#include "app/message_port.h"
#include "app/unit_search_box.h"
#include "ui/event_wiring.h"

using namespace mernix;

namespace {

const QString kNothingToCopyCaption = QStringLiteral("Информация");
const QString kNothingToCopy = QStringLiteral("Копировать нечего: все поля значений пусты.");

}  // namespace

void TForm1::buildFindAndCopyItems() {
    // After the existing items, so that none of them, their order or their
    // access keys change.
    N1->addSeparator();
    FindUnitItem = N1->addAction(QStringLiteral("&Найти единицу..."));
    FindUnitItem->setObjectName(QStringLiteral("FindUnitItem"));
    FindUnitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    CopyResultsItem = N1->addAction(QStringLiteral("&Копировать результаты"));
    CopyResultsItem->setObjectName(QStringLiteral("CopyResultsItem"));
    CopyResultsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction* item : {FindUnitItem, CopyResultsItem}) {
        // The window holds them too, so that their shortcuts work wherever
        // its focus is, the search box included.
        addAction(item);
        item->setShortcutContext(Qt::WindowShortcut);
    }
    connectHandler(FindUnitItem, &QAction::triggered, this, &TForm1::FindUnitClick);
    connectHandler(CopyResultsItem, &QAction::triggered, this, &TForm1::CopyResultsClick);
}

void TForm1::FindUnitClick() { searchBox()->open(); }

// Made when it is first wanted: most runs never search, and the window's
// first frame need not wait for a list view nobody sees.
UnitSearchBox* TForm1::searchBox() {
    if (searchBox_ == nullptr) {
        searchBox_ = new UnitSearchBox(this, body_);
        // Phrases answered as Enter would print them here and now.
        searchBox_->setPhraseAnswerer(
            [this](const std::string& phrase) { return answerPhrase(phrase, currentDisplayFormat(), definitions_); });
        connectHandler(searchBox_, &UnitSearchBox::unitChosen, this,
                       [this](UnitHit hit, const QString& number) { goToFoundUnit(hit, number); });
    }
    return searchBox_;
}

// What choosing an entry does: the unit's radio button as a click would
// press it (a click on the selected one changes nothing), ">>" when the unit
// lives in the historic panel and it is closed, then the unit's value field
// with the focus and its text selected; a number from the search text is
// entered there and converted as Enter does.
void TForm1::goToFoundUnit(const UnitHit& hit, const QString& number) {
    RadioButton[hit.category - 1]->click();
    const Slot slot = hit.unit->slot;
    if (!isMainColumn(slot.column) && !historicPanelOpen()) Button1Click();
    QLineEdit* field = grid_.valueField(slot);
    field->setFocus(Qt::OtherFocusReason);
    if (!number.isEmpty()) {
        field->setText(numberAsTyped(number));
        runEventHandler([this, slot] { EditEnter(slot); });
    }
    field->selectAll();
}

void TForm1::CopyResultsClick() {
    const QString text = resultsText(grid_, CategoryNumber, historicPanelOpen());
    if (text.isEmpty()) {
        messagePort().showMessage(this, kNothingToCopyCaption, kNothingToCopy, MessageIcon::Information);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}
