// The search box of the main window: a small frame over the client area
// with a text field and the live list of the units whose names hold the
// text, in all 30 categories. Choosing an entry (Enter, a click) hands the
// unit, and the number the text starts with, to the main window; Escape
// closes the box and changes nothing.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include "catalogue/unit_search.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace mernix {

// "5 фут" and "2,5 аршин": the number a search text starts with, and the
// name part after it. A first word is a number when it starts with a digit,
// or with a sign, comma or point followed by a digit or a comma.
struct SearchText {
    QString number;  // empty when the text starts with no number
    QString name;
};
SearchText splitSearchText(const QString& text);

// The number as typing it into a value field gives it: "." becomes ",".
// Every other character stays, so that a bad number meets the same error
// box at Enter instead of being quietly changed.
QString numberAsTyped(const QString& number);

// "Фут — Длина", "Фут — Длина, старорусская": an entry of the list.
QString foundUnitLabel(const UnitHit& hit);

class UnitSearchBox : public QFrame {
    Q_OBJECT
public:
    // parent: the main window; area: its client area, which the box covers
    // in part.
    UnitSearchBox(QWidget* parent, QWidget* area);

    // Shows the box empty over the client area and puts the focus in its
    // text field.
    void open();
    // Hides the box; the focus goes back where it was before open().
    void dismiss();

    QLineEdit* queryField() const { return query_; }
    QListWidget* resultList() const { return list_; }
    QLabel* statusLabel() const { return status_; }

signals:
    // The chosen unit and the number to enter there (empty: none). The box
    // is already hidden when this is emitted.
    void unitChosen(mernix::UnitHit hit, QString number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab go between the text and the list and stay in the box.
    bool focusNextPrevChild(bool next) override;

private:
    void updateList();
    void choose(QListWidgetItem* item);
    void placeOverArea();
    void followFocus(QWidget* now);

    QWidget* area_;
    QLineEdit* query_;
    QListWidget* list_;
    QLabel* status_;
    QPointer<QWidget> focusBefore_;
};

}  // namespace mernix
