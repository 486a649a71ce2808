// A captioned group of radio buttons laid out in columns, the items filling
// each column from top to bottom before the next one starts.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace mernix {

class SettingsRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    SettingsRadioGroup(const QString& caption, const QStringList& items, int columns, const QRect& place,
                       QWidget* parent);

    // The selected item, -1 when none is selected.
    int itemIndex() const;
    // Selects item index (0-based); -1 leaves no item selected.
    void setItemIndex(int index);

    int count() const;
    QRadioButton* item(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrangeItems();
    void fitItemTexts();

    QButtonGroup* buttons_;
    int columns_;
};

}  // namespace mernix
