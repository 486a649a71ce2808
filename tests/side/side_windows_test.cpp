// The side windows as a user meets them: typing, Enter, saving, hiding and
// showing again, their look and their place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/errors.h"
#include "export/save_dialog.h"
#include "export/save_writer.h"
#include "side/Unit2.h"
#include "side/Unit3.h"
#include "side/Unit4.h"
#include "tests/text_compare.h"

namespace fs = std::filesystem;
using mernix::SideForm;

namespace {

// Stands in for the program's error handler: errors raised in an event end
// that event and are recorded instead of shown. Like the program, it is
// installed as the error reporter, and notify() stays as the last resort.
class RecordingApplication : public QApplication {
public:
    RecordingApplication(int& argc, char** argv) : QApplication(argc, argv) {
        mernix::setErrorReporter([](std::string_view text) { instance->errors.emplace_back(text); });
        instance = this;
    }
    ~RecordingApplication() override { mernix::setErrorReporter(nullptr); }
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const mernix::MernixError& e) {
            errors.push_back(e.what());
            return true;
        }
    }
    std::vector<std::string> errors;
    static inline RecordingApplication* instance = nullptr;
};
RecordingApplication* recordingApp = nullptr;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "side_windows_tests";
        static char* argv[] = {name, nullptr};
        recordingApp = new RecordingApplication(argc, argv);
    }
    void TearDown() override { delete recordingApp; }
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Answers the save dialog with a prepared name, or cancels it.
class ScriptedDialog : public mernix::SaveDialogPort {
public:
    explicit ScriptedDialog(std::optional<QString> answer, int* calls) : answer_(std::move(answer)), calls_(calls) {}
    std::optional<QString> chooseName() override {
        ++*calls_;
        return answer_;
    }

private:
    std::optional<QString> answer_;
    int* calls_;
};

std::string text(const QLineEdit* field) { return field->text().toStdString(); }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Enter in the field of row, as the key handler receives it.
void pressEnter(SideForm& form, int row) {
    QChar enter(u'\r');
    form.EditKeyPress(row, enter);
}

class SideWindows : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mernix-side-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

}  // namespace

TEST_F(SideWindows, EnterPrintsTheOtherRowsAndKeepsTheTypedText) {
    TForm3 form;
    form.valueField(1)->setText("1,0");
    pressEnter(form, 1);
    EXPECT_EQ(text(form.valueField(1)), "1,0");  // not reprinted as "1"
    EXPECT_EQ(text(form.valueField(2)), "0,159154943071114");
    EXPECT_EQ(text(form.valueField(3)), "57,295779505601");
    EXPECT_EQ(text(form.valueField(4)), "63,6619773095026");
    // A number longer than its field shows its first digits.
    EXPECT_EQ(form.valueField(2)->cursorPosition(), 0);

    TForm4 rate;
    rate.valueField(2)->setText("1");
    pressEnter(rate, 2);
    const char* expected[] = {"1024", "1",     "0,0009765625",    "9,5367431640625E-7",
                              "128",  "0,125", "0,0001220703125", "1,19209289550781E-7"};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(text(rate.valueField(row)), expected[row - 1]) << "row " << row;
}

TEST_F(SideWindows, TheAccelerationWindowUsesTheSameFormulas) {
    TForm2 form;
    form.valueField(3)->setText("180");
    pressEnter(form, 3);
    EXPECT_EQ(text(form.valueField(1)), "3,141592654");
    EXPECT_EQ(text(form.valueField(2)), "0,5");
    EXPECT_EQ(text(form.valueField(4)), "200");
}

TEST_F(SideWindows, TypingDropsTheFullStopAndLettersAndEnterConverts) {
    TForm3 form;
    form.show();
    QLineEdit* field = form.valueField(2);
    field->setFocus();
    QTest::keyClicks(field, "1.5x;E1 ");
    EXPECT_EQ(text(field), "15E1");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, ",-");
    EXPECT_EQ(text(field), "15,-");
    field->setText("1");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(text(form.valueField(1)), "6,283185308");
    EXPECT_EQ(text(form.valueField(3)), "360");
    EXPECT_EQ(text(form.valueField(4)), "400");
    EXPECT_EQ(text(field), "1");
}

TEST_F(SideWindows, ErrorsFromKeysAndButtonsReachTheApplicationsErrorHandler) {
    TForm3 form;
    form.show();
    int dialogCalls = 0;
    form.setSaveDialog(
        std::make_unique<ScriptedDialog>(QString::fromStdString((folder / "missing" / "x").string()), &dialogCalls));
    form.valueField(3)->setText("old");
    recordingApp->errors.clear();
    QTest::keyClick(form.valueField(1), Qt::Key_Return);
    QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(recordingApp->errors,
              (std::vector<std::string>{"'' is not a valid floating point value", "Invalid filename"}));
    EXPECT_EQ(text(form.valueField(3)), "old");
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SideWindows, TheKeyHandlerSwallowsAllButItsCharacters) {
    TForm4 form;
    for (QChar c : QStringLiteral("0123456789,-Ee\b")) {
        QChar key = c;
        form.EditKeyPress(1, key);
        EXPECT_EQ(key, c) << "swallowed " << int(c.unicode());
    }
    for (QChar c : QStringLiteral(".+ aЕбе/")) {  // "Е" here is Cyrillic
        QChar key = c;
        form.EditKeyPress(1, key);
        EXPECT_TRUE(key.isNull()) << "passed " << int(c.unicode());
    }
    EXPECT_TRUE(form.valueField(1)->text().isEmpty());
}

TEST_F(SideWindows, TabAndEditingShortcutsStillWork) {
    TForm4 form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.valueField(1)->setFocus();
    QTest::keyClicks(form.valueField(1), "12");
    QTest::keyClick(form.valueField(1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.valueField(1), Qt::Key_Delete);
    EXPECT_EQ(text(form.valueField(1)), "");
    QTest::keyClick(form.valueField(1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.valueField(2));
}

TEST_F(SideWindows, TextThatIsNotANumberChangesNoField) {
    for (const char* entered : {"", "-", "1,2,3", "E5"}) {
        TForm3 form;
        for (int row = 2; row <= 4; ++row) form.valueField(row)->setText("old");
        form.valueField(1)->setText(entered);
        try {
            pressEnter(form, 1);
            ADD_FAILURE() << "no error for '" << entered << "'";
        } catch (const mernix::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(entered) + "' is not a valid floating point value");
        }
        for (int row = 2; row <= 4; ++row) EXPECT_EQ(text(form.valueField(row)), "old") << entered;
        EXPECT_EQ(text(form.valueField(1)), entered);
    }
}

TEST_F(SideWindows, AnOverflowKeepsTheRowsPrintedBeforeIt) {
    TForm3 form;
    for (int row = 1; row <= 4; ++row) form.valueField(row)->setText("old");
    form.valueField(2)->setText("1E4931");
    try {
        pressEnter(form, 2);
        FAIL() << "no overflow";
    } catch (const mernix::ArithmeticError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // Edit1 (× 6.283185308) fits, Edit3 (× 360) does not; Edit4 is never reached.
    EXPECT_EQ(text(form.valueField(1)), "6,283185308E4931");
    EXPECT_EQ(text(form.valueField(3)), "old");
    EXPECT_EQ(text(form.valueField(4)), "old");
}

TEST_F(SideWindows, SavingWritesTheFourLinesOfTheAngularWindow) {
    TForm3 form;
    int dialogCalls = 0;
    form.setSaveDialog(
        std::make_unique<ScriptedDialog>(QString::fromStdString((folder / "angular").string()), &dialogCalls));
    form.valueField(1)->setText("1");
    pressEnter(form, 1);
    form.findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(dialogCalls, 1);
    EXPECT_EQ(readFile(folder / "angular.txt"),
              "1 \xD0\xE0\xE4\xE8\xE0\xED \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3\r\n"  // Радиан в секунду
              "0,159154943071114 \xCE\xE1\xEE\xF0\xEE\xF2\xEE\xE2 \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3\r\n"  // Оборотов
              "57,295779505601 \xC3\xF0\xE0\xE4\xF3\xF1\xEE\xE2 \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3\r\n"  // Градусов
              "63,6619773095026 \xC3\xF0\xE0\xE4 \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3\r\n");               // Град
}

TEST_F(SideWindows, SavingTheAccelerationWindowKeepsTheSquaredNames) {
    TForm2 form;
    int dialogCalls = 0;
    form.setSaveDialog(
        std::make_unique<ScriptedDialog>(QString::fromStdString((folder / "acc").string()), &dialogCalls));
    form.Button2Click();
    // Nothing converted yet: a blank and the unit name on each line.
    EXPECT_EQ(readFile(folder / "acc.txt"),
              " \xD0\xE0\xE4\xE8\xE0\xED \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3^2\r\n"
              " \xCE\xE1\xEE\xF0\xEE\xF2\xEE\xE2 \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3^2\r\n"
              " \xC3\xF0\xE0\xE4\xF3\xF1\xEE\xE2 \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3^2\r\n"
              " \xC3\xF0\xE0\xE4 \xE2 \xF1\xE5\xEA\xF3\xED\xE4\xF3^2\r\n");
}

TEST_F(SideWindows, SavingTheTransferRateWindowWritesEightRowsThenEightEmptyLines) {
    TForm4 form;
    int dialogCalls = 0;
    form.setSaveDialog(
        std::make_unique<ScriptedDialog>(QString::fromStdString((folder / "rate").string()), &dialogCalls));
    form.valueField(2)->setText("1");
    pressEnter(form, 2);
    form.findChild<QPushButton*>("Button1")->click();
    EXPECT_EQ(readFile(folder / "rate.txt"),
              "1024 \xE1\xE8\xF2/\xF1\r\n"
              "1 \xCA\xE1\xE8\xF2/\xF1\r\n"
              "0,0009765625 \xCC\xE1\xE8\xF2/\xF1\r\n"
              "9,5367431640625E-7 \xC3\xE1\xE8\xF2/\xF1\r\n"
              "128 \xC1/\xF1\r\n"
              "0,125 \xCA\xC1/\xF1\r\n"
              "0,0001220703125 \xCC\xC1/\xF1\r\n"
              "1,19209289550781E-7 \xC3\xC1/\xF1\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(SideWindows, EachWindowHasItsOwnTextDialog) {
    TForm3 angular;
    TForm4 rate;
    const auto* angularDialog = dynamic_cast<const mernix::QtSaveDialog*>(&angular.saveDialog());
    const auto* rateDialog = dynamic_cast<const mernix::QtSaveDialog*>(&rate.saveDialog());
    ASSERT_NE(angularDialog, nullptr);
    ASSERT_NE(rateDialog, nullptr);
    EXPECT_NE(angularDialog, rateDialog);
    EXPECT_EQ(angularDialog->filter(), "Текст (*.txt)");
    EXPECT_EQ(rateDialog->filter(), "Текст (*.txt)");
}

TEST_F(SideWindows, CancellingTheDialogWritesNothing) {
    TForm4 form;
    int dialogCalls = 0;
    form.setSaveDialog(std::make_unique<ScriptedDialog>(std::nullopt, &dialogCalls));
    form.valueField(1)->setText("5");
    form.Button1Click();
    EXPECT_EQ(dialogCalls, 1);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(form.saveTable().cell(1, 1), "");
    EXPECT_EQ(text(form.valueField(1)), "5");
}

TEST_F(SideWindows, AFailedSaveReportsItsErrorAndKeepsTheValues) {
    TForm3 form;
    int dialogCalls = 0;
    form.setSaveDialog(
        std::make_unique<ScriptedDialog>(QString::fromStdString((folder / "missing" / "x").string()), &dialogCalls));
    form.valueField(1)->setText("2");
    try {
        form.Button2Click();
        FAIL() << "no error";
    } catch (const mernix::SaveError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_EQ(text(form.valueField(1)), "2");
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SideWindows, ExitAndTheCloseButtonHideAndTheTextsStay) {
    TForm3 angular;
    TForm4 rate;
    struct Case {
        SideForm* form;
        const char* exitButton;
    } cases[] = {{&angular, "Button1"}, {&rate, "Button2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        c.form->show();
        c.form->valueField(1)->setText("7");
        pressEnter(*c.form, 1);
        const QString printed = c.form->valueField(2)->text();
        c.form->findChild<QPushButton*>(c.exitButton)->click();
        EXPECT_TRUE(c.form->isHidden());
        c.form->show();
        c.form->close();
        EXPECT_TRUE(c.form->isHidden());
        c.form->show();
        EXPECT_EQ(text(c.form->valueField(1)), "7");
        EXPECT_EQ(c.form->valueField(2)->text(), printed);
        EXPECT_FALSE(printed.isEmpty());
    }
}

TEST_F(SideWindows, CreatedHiddenNotModalAndCentredOnTheMainWindowOnlyTheFirstTime) {
    QWidget mainWindow;
    mainWindow.setGeometry(200, 150, 800, 500);
    mainWindow.show();
    TForm2 form(&mainWindow);
    EXPECT_TRUE(form.isHidden());
    EXPECT_TRUE(form.isWindow());
    form.show();
    EXPECT_EQ(form.windowModality(), Qt::NonModal);
    const QPoint offset = form.frameGeometry().center() - mainWindow.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();

    form.move(20, 30);
    const QPoint placed = form.pos();
    form.hide();
    form.show();
    EXPECT_EQ(form.pos(), placed);
}

TEST_F(SideWindows, LayoutFontsColoursAndNames) {
    TForm3 angular;
    TForm2 acceleration;
    TForm4 rate;
    // As a user first sees them.
    for (SideForm* form :
         {static_cast<SideForm*>(&angular), static_cast<SideForm*>(&acceleration), static_cast<SideForm*>(&rate)})
        form->show();
    EXPECT_EQ(angular.size(), QSize(318, 186));
    EXPECT_EQ(acceleration.size(), QSize(319, 180));
    EXPECT_EQ(rate.size(), QSize(242, 317));
    EXPECT_EQ(angular.windowTitle(), "Угловая скорость");
    EXPECT_EQ(acceleration.windowTitle(), "Угловое ускорение");
    EXPECT_EQ(rate.windowTitle(), "Скорость передачи данных");
    for (SideForm* form :
         {static_cast<SideForm*>(&angular), static_cast<SideForm*>(&acceleration), static_cast<SideForm*>(&rate)}) {
        SCOPED_TRACE(form->objectName().toStdString());
        EXPECT_EQ(form->accessibleName(), form->windowTitle());
        EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        for (int row = 1; row <= form->rowCount(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            const QLineEdit* value = form->valueField(row);
            const QLineEdit* name = form->nameField(row);
            EXPECT_EQ(value->accessibleName(), name->text());
            EXPECT_FALSE(value->isReadOnly());
            EXPECT_TRUE(name->isReadOnly());
            EXPECT_FALSE(name->hasFrame());
            EXPECT_EQ(value->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
            EXPECT_EQ(name->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
            EXPECT_EQ(name->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
            EXPECT_TRUE(value->text().isEmpty());
        }
        for (auto* button : form->findChildren<QPushButton*>())
            EXPECT_EQ(button->accessibleName(), button->text()) << button->objectName().toStdString();
    }
    const QString angularNames[] = {"Радиан в секунду", "Оборотов в секунду", "Градусов в секунду", "Град в секунду"};
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(angular.nameField(row)->text(), angularNames[row - 1]);
        EXPECT_EQ(acceleration.nameField(row)->text(), angularNames[row - 1] + "^2");
        EXPECT_EQ(angular.valueField(row)->geometry(), QRect(8, 8 + 32 * (row - 1), 121, 28));
        EXPECT_EQ(angular.valueField(row)->font().pixelSize(), 16);
        EXPECT_EQ(angular.valueField(row)->objectName(), QStringLiteral("Edit%1").arg(row));
        EXPECT_EQ(angular.nameField(row)->objectName(), QStringLiteral("Edit%1").arg(row + 4));
    }
    EXPECT_EQ(acceleration.nameField(2)->geometry(), QRect(144, 40, 169, 21));
    EXPECT_EQ(angular.nameField(2)->geometry(), QRect(144, 40, 153, 21));
    EXPECT_EQ(angular.findChild<QPushButton*>("Button2")->text(), "Сохранить");
    EXPECT_EQ(angular.findChild<QPushButton*>("Button1")->geometry(), QRect(168, 144, 105, 25));
    EXPECT_EQ(angular.findChild<QPushButton*>("Button1")->font().pixelSize(), 13);

    const QString rateNames[] = {"бит/с", "Кбит/с", "Мбит/с", "Гбит/с", "Б/с", "КБ/с", "МБ/с", "ГБ/с"};
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(rate.nameField(row)->text(), rateNames[row - 1]);
        EXPECT_EQ(rate.nameField(row)->geometry(), QRect(144, 8 + 32 * (row - 1), 121, 21));
        EXPECT_EQ(rate.valueField(row)->font().pixelSize(), 11);
        EXPECT_EQ(rate.nameField(row)->objectName(), QStringLiteral("Edit%1").arg(row + 8));
    }
    const auto* label = rate.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Для справки: 1 Байт(Б)= 8 бит");
    EXPECT_EQ(rate.findChild<QPushButton*>("Button1")->text(), "Сохранить");
    EXPECT_EQ(rate.findChild<QPushButton*>("Button2")->text(), "Выход");
}

TEST_F(SideWindows, EveryFixedTextFitsItsPlace) {
    TForm3 angular;
    TForm2 acceleration;
    TForm4 rate;
    for (SideForm* form :
         {static_cast<SideForm*>(&angular), static_cast<SideForm*>(&acceleration), static_cast<SideForm*>(&rate)}) {
        form->show();  // as a user first sees it
        for (int row = 1; row <= form->rowCount(); ++row) {
            const QLineEdit* name = form->nameField(row);
            EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width() - 4)
                << form->objectName().toStdString() << " row " << row;
            // Names of one window share one font.
            EXPECT_EQ(name->font(), form->nameField(1)->font()) << form->objectName().toStdString() << " row " << row;
        }
        for (const auto* button : form->findChildren<QPushButton*>())
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
                << form->objectName().toStdString() << " " << button->objectName().toStdString();
    }
    const auto* label = rate.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_TRUE(rate.rect().contains(label->geometry()));
}

// Tab and Shift+Tab visit what a user can act on: the value fields top to
// bottom, then the buttons left to right, never a read-only unit name.
TEST_F(SideWindows, TabVisitsTheValueFieldsThenTheButtonsInReadingOrder) {
    TForm2 acceleration;
    TForm3 angular;
    TForm4 rate;
    const struct {
        SideForm* form;
        const char* stops;
    } cases[] = {
        {&acceleration, "Edit1 Edit2 Edit3 Edit4 Button2 Button1"},
        {&angular, "Edit1 Edit2 Edit3 Edit4 Button2 Button1"},
        {&rate, "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Button1 Button2"},
    };
    const auto focusName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        c.form->show();
        c.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
        c.form->valueField(1)->setFocus(Qt::OtherFocusReason);
        const QStringList expected = QString::fromLatin1(c.stops).split(u' ');
        QStringList forward, backward;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            forward << focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(forward.join(u' '), expected.join(u' '));
        EXPECT_EQ(focusName(), "Edit1") << "Tab cycles";
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.prepend(focusName());
        }
        EXPECT_EQ(backward.join(u' '), expected.join(u' '));
        // A name clicked to copy it: Tab goes on to the next value field below.
        c.form->nameField(2)->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(c.form->nameField(2)->hasFocus());
        QTest::keyClick(c.form->nameField(2), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.form->valueField(3));
        c.form->hide();
    }
}

// Escape closes a side window as "Выход" does, wherever the focus is, and
// the texts stay for the next showing.
TEST_F(SideWindows, EscapeClosesTheWindowAndKeepsTheTexts) {
    TForm3 angular;
    TForm4 rate;
    for (SideForm* form : {static_cast<SideForm*>(&angular), static_cast<SideForm*>(&rate)}) {
        SCOPED_TRACE(form->objectName().toStdString());
        for (QWidget* focus : {static_cast<QWidget*>(form->valueField(2)),
                               static_cast<QWidget*>(form->findChild<QPushButton*>("Button1"))}) {
            form->show();
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            form->valueField(1)->setText("7");
            pressEnter(*form, 1);
            const QString printed = form->valueField(2)->text();
            focus->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_TRUE(form->isHidden()) << focus->objectName().toStdString();
            form->show();
            EXPECT_EQ(text(form->valueField(1)), "7");
            EXPECT_EQ(form->valueField(2)->text(), printed);
            form->hide();
        }
    }
}

TEST_F(SideWindows, PrintingDoesNotDependOnTheLocale) {
    // The main window's display choice never reaches these windows; neither
    // does the user's locale with its own separators.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const char* previousC = std::setlocale(LC_ALL, nullptr);
    const std::string savedC = previousC ? previousC : "C";
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    TForm4 form;
    form.valueField(1)->setText("1234567");
    pressEnter(form, 1);
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(previous);
    EXPECT_EQ(text(form.valueField(2)), "1205,6318359375");
    EXPECT_EQ(text(form.valueField(5)), "154320,875");
}
