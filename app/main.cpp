// Start-up of Мерникс: the application object, its title, the five windows
// and the event loop.
#include <QIcon>
#include <iostream>

#include "app/application_title.h"
#include "app/command_line.h"
#include "app/mernix_application.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = mernix::answerInfoOption(argc, argv, std::cout)) return *status;

    // Sizes are pixels, never scaled with the screen's dots per inch.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    mernix::MernixApplication app(argc, argv);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/64/mernix.png"));
    icon.addFile(QStringLiteral(":/icons/256/mernix.png"));
    QApplication::setWindowIcon(icon);
    mernix::ApplicationTitle::set(mernix::kStartupTitle);

    mernix::MernixWindows windows = mernix::createWindows();
    windows.form1->centreOnDesktop();
    windows.form1->show();
    windows.form1->activateWindow();
    return app.exec();
}
