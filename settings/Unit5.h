// TForm5, the display settings window: the three radio groups in which the
// user chooses the notation, the precision and the digits of every printed
// value. The window holds that choice for the life of the process.
#pragma once

#include <QDialog>

#include "engine/display_choice.h"
#include "ui/window_placement.h"

class QPushButton;

namespace mernix {
class SettingsRadioGroup;
}

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The selected item of each group, -1 where none is selected.
    mernix::DisplayChoice displayChoice() const;
    // Copies the groups' choice into the window's DisplayFormat record and
    // returns it; a notation group without a selection keeps the notation
    // the record had.
    const mernix::DisplayFormat& LoadDisplayFormat();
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
    // Tab and Shift+Tab keep the designed order, but enter each group at its
    // selected item.
    bool focusNextPrevChild(bool next) override;

private:
    mernix::FirstShowPlacement placement_;
    mernix::DisplayFormat displayFormat_;
    QWidget* client_;
};
