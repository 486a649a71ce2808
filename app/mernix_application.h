// The application object. Its notify() is the program's default error
// handler: an error raised in any event handler ends that event and is shown
// in the error box; the program then goes on.
#pragma once

#include <QApplication>

namespace mernix {

class MernixApplication : public QApplication {
    Q_OBJECT
public:
    MernixApplication(int& argc, char** argv);
    ~MernixApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box: the current application title as caption, the error
    // icon, one OK button, the text with a full stop added when it lacks one.
    static void showError(const QString& text);
};

}  // namespace mernix
