#include "app/value_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/key_filter.h"
#include "engine/errors.h"

namespace mernix {

bool isEditingShortcut(const QKeyEvent* event) {
    static constexpr QKeySequence::StandardKey kShortcuts[] = {
        QKeySequence::Cut,       QKeySequence::Copy, QKeySequence::Paste,
        QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Delete,
    };
    for (QKeySequence::StandardKey key : kShortcuts)
        if (event->matches(key)) return true;
    return false;
}

ValueField::ValueField(Slot slot, QWidget* parent) : QLineEdit(parent), slot_(slot) {}

void ValueField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (isEditingShortcut(event) || typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const KeyVerdict verdict = filterValueKey(typed.front());
    switch (verdict.action) {
        case KeyAction::Pass: QLineEdit::keyPressEvent(event); return;
        case KeyAction::Replace: {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(verdict.replacement),
                               event->isAutoRepeat(), static_cast<quint16>(event->count()));
            QLineEdit::keyPressEvent(&replaced);
            event->setAccepted(replaced.isAccepted());
            return;
        }
        case KeyAction::Enter:
            event->accept();
            if (onEnter_) runEventHandler([this] { onEnter_(*this); });
            return;
        case KeyAction::Swallow: event->accept(); return;
    }
}

void ValueField::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method is typed text too: filter it the same
    // way, character by character.
    QString filtered;
    for (QChar c : event->commitString()) {
        const KeyVerdict verdict = filterValueKey(c);
        if (verdict.action == KeyAction::Pass && c != u'\b') filtered += c;
        if (verdict.action == KeyAction::Replace) filtered += verdict.replacement;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(filtered, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
}

}  // namespace mernix
