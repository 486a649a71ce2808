#include "side/side_key_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace mernix {

SideKeyAction sideKeyAction(QChar typed) {
    const char16_t c = typed.unicode();
    if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'E' || c == u'e' || c == u'\b')
        return SideKeyAction::Pass;
    if (c == u'\r') return SideKeyAction::Enter;
    return SideKeyAction::Swallow;
}

SideKeyFilter::SideKeyFilter(QObject* field, KeyHandler handler) : QObject(field), handler_(std::move(handler)) {
    field->installEventFilter(this);
}

namespace {

bool isEditingShortcut(const QKeyEvent& key) {
    static const QKeySequence::StandardKey kEditing[] = {
        QKeySequence::Copy, QKeySequence::Cut,  QKeySequence::Paste,  QKeySequence::SelectAll,
        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete,
    };
    for (auto standardKey : kEditing)
        if (key.matches(standardKey)) return true;
    return false;
}

}  // namespace

bool SideKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QString text = key.text();
    if (text.isEmpty() || isEditingShortcut(key)) return false;
    // Control characters other than Backspace and Enter type nothing in a
    // field; Tab and Escape must keep their own meaning.
    if (text.size() == 1 && text[0].unicode() < 0x20 && text[0] != u'\b' && text[0] != u'\r') return false;
    if (text.size() == 1 && text[0].unicode() == 0x7F) return false;
    // A character outside the basic plane arrives as two code units; none of
    // them is allowed.
    QChar typed = text.size() == 1 ? text[0] : QChar(u'\0');
    if (typed.isNull()) return true;
    handler_(typed);
    return typed.isNull();
}

}  // namespace mernix
