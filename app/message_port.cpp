#include "app/message_port.h"

#include <QMessageBox>
#include <QPushButton>

namespace mernix {

namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

MessagePort* g_port = nullptr;

}  // namespace

void QtMessagePort::showMessage(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon) {
    QMessageBox box(toQt(icon), caption, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

ConfirmAnswer QtMessagePort::confirm(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);  // Escape and the close button
    box.exec();
    if (box.clickedButton() == yes) return ConfirmAnswer::Yes;
    if (box.clickedButton() == no) return ConfirmAnswer::No;
    return ConfirmAnswer::Cancel;
}

MessagePort& messagePort() {
    static QtMessagePort real;
    return g_port ? *g_port : real;
}

void setMessagePort(MessagePort* port) { g_port = port; }

}  // namespace mernix
