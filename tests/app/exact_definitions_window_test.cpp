// "Точные определения": where the command sits and how it is reached, what
// it changes (caption, shown values, side windows, tooltips), that it is
// remembered, and that without it everything is as before.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "app/Unit1.h"
#include "main_window_fixture.h"
#include "settings/definitions_setting.h"
#include "side/Unit3.h"

namespace mernix::testing {
namespace {

// The main window with a configuration folder of its own, made before the
// window reads it.
class ExactDefinitionsTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        previous = qgetenv("XDG_CONFIG_HOME");
        hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        if (hadPrevious)
            qputenv("XDG_CONFIG_HOME", previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QAction* item() const { return menuItem("ExactDefinitionsItem"); }
    void pressCtrlT() { QTest::keyClick(form, Qt::Key_T, Qt::ControlModifier); }

    QTemporaryDir config;
    QByteArray previous;
    bool hadPrevious = false;
};

TEST_F(ExactDefinitionsTest, IsTheLastFileItemAfterEveryExistingOneWithItsOwnKeys) {
    QStringList texts;
    for (QAction* a : menuItem<QMenu>("N1")->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&Сохранить", "&Очистить", "&Выход", "&Найти единицу...", "&Копировать результаты",
                                  "&Точные определения"}));
    EXPECT_EQ(menuItem<QMenu>("N1")->actions().last(), item());
    EXPECT_TRUE(item()->isCheckable());
    EXPECT_FALSE(item()->isChecked()) << "the tables are the default";
    // No other command of the window has the same shortcut.
    for (QAction* a : form->findChildren<QAction*>()) {
        if (a != item() && !a->shortcut().isEmpty()) {
            EXPECT_NE(a->shortcut(), item()->shortcut()) << a->text().toStdString();
        }
    }
    EXPECT_EQ(item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // The menu bar keeps its three entries in their order.
    QStringList bar;
    for (QAction* a : form->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Файл", "&Справка", "&Настроить"}));
}

TEST_F(ExactDefinitionsTest, CtrlTRecomputesTheShownValuesFromTheLastEnteredNumber) {
    select(11);
    typeAndEnter(C2(3), QStringLiteral("100"));  // 100 узел
    EXPECT_EQ(value(C1(5))->text(), QStringLiteral("185,04"));
    const QString captionBefore = form->windowTitle();

    pressCtrlT();
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(value(C1(5))->text(), QStringLiteral("185,2"));
    EXPECT_EQ(form->windowTitle(), captionBefore + QStringLiteral(" [точные определения]"));

    item()->trigger();  // the mouse's way back
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(value(C1(5))->text(), QStringLiteral("185,04"));
    EXPECT_EQ(form->windowTitle(), captionBefore);
    EXPECT_EQ(errorsText(), QString());
}

TEST_F(ExactDefinitionsTest, WithoutAnEnteredNumberNothingIsComputedAndNoBoxAppears) {
    select(13);
    pressCtrlT();
    EXPECT_TRUE(value(C3(2))->text().isEmpty());
    EXPECT_EQ(errorsText(), QString());
    // A switch of category forgets the number entered in the one before.
    typeAndEnter(C3(1), QStringLiteral("0"));  // 0 K
    EXPECT_EQ(value(C3(2))->text(), QStringLiteral("0"));
    select(11);
    pressCtrlT();
    EXPECT_TRUE(value(C1(5))->text().isEmpty());
    EXPECT_EQ(errorsText(), QString());
}

TEST_F(ExactDefinitionsTest, TheCaptionSaysSoInEveryCategory) {
    pressCtrlT();
    for (int n = 1; n <= kCategoryCount; ++n) {
        select(n);
        EXPECT_EQ(form->windowTitle(),
                  QString::fromUtf8(categoryRecord(n).windowCaption) + QStringLiteral(" [точные определения]"));
    }
}

TEST_F(ExactDefinitionsTest, IsRememberedInTheUsersConfigurationFolder) {
    pressCtrlT();
    EXPECT_TRUE(QFile::exists(config.path() + QStringLiteral("/mernix/mernix.conf")));
    windows.reset();
    startProgram();
    EXPECT_TRUE(item()->isChecked());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" [точные определения]")));
    select(1);
    typeAndEnter(C3(1), QStringLiteral("1"));  // a nautical mile
    EXPECT_EQ(value(C3(2))->text(), QStringLiteral("10"));

    pressCtrlT();
    windows.reset();
    startProgram();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(categoryRecord(1).windowCaption));
}

TEST_F(ExactDefinitionsTest, AnUnreadableSettingMeansTheTables) {
    QDir().mkpath(config.path() + QStringLiteral("/mernix"));
    QFile file(config.path() + QStringLiteral("/mernix/mernix.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[conversion]\ndefinitions=precise\n");
    file.close();
    EXPECT_EQ(loadDefinitionsSetting(), Definitions::Tables);
}

TEST_F(ExactDefinitionsTest, TheSideWindowsFollowTheSwitch) {
    select(11);  // speed: its first button opens the angular speed window
    button(4)->click();
    SideForm* side = windows->form3();
    ASSERT_TRUE(side->isVisible());
    side->valueField(2)->setText(QStringLiteral("1"));  // one revolution per second
    side->Convert(2);
    EXPECT_EQ(side->valueField(1)->text(), QStringLiteral("6,283185308"));
    pressCtrlT();
    EXPECT_EQ(side->valueField(1)->text(), QStringLiteral("6,28318530717959"));
    const QString exact = QStringLiteral("Оборотов в секунду: 2π рад/с = 6,28318530717959 рад/с (СИ)");
    EXPECT_EQ(side->nameField(2)->toolTip(), exact);
    EXPECT_EQ(side->nameField(2)->accessibleDescription(), exact);
    pressCtrlT();
    EXPECT_EQ(side->valueField(1)->text(), QStringLiteral("6,283185308"));
    const QString tables = QStringLiteral(
        "Оборотов в секунду: в таблицах 6,283185308 рад/с; по определению 6,28318530717959 рад/с (2π рад/с, СИ)");
    EXPECT_EQ(side->nameField(2)->toolTip(), tables);
    EXPECT_EQ(side->nameField(2)->accessibleDescription(), tables);
    // The window that does not differ between the sets tells its names too.
    EXPECT_EQ(windows->form4()->nameField(2)->toolTip(),
              QStringLiteral("Кбит/с: 2^10 бит/с = 1024 бит/с (двоичная приставка, МЭК 80000-13)"));
}

TEST_F(ExactDefinitionsTest, EachNameFieldTellsItsDefinitionToMouseAndScreenReader) {
    select(11);
    const QString tables =
        QStringLiteral("узел: в таблицах 0,514 м/с; по определению 0,514444444444444 м/с (1 морская миля/ч, МГО 1929)");
    EXPECT_EQ(name(C2(3))->toolTip(), tables);
    EXPECT_EQ(name(C2(3))->accessibleDescription(), tables);
    pressCtrlT();
    const QString exact = QStringLiteral("узел: 1 морская миля/ч = 0,514444444444444 м/с (МГО 1929)");
    EXPECT_EQ(name(C2(3))->toolTip(), exact);
    EXPECT_EQ(name(C2(3))->accessibleDescription(), exact);
    // A slot without a unit tells nothing.
    EXPECT_EQ(name(C3(5))->toolTip(), QString());
}

}  // namespace
}  // namespace mernix::testing
