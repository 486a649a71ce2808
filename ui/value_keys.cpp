#include "ui/value_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "engine/errors.h"

namespace mernix {

KeyVerdict filterValueKey(QChar typed, FullStopRule fullStop) {
    const char16_t c = typed.unicode();
    if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'E' || c == u'e' || c == u'\b')
        return {KeyAction::Pass};
    if (c == u'.' && fullStop == FullStopRule::BecomesComma) return {KeyAction::Replace, QChar(u',')};
    if (c == u'\r' || c == u'\n') return {KeyAction::Enter};
    return {KeyAction::Swallow};
}

bool applyValueKey(QChar& key, FullStopRule fullStop) {
    const KeyVerdict verdict = filterValueKey(key, fullStop);
    switch (verdict.action) {
        case KeyAction::Pass: return false;
        case KeyAction::Replace: key = verdict.replacement; return false;
        case KeyAction::Enter: key = QChar(u'\0'); return true;
        case KeyAction::Swallow: key = QChar(u'\0'); return false;
    }
    return false;
}

bool isEditingShortcut(const QKeyEvent& event) {
    static constexpr QKeySequence::StandardKey kShortcuts[] = {
        QKeySequence::Cut,       QKeySequence::Copy, QKeySequence::Paste,
        QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Delete,
    };
    for (QKeySequence::StandardKey key : kShortcuts)
        if (event.matches(key)) return true;
    return false;
}

ValueKeyFilter::ValueKeyFilter(QLineEdit* field, FullStopRule fullStop, KeyHandler handler)
    : QObject(field), field_(field), fullStop_(fullStop), handler_(std::move(handler)) {
    field->installEventFilter(this);
}

bool ValueKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || replaying_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) return filterKeyPress(static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::InputMethod) {
        // Text composed by an input method is typed text too.
        auto& input = static_cast<QInputMethodEvent&>(*event);
        input.setCommitString(filterText(input.commitString()), input.replacementStart(), input.replacementLength());
    }
    return QObject::eventFilter(watched, event);
}

// True when the field must not see the event.
bool ValueKeyFilter::filterKeyPress(QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || isEditingShortcut(event)) return false;
    // Focus keys keep their meaning.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
    event.accept();
    if (text.size() != 1) {
        // Several characters in one event: each passes the filter, Enter none.
        const QString kept = filterText(text);
        if (!kept.isEmpty()) field_->insert(kept);
        return true;
    }
    QChar key = text.front();
    runEventHandler([&] { handler_(key); });
    if (key.isNull()) return true;
    if (key == text.front()) return false;
    // The handler replaced the character: the field receives the replacement.
    QKeyEvent replaced(event.type(), event.key(), event.modifiers(), QString(key), event.isAutoRepeat(),
                       static_cast<quint16>(event.count()));
    replaying_ = true;
    QCoreApplication::sendEvent(field_, &replaced);
    replaying_ = false;
    event.setAccepted(replaced.isAccepted());
    return true;
}

QString ValueKeyFilter::filterText(const QString& text) const {
    QString kept;
    for (QChar c : text) {
        const KeyVerdict verdict = filterValueKey(c, fullStop_);
        if (verdict.action == KeyAction::Pass && c != u'\b') kept += c;
        if (verdict.action == KeyAction::Replace) kept += verdict.replacement;
    }
    return kept;
}

}  // namespace mernix
