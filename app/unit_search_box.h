// The search box of the main window: a small frame over the client area
// with a text field and the live list of the units the text names, in all
// 30 categories: first as the phrases read words (symbols, endings, English
// words: "5 фт", "5 ft"), then the units whose names hold the text. A whole
// phrase is read as the desktop search reads it: "2 аршина 5 вершков" lists
// the first part's unit, to be entered with the sum in that unit, and a
// phrase with a to-unit ("1,83 м в аршинах и вершках") shows its answer under
// the list. Choosing an entry (Enter, a click) hands the unit, and the
// number, to the main window; Escape closes the box and changes nothing.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/unit_search.h"
#include "desktop_search/phrase_answer.h"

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
    // Opens the box with a text, as if typed, and chooses best in the list
    // (added at its top when the words found it not): the desktop search
    // hands its phrase over this way.
    void openWith(const QString& text, const std::optional<UnitHit>& best);
    // Hides the box; the focus goes back where it was before open().
    void dismiss();

    // How a phrase is answered: with the window's display format and set of
    // definitions. Without it the box reads no phrases.
    using PhraseAnswerer = std::function<PhraseAnswer(const std::string&)>;
    void setPhraseAnswerer(PhraseAnswerer answerer) { answerer_ = std::move(answerer); }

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
    QListWidgetItem* addItem(const UnitHit& hit, int row);
    void choose(QListWidgetItem* item);
    void placeOverArea();
    void followFocus(QWidget* now);

    QWidget* area_;
    QLineEdit* query_;
    QListWidget* list_;
    QLabel* status_;
    QPointer<QWidget> focusBefore_;
    PhraseAnswerer answerer_;
    // The number a phrase enters (a sum of parts in the first part's unit);
    // null when the text is no phrase and its leading number counts.
    QString phraseNumber_;
};

}  // namespace mernix
