// Copying the shown category (Ctrl+Shift+C and its File menu item): two
// tab-separated columns in the save's order plus the rows the save adds,
// empty fields left out, and nothing copied from an empty window. Ctrl+C in a
// value field copies its selection, as in every editor.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "app/copy_results.h"
#include "catalogue/catalogue.h"
#include "main_window_fixture.h"

namespace mernix::testing {
namespace {

class CopyResultsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QGuiApplication::clipboard()->setText(kUntouched);
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    void copyResults() { QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }

    const QString kUntouched = QStringLiteral("untouched");
};

TEST_F(CopyResultsTest, TemperatureCopiesFiveLinesInTheSavesOrder) {
    select(13);
    typeAndEnter(C1(1), QStringLiteral("100"));
    value(C1(1))->setFocus();
    // From inside a value field: the field neither swallows nor types the key.
    QTest::keyClick(value(C1(1)), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("Цельсий\t100\nРеомюр\t80\nФаренгейт\t212\nКельвин\t373\nРанкин\t671,67\n"));
    EXPECT_EQ(value(C1(1))->text(), QStringLiteral("100"));
    EXPECT_TRUE(messages.messages.empty()) << errorsText().toStdString();
}

TEST_F(CopyResultsTest, LengthAddsRows14And15AndTheOpenPanelAfterTheSavedLines) {
    typeAndEnter(C1(1), QStringLiteral("1"));
    copyResults();
    QStringList closed = clipboard().split(u'\n');
    ASSERT_EQ(closed.takeLast(), QString()) << "every line ends with a line break";
    // Rows 1 to 13 of the three main columns, then the units of rows 14 and
    // 15 column by column, as the save writes them.
    QStringList rows14And15;
    for (Column column : {Column::C1, Column::C2, Column::C3})
        for (int r = 14; r <= kMainRows; ++r)
            if (const UnitRow* u = unitAt(1, {column, static_cast<std::uint8_t>(r)}))
                rows14And15 << QString::fromUtf8(u->name.data(), u->name.size());
    ASSERT_EQ(closed.size(), 39 + rows14And15.size());  // length fills rows 1 to 13 of all three
    EXPECT_EQ(closed[0], QStringLiteral("Метр\t1"));
    EXPECT_EQ(closed[13], QStringLiteral("Дециметр\t10")) << "C1 has 15 rows, but the saved order takes 13 first";
    QStringList namesAfter39;
    for (const QString& line : closed.mid(39)) namesAfter39 << line.section(u'\t', 0, 0);
    EXPECT_EQ(namesAfter39, rows14And15);
    for (const char* line : {"Световой год\t1,057E-016", "Сириометр\t6,6845E-018", "Ярд\t1,0936", "Фут\t3,2808"})
        EXPECT_TRUE(closed.mid(39).contains(QString::fromUtf8(line))) << line;

    form->Button1Click();
    copyResults();
    QStringList open = clipboard().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(open.size(), static_cast<qsizetype>(unitsInFillOrder(1).size()));
    EXPECT_EQ(open.mid(0, closed.size()), closed);
    EXPECT_EQ(open[closed.size()], QStringLiteral("Миля\t0,00013391"));
    EXPECT_TRUE(open.mid(closed.size()).contains(QStringLiteral("Вершок\t22,497")));
    EXPECT_TRUE(open.back().startsWith(QStringLiteral("Норвежская миля\t"))) << open.back().toStdString();
}

// The copy and the save list the same units in the same order.
TEST_F(CopyResultsTest, OrderIsTheSavesOrderInEveryPanelCategory) {
    for (int category : {1, 2, 6, 7, 9, 23}) {
        select(category);
        const CategoryRecord& record = categoryRecord(category);
        typeAndEnter(record.units[0].slot, QStringLiteral("1"));
        if (record.historicPanel.present()) form->Button1Click();
        copyResults();
        QStringList copiedNames;
        for (const QString& line : clipboard().split(u'\n', Qt::SkipEmptyParts))
            copiedNames << line.section(u'\t', 0, 0);

        form->FillSaveTable();
        QStringList savedNames;
        auto addSaved = [&](const std::string& line) {
            const QString text = QString::fromStdString(line);
            const QString name = text.mid(text.indexOf(QStringLiteral(" - ")) + 3);
            if (!name.isEmpty()) savedNames << name;
        };
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 13; ++r) addSaved(form->tabl().cell(c, r));
        for (const std::string& line : form->extraSaveLines()) addSaved(line);
        EXPECT_EQ(copiedNames, savedNames) << "category " << category;
        EXPECT_EQ(static_cast<std::size_t>(copiedNames.size()), record.units.size()) << "category " << category;
    }
}

TEST_F(CopyResultsTest, EmptyFieldsAreLeftOutAndTypedTextIsCopiedAsShown) {
    select(13);
    typeAndEnter(C1(1), QStringLiteral("100"));
    value(C1(2))->clear();                             // Реомюр
    value(C2(1))->setText(QStringLiteral("   "));      // Фаренгейт: blanks only
    value(C3(1))->setText(QStringLiteral("1\t2\n3"));  // only pasting brings these
    copyResults();
    EXPECT_EQ(clipboard(), QStringLiteral("Цельсий\t100\nКельвин\t1 2 3\nРанкин\t671,67\n"));
}

TEST_F(CopyResultsTest, EmptyWindowCopiesNothingAndSaysSo) {
    select(13);
    copyResults();
    EXPECT_EQ(clipboard(), kUntouched);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("Копировать нечего: все поля значений пусты."));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);

    // Values of length's historic units do not count while the panel is closed.
    select(1);
    form->Button1Click();
    typeAndEnter(H1(7), QStringLiteral("1"));
    form->Button6Click();
    for (int i = 0; i < 15; ++i) {
        value(C1(i + 1))->clear();
        value(C2(i + 1))->clear();
        value(C3(i + 1))->clear();
    }
    menuItem("CopyResultsItem")->trigger();
    EXPECT_EQ(clipboard(), kUntouched);
    EXPECT_EQ(messages.messages.size(), 2u);
}

TEST_F(CopyResultsTest, CtrlCInAValueFieldCopiesItsSelection) {
    typeAndEnter(C1(1), QStringLiteral("12,5"));
    QLineEdit* field = value(C1(1));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("12,5"));
    EXPECT_EQ(field->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace mernix::testing
