// Saving from the main window: the file's bytes, the extra lines, the
// cancel paths, the exit question and a failed save.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "tests/export/dialog_probe.h"

namespace mernix::testing {
namespace {

// Windows-1251 bytes of text holding ASCII and the Cyrillic letters А..я
// only, enough for the names these tests meet.
QByteArray cp1251(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes += static_cast<char>(u);
        else if (u >= 0x410 && u <= 0x44F)
            bytes += static_cast<char>(0xC0 + (u - 0x410));
        else
            ADD_FAILURE() << "test helper cannot encode U+" << std::hex << static_cast<int>(u);
    }
    return bytes;
}

QByteArray fileLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += cp1251(line) + "\r\n";
    return bytes;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray all = file.readAll();
    EXPECT_TRUE(all.endsWith("\r\n"));
    all.chop(1);  // the last line's LF; its CR is checked with the others
    QStringList lines;
    for (const QByteArray& line : all.split('\n')) {
        QByteArray l = line;
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
        lines << QString::fromLatin1(l);  // compared by count and ASCII parts
    }
    return lines;
}

class SavingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void postTrigger(const char* action) {
        // Through the event loop, as a menu click runs it, so that an error
        // meets the application's error handler.
        QMetaObject::invokeMethod(form->findChild<QAction*>(action), "trigger", Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }
    QTemporaryDir dir;
};

TEST_F(SavingTest, TemperatureFileByteForByte) {
    select(13);
    typeAndEnter(C1(1), QStringLiteral("100"));
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    saveAnswers.push_back(path("temp"));
    QTest::mouseClick(button(3), Qt::LeftButton);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();

    QStringList expected;
    expected << QStringLiteral("100 - Цельсий") << QStringLiteral("80 - Реомюр");
    for (int i = 3; i <= 13; ++i) expected << QStringLiteral(" - ");
    expected << QStringLiteral("212 - Фаренгейт");
    for (int i = 15; i <= 26; ++i) expected << QStringLiteral(" - ");
    expected << QStringLiteral("373 - Кельвин") << QStringLiteral("671,67 - Ранкин");
    for (int i = 29; i <= 39; ++i) expected << QStringLiteral(" - ");

    QFile file(path("temp.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 247);
    EXPECT_EQ(bytes, fileLines(expected));
    EXPECT_FALSE(QFile::exists(path("temp"))) << "only the name with .txt appended";
}

TEST_F(SavingTest, LengthFileCarriesRows14And15AndTheOpenPanel) {
    select(13);
    select(1);
    typeAndEnter(C1(1), QStringLiteral("1"));
    saveAnswers.push_back(path("closed"));
    QTest::mouseClick(button(3), Qt::LeftButton);
    QTest::mouseClick(button(1), Qt::LeftButton);  // ">>"
    saveAnswers.push_back(path("open"));
    QTest::mouseClick(button(3), Qt::LeftButton);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();

    // After the 39 lines of rows 1 to 13: length's units of rows 14 and 15,
    // column by column; with the panel open, its units of H1, then H2. The
    // lines are read byte for byte: text is compared in Windows-1251.
    const auto asRead = [](const QString& text) { return QString::fromLatin1(cp1251(text)); };
    const auto unitsIn = [&](std::initializer_list<Column> columns, int firstRow, int lastRow) {
        QStringList names;
        for (Column column : columns)
            for (int r = firstRow; r <= lastRow; ++r)
                if (const UnitRow* u = unitAt(1, {column, static_cast<std::uint8_t>(r)}))
                    names << asRead(QString::fromUtf8(u->name.data(), u->name.size()));
        return names;
    };
    const auto namesAfter = [](const QStringList& lines, qsizetype first) {
        QStringList names;
        for (const QString& line : lines.mid(first)) names << line.section(QStringLiteral(" - "), 1);
        return names;
    };
    const QStringList closed = readLines(path("closed.txt"));
    const QStringList rows14And15 = unitsIn({Column::C1, Column::C2, Column::C3}, 14, kMainRows);
    ASSERT_EQ(closed.size(), 39 + rows14And15.size());
    EXPECT_EQ(namesAfter(closed, 39), rows14And15);
    EXPECT_TRUE(closed[0].startsWith(QStringLiteral("1 - ")));
    EXPECT_TRUE(closed[13].startsWith(QStringLiteral("10 - ")));     // C2:1, Дециметр
    EXPECT_EQ(closed[26 + 12].left(8), QStringLiteral("39,37 - "));  // C3:13, Дюйм
    EXPECT_TRUE(closed.mid(39).contains(asRead(QStringLiteral("1,057E-016 - Световой год"))));
    EXPECT_TRUE(closed.mid(39).contains(asRead(QStringLiteral("3,2808 - Фут"))));

    const QStringList open = readLines(path("open.txt"));
    const QStringList panel = unitsIn({Column::H1, Column::H2}, 1, kHistoricRows);
    ASSERT_EQ(open.size(), closed.size() + panel.size());
    EXPECT_EQ(open.mid(0, closed.size()), closed);
    EXPECT_EQ(namesAfter(open, closed.size()), panel);
    EXPECT_EQ(open[closed.size()], asRead(QStringLiteral("0,00013391 - Миля")));  // H1:1
    EXPECT_TRUE(open.mid(closed.size()).contains(asRead(QStringLiteral("39,37 - Дюйм"))));
    // Древнеримская миля: 1 ÷ 1480
    EXPECT_TRUE(open.mid(closed.size()).contains(asRead(QStringLiteral("0,00067568 - Древнеримская миля"))));
}

TEST_F(SavingTest, ACategoryWithoutExtrasWritesThe39LinesRightAfterASwitch) {
    select(30);
    saveAnswers.push_back(path("r"));
    form->findChild<QAction*>("N2")->trigger();
    const QStringList lines = readLines(path("r.txt"));
    ASSERT_EQ(lines.size(), 39);
    EXPECT_EQ(lines[0].left(3), QStringLiteral(" - "));
    EXPECT_GT(lines[0].size(), 3) << "the unit's name follows";
    EXPECT_EQ(lines[2], QStringLiteral(" - "));
}

TEST_F(SavingTest, TxtIsAlwaysAppendedAndAnEarlierFileIsReplaced) {
    QFile old(path("a.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QFile other(path("a.txt.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("to be replaced");
    other.close();

    value(C1(1))->setText(QStringLiteral("typed"));  // saved as typed, not converted
    saveAnswers.push_back(path("a.txt"));
    QTest::mouseClick(button(3), Qt::LeftButton);
    ASSERT_TRUE(messages.messages.empty()) << errorsText().toStdString();
    QFile a(path("a.txt"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("old"));
    const QStringList lines = readLines(path("a.txt.txt"));
    ASSERT_GE(lines.size(), 39);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("typed - ")));
}

TEST_F(SavingTest, CancellingTheDialogWritesNothing) {
    typeAndEnter(C1(1), QStringLiteral("1"));
    saveAnswers.push_back(QString());  // cancel
    QTest::mouseClick(button(3), Qt::LeftButton);
    saveAnswers.push_back(QString());  // cancel
    form->findChild<QAction*>("N2")->trigger();
    EXPECT_EQ(saveDialogAsked, 2);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(value(C1(4))->text(), QStringLiteral("0,001"));
}

TEST_F(SavingTest, ExitQuestionAnswers) {
    struct Case {
        ConfirmAnswer answer;
        const char* dialogAnswer;  // nullptr: the dialog is cancelled
        bool dialogAsked;
        bool fileWritten;
        bool windowClosed;
    };
    const Case cases[] = {
        {ConfirmAnswer::Cancel, nullptr, false, false, false},
        {ConfirmAnswer::No, nullptr, false, false, true},
        {ConfirmAnswer::Yes, nullptr, true, false, true},
        {ConfirmAnswer::Yes, "exit", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        startProgram();
        messages.messages.clear();
        saveDialogAsked = 0;
        QFile::remove(path("exit.txt"));
        typeAndEnter(C1(1), QStringLiteral("2"));
        messages.answer = c.answer;
        saveAnswers = {c.dialogAnswer ? path(QString::fromLatin1(c.dialogAnswer)) : QString()};
        postTrigger("N3");

        ASSERT_EQ(messages.messages.size(), 1u);
        const RecordedMessage& q = messages.messages[0];
        EXPECT_TRUE(q.isQuestion);
        EXPECT_EQ(q.caption, QStringLiteral("Confirm"));
        EXPECT_EQ(q.text, QStringLiteral("Сохранить конвертацию перед выходом?"));
        EXPECT_EQ(saveDialogAsked, c.dialogAsked ? 1 : 0);
        EXPECT_EQ(QFile::exists(path("exit.txt")), c.fileWritten);
        EXPECT_EQ(!form->isVisible(), c.windowClosed);
        EXPECT_EQ(value(C1(1))->text(), QStringLiteral("2")) << "values stay in place";
    }
}

TEST_F(SavingTest, AFailedSaveShowsItsErrorAndKeepsTheProgramOpen) {
    form->show();
    select(13);
    typeAndEnter(C1(1), QStringLiteral("100"));
    messages.answer = ConfirmAnswer::Yes;
    saveAnswers.push_back(path("no-such-folder/t"));
    postTrigger("N3");

    ASSERT_EQ(messages.messages.size(), 2u) << errorsText().toStdString();
    const RecordedMessage& error = messages.messages[1];
    EXPECT_EQ(error.caption, QStringLiteral("Температура"));
    EXPECT_EQ(error.text, QStringLiteral("Invalid filename."));
    EXPECT_EQ(error.icon, MessageIcon::Error);
    EXPECT_TRUE(form->isVisible()) << "the program stays open after a failed save";
    EXPECT_EQ(value(C3(2))->text(), QStringLiteral("671,67"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    // The same failure from the button: also shown, also harmless.
    saveAnswers.push_back(path("no-such-folder/t"));
    QTest::mouseClick(button(3), Qt::LeftButton);
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[2].text, QStringLiteral("Invalid filename."));
}

// Each window's own save dialog, opened by its "Сохранить": the file-type box
// shows the description as given, Delete and the context menu destroy
// nothing, and the completion list goes with the dialog.
TEST_F(SavingTest, EverySaveDialogShowsItsDescriptionAndCannotDestroy) {
    MernixWindows program;  // with the dialogs the program makes
    const std::pair<QWidget*, QString> cases[] = {{program.form1(), QStringLiteral("Текстовые файлы (*txt)")},
                                                  {program.form3(), QStringLiteral("Текст")},
                                                  {program.form2(), QStringLiteral("Текст")},
                                                  {program.form4(), QStringLiteral("Текст")}};
    for (const auto& [window, description] : cases) {
        const std::string where = window->objectName().toStdString();
        ProbeFolder folder;
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"victim.txt", "other.dat"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        window->show();
        QPushButton* save = nullptr;
        for (auto* candidate : window->findChildren<QPushButton*>())
            // The side windows are the main window's children: only its own button.
            if (candidate->window() == window && candidate->text() == QStringLiteral("Сохранить")) save = candidate;
        ASSERT_NE(save, nullptr) << where;

        const DialogFindings found = probeSaveDialog(folder.path(), [&] { save->click(); });
        ASSERT_TRUE(found.opened) << where;
        EXPECT_EQ(found.fileTypes, QStringList{description}) << where;
        EXPECT_TRUE(found.listedNames.contains("victim.txt")) << where;
        EXPECT_FALSE(found.listedNames.contains("other.dat")) << where;
        EXPECT_TRUE(found.deleteKeyReached) << where;
        EXPECT_FALSE(found.deleteQuestionAsked) << where;
        EXPECT_TRUE(found.menuShown) << where;
        EXPECT_FALSE(found.enabledMenuItems.contains("qt_delete_action")) << where;
        EXPECT_FALSE(found.enabledMenuItems.contains("qt_rename_action")) << where;
        EXPECT_TRUE(found.completionShown) << where;
        ASSERT_FALSE(found.completionPopup.isNull()) << where;
        EXPECT_FALSE(found.completionPopup->isVisible()) << where;
        // Nothing deleted, whatever the probe tried.
        EXPECT_TRUE(QFile::exists(folder.filePath("victim.txt"))) << where;
        EXPECT_TRUE(QFile::exists(folder.filePath("other.dat"))) << where;
        window->hide();
    }
    EXPECT_TRUE(messages.messages.empty()) << errorsText().toStdString();
}

}  // namespace
}  // namespace mernix::testing
