// The message boxes of Мерникс go through this port, so that tests can
// record and answer them instead of meeting a modal box.
#pragma once

#include <QString>

class QWidget;

namespace mernix {

enum class MessageIcon { Information, Question, Error };

enum class ConfirmAnswer { Yes, No, Cancel };

class MessagePort {
public:
    virtual ~MessagePort() = default;
    // A box with one OK button.
    virtual void showMessage(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon) = 0;
    // The question box with "&Yes" (default), "&No" and "Cancel"; Escape
    // and the close button answer Cancel.
    virtual ConfirmAnswer confirm(QWidget* owner, const QString& caption, const QString& text) = 0;
};

// The real boxes, QMessageBox.
class QtMessagePort : public MessagePort {
public:
    void showMessage(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon) override;
    ConfirmAnswer confirm(QWidget* owner, const QString& caption, const QString& text) override;
};

// The port every box goes through unless a test puts its own in place.
MessagePort& messagePort();
// Replaces the port (nullptr restores the real one).
void setMessagePort(MessagePort* port);

}  // namespace mernix
