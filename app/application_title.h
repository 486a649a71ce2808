// The application title: the text the task bar shows for Мерникс and the
// caption of the error box. It is program state, changed by every category
// switch, so it lives here and nowhere else.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace mernix {

class ApplicationTitle {
public:
    static QString current();
    static void set(const QString& title);
    // The window whose task-bar text follows the title (the main window).
    static void attach(QWidget* mainWindow);

private:
    static QString& storage();
    static QPointer<QWidget>& window();
};

// The title the program starts with.
inline const QString kStartupTitle = QStringLiteral("Мерникс");

}  // namespace mernix
