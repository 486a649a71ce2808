// Renders every window of the program, as the user sees it after one Enter,
// into PNG files: the main window (also with its historic panel open), the
// settings window and the three side windows. Run on a real display at the
// scale to check (take-screenshots.sh does it under Xvfb at 1, 1.5 and 2).
//
//   mernix_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "app/application_title.h"
#include "app/mernix_application.h"
#include "app/startup.h"
#include "catalogue/slot.h"

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QTest::qWait(200);
    const QPixmap picture = window->grab();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    std::printf("%s: %dx%d pixels (%dx%d at scale %.2f)\n", qPrintable(path), int(picture.width()),
                int(picture.height()), window->width(), window->height(), picture.devicePixelRatio());
    return picture.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    mernix::MernixApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mernix_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    mernix::ApplicationTitle::set(mernix::kStartupTitle);
    mernix::MernixWindows windows;
    TForm1& form = *windows.form1();
    form.show();
    form.activateWindow();
    // The first activation applies the display defaults that Enter prints with.
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form)) return 1;

    auto* first = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(mernix::valueFieldNumber(mernix::C1(1))));
    first->setText(QStringLiteral("1"));
    form.EditEnter(mernix::C1(1));
    bool ok = save(&form, folder, QStringLiteral("main"));
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ok = save(&form, folder, QStringLiteral("main-historic")) && ok;
    form.findChild<QPushButton*>(QStringLiteral("Button6"))->click();
    windows.form5()->ApplyDisplayDefaults();
    ok = save(windows.form5(), folder, QStringLiteral("settings")) && ok;
    windows.form5()->hide();
    ok = save(windows.form3(), folder, QStringLiteral("angular-speed")) && ok;
    ok = save(windows.form2(), folder, QStringLiteral("angular-acceleration")) && ok;
    ok = save(windows.form4(), folder, QStringLiteral("transfer-rate")) && ok;
    return ok ? 0 : 1;
}
