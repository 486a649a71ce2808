// The search box: Ctrl+F and its File menu item, the live list, choosing an
// entry (category switch, historic panel, focus, a leading number converted
// as Enter would), Escape, keyboard-only use and what a screen reader gets.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "app/unit_search_box.h"
#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

// Types text key by key as a keyboard with that layout would: QTest's own
// keyClicks knows ASCII only. A letter's key code is its capital's code point.
void typeText(QWidget* widget, const QString& text) {
    // The keys go straight to the given widget whatever has the focus, so a test can type into the
    // list and then look for the text in the query field.
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // For "м" (U+043C) the key code is U+041C, its capital, while the event text stays "м". A
        // text field inserts the event text, so the case typed is kept.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// The split only cuts the text and does not judge the number. In "  -1,5e3   морская миля " the
// blanks at both ends and after the number go, but the one inside the name stays.
TEST(SearchTextTest, LeadingNumberAndNamePart) {
    const struct {
        const char* text;
        const char* number;
        const char* name;
    } cases[] = {
        {"5 фут", "5", "фут"},
        {"2,5 аршин", "2,5", "аршин"},
        {"  -1,5e3   морская миля ", "-1,5e3", "морская миля"},
        {",5 дюйм", ",5", "дюйм"},
        {".5 дюйм", ".5", "дюйм"},
        {"5x фут", "5x", "фут"},  // a bad number stays a number: Enter refuses it
        {"5", "5", ""},
        {"фут", "", "фут"},
        {"Икс - единица", "", "Икс - единица"},
        {"- единица", "", "- единица"},  // a lone sign starts no number
        {"м^3/с", "", "м^3/с"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const SearchText split = splitSearchText(QString::fromUtf8(c.text));
        EXPECT_EQ(split.number, QString::fromUtf8(c.number)) << c.text;
        EXPECT_EQ(split.name, QString::fromUtf8(c.name)) << c.text;
    }
    // Only the decimal point becomes a comma, and the exponent and its sign stay. A bad number
    // comes back as it was, so the error box can quote it the way it was typed.
    EXPECT_EQ(numberAsTyped(QStringLiteral("2.5e-3")), QStringLiteral("2,5e-3"));
    EXPECT_EQ(numberAsTyped(QStringLiteral("5x")), QStringLiteral("5x"));
}

// The category alone would not do: both feet belong to category 1, and only the word for the
// historic column parts them. The two minutes differ by category.
TEST(SearchTextTest, EntryNamesTellUnitsSharingANameApart) {
    const struct {
        int category;
        Slot slot;
        const char* label;
    } cases[] = {
        {1, C3(15), "Фут — Длина"},
        {1, H1(9), "Фут — Длина, старорусская"},
        {1, H2(1), "Древнеримская миля — Длина, староевропейская"},
        {3, C3(1), "Минута — Время"},
        {10, C2(4), "Минута — Угол"},
        {17, C2(3), "Гал — Ускорение"},  // the name's trailing blank is not shown
    };
    for (const auto& c : cases) {
        // A null unit ends the test here, because the label below is built from this pointer.
        const UnitRow* unit = unitAt(c.category, c.slot);
        ASSERT_NE(unit, nullptr) << c.label;
        EXPECT_EQ(foundUnitLabel({c.category, unit}), QString::fromUtf8(c.label));
    }
}

class UnitSearchBoxTest : public MainWindowTest {
protected:
    UnitSearchBox* box() const { return form->searchBox(); }
    QListWidget* list() const { return box()->resultList(); }
    // The texts are a copy in row order, so comparing them also checks the ranking. Call it again
    // after each change of the query, as an earlier copy does not follow the list.
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    // Ctrl+F where the focus is, then the text typed key by key.
    void search(const QString& text) {
        // With no focused widget the shortcut goes to the main window itself, since a key event
        // needs some widget to receive it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
        // A failed ASSERT in this helper returns from the helper only: the text is not typed, but
        // the calling test carries on.
        ASSERT_TRUE(box()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), box()->queryField());
        // Nothing is cleared first, so opening the box has to leave any old text selected or gone.
        // Otherwise a second search would be appended to the first.
        typeText(box()->queryField(), text);
    }
    // The focused widget is looked up at each call, so two presses in a row can reach different
    // widgets: a Down in the query field moves the focus, and the next key goes to the list. Some
    // widget must have the focus.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The button is found by its object name, so the category must be one that has a button. This
    // reads the button's own state, apart from what categoryNumber() reports.
    bool checked(int category) const {
        return form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(category))->isChecked();
    }
};

TEST_F(UnitSearchBoxTest, MenuItemsComeAfterTheExistingOnes) {
    const QList<QAction*> file = menuItem<QMenu>("N1")->actions();
    // The size is asserted, not just expected, because the lines below index up to file[7].
    ASSERT_EQ(file.size(), 8);
    EXPECT_EQ(file[0], menuItem("N2"));
    EXPECT_EQ(file[1], menuItem("N7"));
    EXPECT_EQ(file[2], menuItem("N3"));
    EXPECT_EQ(menuItem("N2")->text(), QStringLiteral("&Сохранить"));
    EXPECT_EQ(menuItem("N7")->text(), QStringLiteral("&Очистить"));
    EXPECT_EQ(menuItem("N3")->text(), QStringLiteral("&Выход"));
    EXPECT_TRUE(file[3]->isSeparator());
    EXPECT_EQ(file[4], menuItem("FindUnitItem"));
    EXPECT_EQ(file[5], menuItem("CopyResultsItem"));
    EXPECT_TRUE(file[6]->isSeparator());
    EXPECT_EQ(file[7], menuItem("ExactDefinitionsItem"));
    EXPECT_EQ(menuItem("FindUnitItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(menuItem("CopyResultsItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Access keys stay unique within the menu.
    QStringList keys;
    for (QAction* a : file) {
        // Separators have no text, so indexOf gives -1 and they add no key. Lower case makes "&С"
        // and "&с" count as the same key.
        const qsizetype amp = a->text().indexOf(u'&');
        if (amp >= 0) keys << a->text().mid(amp + 1, 1).toLower();
    }
    keys.removeDuplicates();
    // Eight entries less two separators leave six keys. The count drops below six both when two
    // items share a letter and when an item has no access key.
    EXPECT_EQ(keys.size(), 6);
    // The menu bar itself is unchanged: Файл, Справка, Настроить.
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Файл"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Справка"));
    EXPECT_EQ(bar[2], menuItem("N10"));

    menuItem("FindUnitItem")->trigger();
    EXPECT_TRUE(box()->isVisible()) << "the menu item opens the box without the shortcut";
}

TEST_F(UnitSearchBoxTest, ListsMatchesAsTheUserTypes) {
    search(QStringLiteral("ВЕР"));
    // Order matters here: names beginning with the text come first, then names where a later word
    // begins with it, then names that hold it inside a word, as "Четверть" does. The capitals
    // typed make no difference.
    EXPECT_EQ(entries(), (QStringList{"Верста — Длина, старорусская", "Вершок — Длина, старорусская",
                                      "Кв. верста — Площадь, старорусская", "Кв. вершок — Площадь, старорусская",
                                      "Куб. вершок — Объём, старорусская", "Четверть — Объём, старорусская",
                                      "Четверик — Объём, старорусская"}));
    // The first entry is current without any arrow key, so Enter alone takes it and one Down leads
    // to the second.
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("Найдено единиц: 7"));
    QTest::keyClick(box()->queryField(), Qt::Key_W);  // "ВЕРw"
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("Нет единиц с таким названием"));
    QTest::keyClick(box()->queryField(), Qt::Key_Backspace);
    // Backspace has removed the "w", so the field now reads "ВЕРшок" and the seven entries narrow
    // to three.
    typeText(box()->queryField(), QStringLiteral("шок"));
    EXPECT_EQ(entries(), (QStringList{"Вершок — Длина, старорусская", "Кв. вершок — Площадь, старорусская",
                                      "Куб. вершок — Объём, старорусская"}));
    // Latin look-alikes typed for Cyrillic letters.
    box()->queryField()->setText(QStringLiteral("KH/MM^2"));
    // The query is all Latin, yet its "MM" finds the Cyrillic "мм". The entry is shown in its own
    // spelling, not in the one typed.
    EXPECT_EQ(entries(), (QStringList{"KH/мм^2 — Давление"}));
    // Ctrl+F again keeps the text, selected, so that typing replaces it.
    QTest::keyClick(box()->queryField(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(box()->queryField()->selectedText(), QStringLiteral("KH/MM^2"));
    EXPECT_EQ(entries().size(), 1);
    box()->queryField()->clear();
    // An empty query lists nothing rather than every unit, and the status line turns into a
    // prompt.
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("Введите часть названия единицы"));
}

// The first use a new user makes of it: "вер", pick "Вершок", type 3, Enter,
// then copy every value.
TEST_F(UnitSearchBoxTest, ChoosingAHistoricUnitOpensThePanelAndFocusesItsField) {
    // Starting in another category makes the checks for category 1 below prove that choosing the
    // entry switched to it.
    select(13);
    search(QStringLiteral("вер"));
    press(Qt::Key_Down);
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("Вершок — Длина, старорусская"));
    press(Qt::Key_Return);

    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(form->categoryNumber(), 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Мерникс - конвертация длины."));
    EXPECT_TRUE(form->historicPanelOpen());
    EXPECT_EQ(form->clientSize(), QSize(1085, 460));
    EXPECT_TRUE(value(H1(8))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), value(H1(8)));

    QTest::keyClicks(value(H1(8)), QStringLiteral("3"));
    QTest::keyClick(value(H1(8)), Qt::Key_Return);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    // One vershok is 0,04445 m, so 3 of them give 0,13335 m.
    EXPECT_TRUE(sameText(value(C1(1))->text().toStdString(), "0,13335"));

    QTest::keyClick(value(H1(8)), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The copied text has one line per unit, name and value parted by a tab. Skipping empty parts
    // keeps a closing line break from counting as a line.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(unitsInFillOrder(1).size()));
    EXPECT_TRUE(lines.contains(QStringLiteral("Вершок\t3")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Метр\t0,13335")));
}

TEST_F(UnitSearchBoxTest, LeadingNumberIsEnteredAndConvertedAsEnterWould) {
    select(13);
    search(QStringLiteral("5 фут"));
    ASSERT_FALSE(entries().isEmpty());
    EXPECT_EQ(entries().front(), QStringLiteral("Фут — Длина"));
    // Key_Enter is the key on the numeric keypad; the other tests press Key_Return, and both must
    // choose the entry.
    press(Qt::Key_Enter);
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(form->historicPanelOpen()) << "a main-column unit leaves the panel closed";
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), value(C3(15)));
    EXPECT_EQ(value(C3(15))->text(), QStringLiteral("5"));
    // The number is left selected in the field, so typing again replaces it. The metre value below
    // is 5 × 0,3048 = 1,524.
    EXPECT_EQ(value(C3(15))->selectedText(), QStringLiteral("5"));
    EXPECT_TRUE(sameText(value(C1(1))->text().toStdString(), "1,524"));

    // "." is typed as ",", as in the field itself; the historic unit's panel opens.
    search(QStringLiteral("2.5 аршин"));
    press(Qt::Key_Return);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    EXPECT_TRUE(form->historicPanelOpen());
    EXPECT_EQ(value(H1(7))->text(), QStringLiteral("2,5"));
    // The arshin is 0,7112 m, so 2,5 of them make 1,778 m.
    EXPECT_TRUE(sameText(value(C1(1))->text().toStdString(), "1,778"));
}

// The words the phrases read (symbols, English words) find their units
// first: "фт" is no part of "Фут", and "ft" is part of "Lbf*ft".
TEST_F(UnitSearchBoxTest, SymbolsAndEnglishWordsFindTheirUnitsFirst) {
    for (const char* text : {"5 фт", "5 ft", "5 feet", "5 футов"}) {
        search(QString::fromUtf8(text));
        ASSERT_FALSE(entries().isEmpty()) << text;
        EXPECT_EQ(entries().front(), QStringLiteral("Фут — Длина")) << text;
        // Escape closes the box without choosing, so each spelling starts from a fresh Ctrl+F.
        press(Qt::Key_Escape);
    }
    search(QStringLiteral("5 фт"));
    press(Qt::Key_Return);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    EXPECT_EQ(value(C3(15))->text(), QStringLiteral("5"));
    EXPECT_TRUE(sameText(value(C1(1))->text().toStdString(), "1,524"));
}

// A quantity of several parts goes to its first part's unit, entered there
// as the sum in that unit; the box says what Enter will enter.
TEST_F(UnitSearchBoxTest, SeveralPartsEnterTheirSumInTheFirstUnit) {
    select(13);
    search(QStringLiteral("2 аршина 5 вершков"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Аршин — Длина, старорусская")});
    // An arshin has 16 vershoks, so 5 of them are 0,3125 and the sum is 2,3125. The same ratio
    // gives the 37 vershoks checked at the end: 2,3125 × 16.
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("2 аршина 5 вершков = 2,3125 аршина"));
    press(Qt::Key_Return);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    EXPECT_TRUE(checked(1));
    EXPECT_TRUE(form->historicPanelOpen());
    EXPECT_EQ(QApplication::focusWidget(), value(H1(7)));
    EXPECT_EQ(value(H1(7))->text(), QStringLiteral("2,3125"));
    EXPECT_TRUE(sameText(value(C1(1))->text().toStdString(), "1,6447"));  // as mernix-cli answers
    EXPECT_TRUE(sameText(value(H1(8))->text().toStdString(), "37"));
}

// A phrase with a to-unit shows its answer in the box, an answer in several
// units included, with the window's display format; a quantity that does
// not add up says which part is wrong and lists nothing.
TEST_F(UnitSearchBoxTest, APhraseShowsItsAnswerInTheBox) {
    search(QStringLiteral("1,83 м в аршинах и вершках"));
    // Two arshins take 1,4224 m of the 1,83 m. The remaining 0,4076 m divided by 0,04445 is 9,1699
    // vershoks, so only the last unit carries a fraction.
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("1,83 м = 2 аршина 9,1699 вершка"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Метр — Длина")});
    box()->queryField()->setText(QStringLiteral("3 аршина в метрах"));
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("3 аршина = 2,1336 метра"));
    box()->queryField()->setText(QStringLiteral("2 аршина 3 аршина"));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(box()->statusLabel()->text(), QStringLiteral("«3 аршина» повторяет единицу «2 аршина»"));
    // With an empty list Enter does nothing: the box stays open for correcting the text, and no
    // error box appears.
    press(Qt::Key_Return);
    EXPECT_TRUE(box()->isVisible()) << "nothing to choose";
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(UnitSearchBoxTest, BadLeadingNumberShowsTheConversionErrorBox) {
    select(2);
    // "1-2" starts with a digit, so it is split off as the number. The switch to category 1
    // happens before the number is refused, which is why the caption is "Длина" and the raw text
    // stands in the field.
    search(QStringLiteral("1-2 фут"));
    press(Qt::Key_Return);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, QStringLiteral("Длина"));
    EXPECT_TRUE(sameText(messages.messages[0].text.toStdString(), "'1-2' is not a valid floating point value."));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(value(C3(15))->text(), QStringLiteral("1-2"));
    EXPECT_TRUE(value(C1(1))->text().isEmpty()) << "nothing converted";
}

TEST_F(UnitSearchBoxTest, ChoosingAUnitOfTheShownCategoryKeepsItsValues) {
    typeAndEnter(C1(1), QStringLiteral("1"));
    search(QStringLiteral("морская"));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), value(C3(1)));
    EXPECT_TRUE(sameText(value(C1(1))->text().toStdString(), "1"))
        << "no switch ran, as for a click on the selected button";
    // Comparing the two texts shows that the whole value is selected, but two empty strings would
    // pass as well. The next check rules that out.
    EXPECT_EQ(value(C3(1))->selectedText(), value(C3(1))->text());
    EXPECT_FALSE(value(C3(1))->text().isEmpty());
}

TEST_F(UnitSearchBoxTest, EscapeClosesAndChangesNothing) {
    typeAndEnter(C1(4), QStringLiteral("2"));
    const QString metres = value(C1(1))->text();
    value(C1(4))->setFocus();
    // This query would change a lot if chosen: it carries a number and its units belong to other
    // categories. That gives the unchanged values below their meaning.
    search(QStringLiteral("5 минута"));
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(value(C1(1))->text(), metres);
    EXPECT_EQ(value(C1(4))->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), value(C1(4))) << "the focus goes back where it was";
    EXPECT_TRUE(messages.messages.empty());

    // Escape from the list, reached with Tab, closes too.
    search(QStringLiteral("метр"));
    QTest::keyClick(box()->queryField(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list());
    press(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
}

TEST_F(UnitSearchBoxTest, KeyboardOnlyFromTheList) {
    select(6);
    search(QStringLiteral("мин"));
    QTest::keyClick(box()->queryField(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list());
    // Typing in the list goes on in the text field.
    typeText(list(), QStringLiteral("ута"));
    EXPECT_EQ(box()->queryField()->text(), QStringLiteral("минута"));
    EXPECT_EQ(entries(), (QStringList{"Минута — Время", "Минута — Угол"}));
    QTest::keyClick(box()->queryField(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list());
    // Tab and Shift+Tab stay in the box: the window's own Tab path does not
    // take the focus out of it.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box()->queryField());
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. Going back from the query field
    // wraps round to the list, as the box has just these two stops.
    QTest::keyClick(box()->queryField(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_TRUE(box()->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_TRUE(checked(10));
    EXPECT_EQ(QApplication::focusWidget(), value(C2(4)));
}

TEST_F(UnitSearchBoxTest, ClickChoosesAndFocusElsewhereCloses) {
    search(QStringLiteral("минута"));
    ASSERT_EQ(list()->count(), 2);
    const QRect second = list()->visualItemRect(list()->item(1));
    // An item view takes its mouse events on the viewport, and visualItemRect() gives viewport
    // coordinates, so the click must be sent there and not to the list itself.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(checked(10));
    EXPECT_EQ(QApplication::focusWidget(), value(C2(4)));

    search(QStringLiteral("метр"));
    QTest::mouseClick(value(C2(5)), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), value(C2(5)));
    EXPECT_FALSE(box()->isVisible()) << "the box closes when the focus leaves it";
}

TEST_F(UnitSearchBoxTest, FitsInsideTheSmallestWindow) {
    select(13);  // 645 × 150
    search(QStringLiteral("а"));
    // Both rectangles are mapped into the main window's coordinates, as positions relative to
    // different parents could not be compared.
    const QRect inWindow(box()->mapTo(form, QPoint(0, 0)), box()->size());
    const QRect client(form->centralWidget()->mapTo(form, QPoint(0, 0)), form->clientSize());
    EXPECT_TRUE(client.contains(inWindow)) << "box " << inWindow.height() << " high";
    // Without a minimum height the box could fit simply by squeezing its list to nothing.
    EXPECT_GT(list()->height(), 20);
}

TEST_F(UnitSearchBoxTest, ScreenReaderSeesNamesAndEntries) {
    search(QStringLiteral("минута"));
    QAccessibleInterface* boxA = QAccessible::queryAccessibleInterface(box());
    ASSERT_NE(boxA, nullptr);
    EXPECT_EQ(boxA->text(QAccessible::Name), QStringLiteral("Поиск единицы"));
    QAccessibleInterface* fieldA = QAccessible::queryAccessibleInterface(box()->queryField());
    ASSERT_NE(fieldA, nullptr);
    EXPECT_EQ(fieldA->text(QAccessible::Name), QStringLiteral("Название единицы"));
    EXPECT_EQ(fieldA->role(), QAccessible::EditableText);
    EXPECT_FALSE(fieldA->text(QAccessible::Description).isEmpty());
    QAccessibleInterface* listA = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(listA, nullptr);
    EXPECT_EQ(listA->text(QAccessible::Name), QStringLiteral("Найденные единицы"));
    QStringList spoken;
    for (int i = 0; i < listA->childCount(); ++i) {
        QAccessibleInterface* child = listA->child(i);
        // Only children with the list item role are collected, so other parts the list may expose
        // to a screen reader do not disturb the comparison.
        if (child != nullptr && child->role() == QAccessible::ListItem) spoken << child->text(QAccessible::Name);
    }
    EXPECT_EQ(spoken, (QStringList{"Минута — Время", "Минута — Угол"}));
    QAccessibleInterface* statusA = QAccessible::queryAccessibleInterface(box()->statusLabel());
    ASSERT_NE(statusA, nullptr);
    EXPECT_EQ(statusA->text(QAccessible::Name), QStringLiteral("Найдено единиц: 2"));

    // The arrows move the focus into the list, on the entry they select.
    QTest::keyClick(box()->queryField(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->currentRow(), 1);
    // The focus inside the list is asked for separately: a screen reader announces the focused
    // child, so it must be the entry the arrow selected and not the list as a whole.
    QAccessibleInterface* focused = listA->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Минута — Угол"));
}

}  // namespace
}  // namespace mernix::testing
