#include "app/mernix_application.h"

#include <exception>

#include "app/application_title.h"
#include "app/message_port.h"
#include "engine/errors.h"
#include "ui/utf8_text.h"

namespace mernix {

MernixApplication::MernixApplication(int& argc, char** argv) : QApplication(argc, argv) {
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

void MernixApplication::showError(const QString& text) {
    const std::string full = withFullStop(text.toStdString());
    messagePort().showMessage(QApplication::activeWindow(), ApplicationTitle::current(), QString::fromStdString(full),
                              MessageIcon::Error);
}

}  // namespace mernix
