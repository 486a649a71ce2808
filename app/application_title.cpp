#include "app/application_title.h"

namespace mernix {

QString& ApplicationTitle::storage() {
    static QString title = kStartupTitle;
    return title;
}

QPointer<QWidget>& ApplicationTitle::window() {
    static QPointer<QWidget> w;
    return w;
}

QString ApplicationTitle::current() { return storage(); }

void ApplicationTitle::set(const QString& title) {
    storage() = title;
    // The caption shows the category; the icon text is what task bars and
    // minimised-window lists show, the place of a separate application title.
    if (window()) window()->setWindowIconText(title);
}

void ApplicationTitle::attach(QWidget* mainWindow) {
    window() = mainWindow;
    if (mainWindow) mainWindow->setWindowIconText(storage());
}

}  // namespace mernix
