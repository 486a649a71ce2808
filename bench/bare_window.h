// A bare Qt 6 main window with the widgets of Мерникс's main window.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <vector>

class QLineEdit;

namespace mernix::bench {

class BareWindow : public QMainWindow {
public:
    BareWindow();
    // Sets the value fields' texts in order: the bare form of one Enter.
    void setTexts(const QStringList& texts);

private:
    std::vector<QLineEdit*> values_;
};

}  // namespace mernix::bench
