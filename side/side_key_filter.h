// The key filter of the side windows' value fields. Unlike the main window,
// a full stop is dropped rather than turned into a comma.
#pragma once

#include <QChar>
#include <QObject>
#include <functional>

namespace mernix {

enum class SideKeyAction {
    Pass,     // the field receives the character
    Enter,    // run the conversion, then swallow
    Swallow,  // the field never sees it
};

// Digits, ",", "-", "E", "e" and Backspace pass; Enter converts; anything
// else, "." included, is swallowed.
SideKeyAction sideKeyAction(QChar typed);

// Sits in front of one value field and hands each typed character to the
// window's key handler, which may swallow it (set it to 0). Keys that type
// nothing, the editing shortcuts, Tab, Escape and Delete reach the field
// untouched.
class SideKeyFilter : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QChar& key)>;
    SideKeyFilter(QObject* field, KeyHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyHandler handler_;
};

}  // namespace mernix
