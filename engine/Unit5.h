// TForm5, the display settings window: the three radio groups in which the
// user chooses the notation, the precision and the digits of every printed
// value. The window holds that choice for the life of the process.
#pragma once

#include <QDialog>

#include "engine/display_format.h"
#include "ui/window_placement.h"

class QPushButton;

namespace mernix {
class SettingsRadioGroup;
}

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The selected item of each group, -1 where none is selected; what
    // LoadDisplayFormat turns into the DisplayFormat record.
    mernix::DisplayChoice displayChoice() const;
    // Selects "Обычный", "4" and "3".
    void ApplyDisplayDefaults();

    // The first showing centres the window on its owner; later ones keep
    // the place it had.
    void setVisible(bool visible) override;

    // The area inside the window's 4-pixel margin, where the controls sit.
    QWidget* clientArea() const { return client_; }

    mernix::SettingsRadioGroup* RadioGroup1;
    mernix::SettingsRadioGroup* RadioGroup2;
    mernix::SettingsRadioGroup* RadioGroup3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

public slots:
    void Button1Click();  // "По умолчанию"
    void Button2Click();  // "Сохранить"
    void Button3Click();  // "Закрыть"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    mernix::FirstShowPlacement placement_;
    QWidget* client_;
};
