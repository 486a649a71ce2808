// The colours of all five windows under a light, a dark and a high-contrast
// theme: the designed colours exactly under the light one, the theme's own
// colours under the others, and every text readable against its own
// background in all of them.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

#include "main_window_fixture.h"
#include "ui/colours.h"

namespace mernix::testing {
namespace {

struct Theme {
    const char* name;
    QPalette palette;
};

QPalette themePalette(QColor windowText, QColor window, QColor text, QColor base, QColor buttonText, QColor button,
                      QColor highlight, QColor highlightedText) {
    QPalette palette(windowText, button, button.lighter(130), button.darker(130), button.darker(110), text,
                     QColor(Qt::white), base, window);
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

Theme lightTheme() { return {"light", QApplication::style()->standardPalette()}; }
Theme darkTheme() {
    const QColor paper(0xFC, 0xFC, 0xFC);
    return {"dark", themePalette(paper, QColor(0x2A, 0x2E, 0x32), paper, QColor(0x1B, 0x1E, 0x20), paper,
                                 QColor(0x31, 0x36, 0x3B), QColor(0x3D, 0xAE, 0xE9), paper)};
}
Theme highContrastTheme() {
    return {"high contrast", themePalette(QColor(0xFF, 0xFF, 0x00), Qt::black, Qt::white, Qt::black,
                                          QColor(0x00, 0xFF, 0xFF), Qt::black, QColor(0x00, 0xFF, 0xFF), Qt::black)};
}

// The colour actually behind a widget that paints no background of its own:
// the window colour of the nearest ancestor that fills its background.
QColor backgroundBehind(const QWidget* widget) {
    const QWidget* w = widget;
    while (!w->isWindow() && !w->autoFillBackground()) w = w->parentWidget();
    return w->palette().color(QPalette::Active, QPalette::Window);
}

struct TextColours {
    QColor text;
    QColor background;
};

// Foreground and background as the widget draws its text, or nothing for a
// widget that shows no text.
std::optional<TextColours> textColoursOf(const QWidget* widget) {
    const QPalette& p = widget->palette();
    if (qobject_cast<const QLineEdit*>(widget))
        return TextColours{p.color(QPalette::Active, QPalette::Text), p.color(QPalette::Active, QPalette::Base)};
    if (qobject_cast<const QPushButton*>(widget))
        return TextColours{p.color(QPalette::Active, QPalette::ButtonText),
                           p.color(QPalette::Active, QPalette::Button)};
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
        qobject_cast<const QGroupBox*>(widget))
        return TextColours{p.color(QPalette::Active, QPalette::WindowText), backgroundBehind(widget)};
    return std::nullopt;
}

class ThemeColoursTest : public MainWindowTest, public ::testing::WithParamInterface<Theme (*)()> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        theme_ = GetParam()();
        QApplication::setPalette(theme_.palette);
        MainWindowTest::SetUp();
        // The historic panel open, every window on screen.
        QTest::mouseClick(button(1), Qt::LeftButton);
        for (QWidget* w : allWindows()) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();
        }
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setPalette(saved_);
    }
    std::vector<QWidget*> allWindows() {
        return {windows->form1(), windows->form2(), windows->form3(), windows->form4(), windows->form5()};
    }
    Theme theme_;
    QPalette saved_;
};

TEST_P(ThemeColoursTest, EveryTextReadsAgainstItsOwnBackground) {
    ASSERT_TRUE(form->historicPanelOpen());
    for (QWidget* window : allWindows()) {
        int texts = 0;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const auto colours = textColoursOf(widget);
            if (!colours) continue;
            ++texts;
            EXPECT_GE(contrastRatio(colours->text, colours->background), kMinimumTextContrast)
                << theme_.name << ": " << window->objectName().toStdString() << '/'
                << widget->objectName().toStdString() << ' ' << colours->text.name().toStdString() << " on "
                << colours->background.name().toStdString();
        }
        EXPECT_GT(texts, 0) << window->objectName().toStdString();
    }
}

TEST_P(ThemeColoursTest, TheWindowBackgroundIsPaintedAsItsPaletteSays) {
    for (QWidget* window : allWindows()) {
        const QImage picture = window->grab().toImage();
        // Bottom-left corner: no control lies there in any window.
        const QPoint corner(1, picture.height() / window->devicePixelRatio() - 2);
        EXPECT_EQ(QColor(picture.pixel(corner * window->devicePixelRatio())),
                  window->palette().color(QPalette::Active, QPalette::Window))
            << theme_.name << ": " << window->objectName().toStdString();
    }
}

// Under a dark or high-contrast theme nothing designed is left: every
// background is the theme's, so no fixed text colour meets a theme colour.
TEST_P(ThemeColoursTest, UnderAnyOtherThemeEveryColourIsTheThemes) {
    if (GetParam() == &lightTheme) {
        EXPECT_TRUE(designedColoursInUse());  // the exact colours are checked below
        return;
    }
    ASSERT_FALSE(designedColoursInUse()) << theme_.name;
    const QColor window = theme_.palette.color(QPalette::Active, QPalette::Window);
    for (QWidget* w : allWindows()) {
        EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Window), window) << w->objectName().toStdString();
        for (const QLineEdit* field : w->findChildren<QLineEdit*>()) {
            const QColor base = field->palette().color(QPalette::Active, QPalette::Base);
            const QColor expected =
                field->isReadOnly() ? window : theme_.palette.color(QPalette::Active, QPalette::Base);
            EXPECT_EQ(base, expected) << w->objectName().toStdString() << '/' << field->objectName().toStdString();
        }
    }
}

// Named by position: building a theme needs the application, which test
// discovery does not start.
std::string themeName(const ::testing::TestParamInfo<Theme (*)()>& info) {
    static const char* const names[] = {"Light", "Dark", "HighContrast"};
    return names[info.index];
}
INSTANTIATE_TEST_SUITE_P(Themes, ThemeColoursTest, ::testing::Values(&lightTheme, &darkTheme, &highContrastTheme),
                         themeName);

// Under the light theme each window keeps its designed colours exactly.
class DesignedColoursTest : public MainWindowTest {};

TEST_F(DesignedColoursTest, TheLightThemeKeepsTheDesignedColours) {
    ASSERT_TRUE(designedColoursInUse());
    const QColor navy(0x00, 0x00, 0x80), silver(0xC0, 0xC0, 0xC0), black(Qt::black), white(Qt::white);
    const QColor buttonFace = QApplication::palette().color(QPalette::Active, QPalette::Window);
    auto colour = [](const QWidget* w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); };

    // Main window: button face, black texts, white value fields, name fields
    // in the window's colour, navy on four of the buttons.
    EXPECT_EQ(colour(form, QPalette::Window), buttonFace);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "RadioButton1", "RadioButton30"})
        EXPECT_EQ(colour(form->findChild<QWidget*>(name), QPalette::WindowText), black) << name;
    const Slot slot{Column::C1, 1};
    EXPECT_EQ(colour(value(slot), QPalette::Base), white);
    EXPECT_EQ(colour(value(slot), QPalette::Text), black);
    EXPECT_EQ(colour(name(slot), QPalette::Base), buttonFace);
    EXPECT_EQ(colour(name(slot), QPalette::Text), black);
    for (int n : {2, 3, 4, 5}) EXPECT_EQ(colour(button(n), QPalette::ButtonText), navy) << "Button" << n;
    for (int n : {1, 6}) EXPECT_EQ(colour(button(n), QPalette::ButtonText), black) << "Button" << n;

    // Side windows: silver, navy fields, name fields silver.
    for (QWidget* side : {static_cast<QWidget*>(windows->form2()), static_cast<QWidget*>(windows->form3()),
                          static_cast<QWidget*>(windows->form4())}) {
        EXPECT_EQ(colour(side, QPalette::Window), silver) << side->objectName().toStdString();
        const auto fields = side->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.empty()) << side->objectName().toStdString();
        for (const QLineEdit* field : fields) {
            EXPECT_EQ(colour(field, QPalette::Text), navy) << field->objectName().toStdString();
            EXPECT_EQ(colour(field, QPalette::Base), field->isReadOnly() ? silver : white)
                << field->objectName().toStdString();
        }
    }
    EXPECT_EQ(colour(windows->form4()->findChild<QLabel*>("Label1"), QPalette::WindowText), navy);

    // Settings window: silver with black texts.
    EXPECT_EQ(colour(windows->form5(), QPalette::Window), silver);
    for (const QAbstractButton* b : windows->form5()->findChildren<QAbstractButton*>())
        EXPECT_EQ(colour(b, QPalette::WindowText), black) << b->text().toStdString();
}

}  // namespace
}  // namespace mernix::testing
