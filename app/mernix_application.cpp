#include "app/mernix_application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "app/application_title.h"
#include "app/message_port.h"
#include "engine/errors.h"

namespace mernix {

MernixApplication::MernixApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt's own texts (file dialog, context menus) in the windows' language.
    // Texts the windows give themselves are not translated.
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
    setErrorReporter(
        [](std::string_view text) { showError(QString::fromUtf8(text.data(), static_cast<int>(text.size()))); });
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

void MernixApplication::showError(const QString& text) {
    const std::string full = withFullStop(text.toStdString());
    messagePort().showMessage(QApplication::activeWindow(), ApplicationTitle::current(), QString::fromStdString(full),
                              MessageIcon::Error);
}

}  // namespace mernix
