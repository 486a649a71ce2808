#include "app/mernix_application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "app/application_title.h"
#include "app/fixed_size_guard.h"
#include "app/message_port.h"
#include "engine/errors.h"
#include "ui/utf8_text.h"

namespace mernix {

MernixApplication::MernixApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own texts (file dialog, context menus) in the windows' language.
    // Texts the windows give themselves are not translated.
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
    installEventFilter(new FixedSizeGuard(this));
    setErrorReporter([](std::string_view text) { showError(fromUtf8(text)); });
}

MernixApplication::~MernixApplication() { setErrorReporter(nullptr); }

bool MernixApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {  // MernixError and anything else
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

namespace {

// The error box belongs to the window the user works in, so that the
// compositor keeps it above that window; when no window has the focus (the
// compositor has not given it yet), to the main window.
QWidget* errorBoxOwner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->parentWidget() == nullptr && window->inherits("QMainWindow")) return window;
    return nullptr;
}

}  // namespace

void MernixApplication::showError(const QString& text) {
    const std::string full = withFullStop(text.toStdString());
    messagePort().showMessage(errorBoxOwner(), ApplicationTitle::current(), QString::fromStdString(full),
                              MessageIcon::Error);
}

}  // namespace mernix
