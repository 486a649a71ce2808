// The key filter of every value field: what a typed character does, the
// editing shortcuts that reach the field untouched, and the event filter that
// hands each typed character to the window's key handler.
#pragma once

#include <QChar>
#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace mernix {

// The one difference between the windows: the main window turns a full stop
// into a comma, the side windows drop it.
enum class FullStopRule { BecomesComma, Dropped };

enum class KeyAction {
    Pass,     // the field receives the character unchanged
    Replace,  // the field receives KeyVerdict::replacement instead
    Enter,    // run the conversion, then swallow
    Swallow,  // the field never sees it
};

struct KeyVerdict {
    KeyAction action;
    QChar replacement{};
};

// Digits, ",", "-", "E", "e" and Backspace pass; "." as the rule says;
// Enter converts; anything else, control characters included, is swallowed.
KeyVerdict filterValueKey(QChar typed, FullStopRule fullStop);

// A key handler's view of the filter: key is replaced or set to 0 as the
// verdict says. True for Enter (key then 0), where the handler converts.
bool applyValueKey(QChar& key, FullStopRule fullStop);

// Cut, copy, paste, select all, undo and Delete: handled by the field itself
// before the key handler sees the key.
bool isEditingShortcut(const QKeyEvent& event);

// Sits in front of one value field and hands each typed character to the
// window's key handler, which may change it or set it to 0 to swallow it.
// The handler runs through the error handler. Keys that type nothing, the
// editing shortcuts and Tab reach the field untouched. Text from an input
// method is filtered character by character (without Enter).
class ValueKeyFilter : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QChar& key)>;
    ValueKeyFilter(QLineEdit* field, FullStopRule fullStop, KeyHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKeyPress(QKeyEvent& event);
    QString filterText(const QString& text) const;

    QLineEdit* field_;
    FullStopRule fullStop_;
    KeyHandler handler_;
    bool replaying_ = false;
};

}  // namespace mernix
