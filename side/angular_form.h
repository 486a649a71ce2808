// The angular speed and angular acceleration windows: alike in every
// respect but their captions, unit names and a few sizes.
#pragma once

#include <QStringList>

#include "side/side_form.h"

namespace mernix {

class AngularForm : public SideForm {
    Q_OBJECT
public:
    // "Выход": hides the window; its fields keep their texts.
    void Button1Click();
    // "Сохранить": the four rows to a text file.
    void Button2Click();

protected:
    struct Look {
        QString objectName;
        QString caption;
        QSize clientSize;
        QStringList unitNames;  // rows 1 to 4
        int nameWidths[4];
    };
    AngularForm(QWidget* parent, const Look& look);
};

}  // namespace mernix
