// The main window's "Точные определения": the command in the File menu, the
// caption that says it is on, the values recomputed from the last entered
// number, the side windows following, and each unit name's tooltip.
#include <QAction>
#include <QMenu>

#include "app/Unit1.h"
#include "engine/errors.h"
#include "engine/number_parser.h"
#include "settings/definitions_setting.h"
#include "side/side_form.h"
#include "ui/utf8_text.h"

using namespace mernix;

namespace {

const QString kExactCaptionSuffix = QStringLiteral(" [точные определения]");

}  // namespace

void TForm1::buildDefinitionsItem() {
    // Last in the File menu, after the items added before it, so that none
    // of them, their order or their access keys change; "Т" is free there,
    // and Ctrl+T is used nowhere else in the program.
    N1->addSeparator();
    ExactDefinitionsItem = N1->addAction(QStringLiteral("&Точные определения"));
    ExactDefinitionsItem->setObjectName(QStringLiteral("ExactDefinitionsItem"));
    ExactDefinitionsItem->setCheckable(true);
    ExactDefinitionsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(ExactDefinitionsItem);
    ExactDefinitionsItem->setShortcutContext(Qt::WindowShortcut);
    definitions_ = loadDefinitionsSetting();
    ExactDefinitionsItem->setChecked(definitions_ == Definitions::Exact);
    // triggered, not toggled: setting the state above is not a user's choice.
    connect(ExactDefinitionsItem, &QAction::triggered, this,
            [this](bool checked) { runEventHandler([&] { ExactDefinitionsClick(checked); }); });
}

void TForm1::ExactDefinitionsClick(bool on) {
    const Definitions set = on ? Definitions::Exact : Definitions::Tables;
    ExactDefinitionsItem->setChecked(on);
    if (set == definitions_) return;
    definitions_ = set;
    saveDefinitionsSetting(set);
    setWindowTitle(windowCaption(categoryRecord(CategoryNumber)));
    writeNamesForReaders(CategoryNumber);
    applyDefinitionsToSideWindows();
    // The shown values again from the number last entered; with none there
    // is nothing to recompute and nothing to complain about.
    if (lastEntry_ && lastEntry_->category == CategoryNumber) convertText(lastEntry_->slot, lastEntry_->text);
}

QString TForm1::windowCaption(const CategoryRecord& record) const {
    QString caption = fromUtf8(record.windowCaption);
    if (definitions_ == Definitions::Exact) caption += kExactCaptionSuffix;
    return caption;
}

void TForm1::writeNamesForReaders(int n) {
    if (namesForReadersWait_) return;
    grid_.forEachSlot([&](Slot slot) {
        const QString tip = fromUtf8(unitDefinitionTip(n, slot, definitions_));
        QLineEdit* name = grid_.nameField(slot);
        name->setToolTip(tip);
        name->setAccessibleDescription(tip);
    });
    grid_.nameValueFieldsByTheirNames();
}

void TForm1::applyDefinitionsToSideWindows() {
    if (companions_) companions_->setSideDefinitions(definitions_);
}
