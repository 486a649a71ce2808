// The window helpers as the windows use them: the value-key filter in front
// of a plain line edit, first-show placement at the screen's edges, fitting
// a font to a width, and handlers wired through the error handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "tests/qt_environment.h"
#include "ui/colours.h"
#include "ui/event_wiring.h"
#include "ui/text_fit.h"
#include "ui/value_keys.h"
#include "ui/window_placement.h"

namespace mernix {
namespace {

// AddGlobalTestEnvironment takes ownership of the object and runs its SetUp before the first test.
// The constant exists so that the call happens during static initialisation, ahead of
// RUN_ALL_TESTS. The tests share process-wide state such as the error reporter and the application
// palette, so a test that changes either must put it back before it ends.
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment("ui_tests"));

// The reporter lambda captures nothing and finds the current recorder through this pointer, which
// is non-null only while a RecordedErrors lives. Keep one alive at a time: a second would take
// over the errors, and its destructor would leave the first recording nothing.
std::vector<std::string>* reported = nullptr;

// Records the errors that reach the error handler while it lives.
class RecordedErrors {
public:
    RecordedErrors() {
        // The target is set before the reporter goes in, so the lambda never runs with a null
        // pointer. The destructor undoes the two in reverse order for the same reason.
        reported = &texts;
        // emplace_back builds a std::string from the view, so the recorded text stays valid after
        // the reported error is gone.
        setErrorReporter([](std::string_view text) { reported->emplace_back(text); });
    }
    ~RecordedErrors() {
        setErrorReporter(nullptr);
        reported = nullptr;
    }
    std::vector<std::string> texts;
};

TEST(ValueKeys, TableOfCharactersUnderBothFullStopRules) {
    struct Case {
        char16_t typed;
        KeyAction mainWindow;  // full stop becomes a comma
        KeyAction sideWindow;  // full stop dropped
    };
    // The two expected columns differ only for the full stop. A new character that the rules
    // should treat alike needs the same action in both.
    const Case cases[] = {
        {u'0', KeyAction::Pass, KeyAction::Pass},          {u'9', KeyAction::Pass, KeyAction::Pass},
        {u',', KeyAction::Pass, KeyAction::Pass},          {u'-', KeyAction::Pass, KeyAction::Pass},
        {u'E', KeyAction::Pass, KeyAction::Pass},          {u'e', KeyAction::Pass, KeyAction::Pass},
        {u'\b', KeyAction::Pass, KeyAction::Pass},         {u'.', KeyAction::Replace, KeyAction::Swallow},
        {u'\r', KeyAction::Enter, KeyAction::Enter},       {u' ', KeyAction::Swallow, KeyAction::Swallow},
        {u'+', KeyAction::Swallow, KeyAction::Swallow},    {u'a', KeyAction::Swallow, KeyAction::Swallow},
        {u'Е', KeyAction::Swallow, KeyAction::Swallow},  // Cyrillic look-alike of E
        {u'\x1b', KeyAction::Swallow, KeyAction::Swallow}, {u'\x02', KeyAction::Swallow, KeyAction::Swallow},
        {u'\x19', KeyAction::Swallow, KeyAction::Swallow},  // Ctrl+Y
        {u'\t', KeyAction::Swallow, KeyAction::Swallow},
    };
    for (const Case& c : cases) {
        const KeyVerdict mainVerdict = filterValueKey(QChar(c.typed), FullStopRule::BecomesComma);
        const KeyVerdict sideVerdict = filterValueKey(QChar(c.typed), FullStopRule::Dropped);
        EXPECT_EQ(mainVerdict.action, c.mainWindow) << "U+" << std::hex << int(c.typed);
        EXPECT_EQ(sideVerdict.action, c.sideWindow) << "U+" << std::hex << int(c.typed);
        // The replacement character is compared only where the action is Replace; for the other
        // actions this table requires nothing of it.
        if (c.mainWindow == KeyAction::Replace) {
            EXPECT_EQ(mainVerdict.replacement, QChar(u',')) << "U+" << std::hex << int(c.typed);
        }
    }
}

// A line edit behind the filter, with a key handler that converts by
// counting Enters.
struct FilteredField {
    explicit FilteredField(FullStopRule rule) {
        // The handler gets the key by reference, so applyValueKey can turn a full stop into a
        // comma before the field sees it. The lambda keeps a pointer to this object, which must
        // therefore stay where it was built; the QLineEdit member already rules out copying.
        new ValueKeyFilter(&field, rule, [this, rule](QChar& key) {
            if (applyValueKey(key, rule)) ++enters;
        });
        field.show();
        // A widget holds the keyboard focus only while its window is active, so the field is shown
        // and activated before it asks for the focus.
        QApplication::setActiveWindow(&field);
        field.setFocus();
    }
    QLineEdit field;
    int enters = 0;
};

TEST(ValueKeyFilter, TypedTextUnderEachRule) {
    struct Case {
        FullStopRule rule;
        const char* typed;
        QString shown;
    };
    // The two rules give different numbers for the same keys: "1.5e-3" turns into 1,5e-3 when the
    // full stop becomes a comma, but into 15e-3 when it is dropped. In "12 +x3" the space, the
    // plus and the x are swallowed, which leaves 123.
    const Case cases[] = {
        {FullStopRule::BecomesComma, "1.5e-3", QStringLiteral("1,5e-3")},
        {FullStopRule::Dropped, "1.5e-3", QStringLiteral("15e-3")},
        {FullStopRule::BecomesComma, "12 +x3", QStringLiteral("123")},
        {FullStopRule::Dropped, "-7,25E2", QStringLiteral("-7,25E2")},
    };
    for (const Case& c : cases) {
        // A fresh field for each case starts with no text and a count of zero, so the expected two
        // Enters are those of this case alone.
        FilteredField f(c.rule);
        QTest::keyClicks(&f.field, c.typed);
        EXPECT_EQ(f.field.text(), c.shown) << c.typed;
        // Key_Return is the main Enter key and Key_Enter the one on the keypad. Both must count as
        // a conversion, and neither may change the text.
        QTest::keyClick(&f.field, Qt::Key_Return);
        QTest::keyClick(&f.field, Qt::Key_Enter);
        EXPECT_EQ(f.enters, 2) << c.typed;
        EXPECT_EQ(f.field.text(), c.shown) << "Enter reached the field";
    }
}

TEST(ValueKeyFilter, EditingShortcutsAndFocusKeysPassOtherControlKeysAreSwallowed) {
    FilteredField f(FullStopRule::Dropped);
    QTest::keyClicks(&f.field, "123");
    // Undo is one of the shortcuts; redo is not, in any window.
    QTest::keyClick(&f.field, Qt::Key_Z, Qt::ControlModifier);
    // A single undo empties the field, because a line edit joins characters typed in a row into
    // one undo step.
    EXPECT_EQ(f.field.text(), "");
    // Ctrl+Shift+Z and Ctrl+Y are the usual redo keys. If either got past the filter, the undone
    // "123" could come back and the next check would fail.
    QTest::keyClick(&f.field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&f.field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.field.text(), "");

    QTest::keyClicks(&f.field, "456");
    // With the cursor at the front, a Ctrl+K that reached the field as delete-to-end would erase
    // all of "456", so the unchanged text proves something. The same position makes Delete remove
    // the 4.
    QTest::keyClick(&f.field, Qt::Key_Home);
    // Ctrl+K types a control character: swallowed, so nothing is deleted.
    QTest::keyClick(&f.field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f.field.text(), "456");
    QTest::keyClick(&f.field, Qt::Key_Delete);
    EXPECT_EQ(f.field.text(), "56");
    QTest::keyClick(&f.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&f.field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "56");
    EXPECT_EQ(f.enters, 0);
}

TEST(ValueKeyFilter, InputMethodAndMultiCharacterTextIsFilteredCharacterByCharacter) {
    for (FullStopRule rule : {FullStopRule::BecomesComma, FullStopRule::Dropped}) {
        SCOPED_TRACE(rule == FullStopRule::BecomesComma ? "full stop becomes comma" : "full stop dropped");
        FilteredField f(rule);
        QInputMethodEvent composed;
        // The whole string arrives in one event with no key presses. The 1 and the 5 pass and the
        // full stop follows the rule, while the space, both Cyrillic letters and the carriage
        // return are dropped.
        composed.setCommitString(QStringLiteral("1.5 кг\r"));
        QCoreApplication::sendEvent(&f.field, &composed);
        const QString expected = rule == FullStopRule::BecomesComma ? QStringLiteral("1,5") : QStringLiteral("15");
        EXPECT_EQ(f.field.text(), expected);

        // One key event carrying three characters: the 2 is kept, the a is dropped and the full
        // stop follows the rule. The field therefore ends as "1,52," or "152".
        QKeyEvent several(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("2a."));
        QCoreApplication::sendEvent(&f.field, &several);
        EXPECT_EQ(f.field.text(), expected + (rule == FullStopRule::BecomesComma ? "2," : "2"));
        EXPECT_EQ(f.enters, 0) << "Enter inside composed text converts nothing";
    }
}

TEST(ValueKeyFilter, AnErrorInTheKeyHandlerGoesToTheErrorHandlerAndTheKeyIsSwallowed) {
    RecordedErrors errors;
    QLineEdit field;
    // Only Enter makes this handler throw, so the 9 is typed normally. The one expected text also
    // shows that a click's press and release together report the error once.
    new ValueKeyFilter(&field, FullStopRule::Dropped, [](QChar& key) {
        if (applyValueKey(key, FullStopRule::Dropped)) throw ArithmeticError("Floating point overflow");
    });
    QTest::keyClicks(&field, "9");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(errors.texts, (std::vector<std::string>{"Floating point overflow"}));
    EXPECT_EQ(field.text(), "9");
}

// A window of a given size, placed on first show around an owner at a
// place on the screen.
QPoint firstPlace(QRect ownerFrame, QSize size) {
    QWidget owner;
    owner.setGeometry(ownerFrame);
    // The Qt::Window flag keeps this a top-level window although it has a parent, so its position
    // is in screen coordinates. It is declared after its owner and so destroyed first, which
    // detaches it before the owner would delete its children.
    QWidget window(&owner, Qt::Window);
    window.setFixedSize(size);
    FirstShowPlacement placement;
    placement.beforeSetVisible(&window, true);
    return window.pos();
}

TEST(WindowPlacement, CentredOnTheOwnerAndKeptInsideTheScreenFlushWithItsEdges) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(242, 317);
    // Centred: the centres coincide (to a pixel of rounding).
    const QPoint centred = firstPlace(QRect(200, 150, 400, 300), size);
    // By the numbers, the owner's centre is (399, 299), because QRect rounds down; less half the
    // size, (121, 158), that puts the window at (278, 141). The screen must be large enough to
    // hold it there, or the edge rule would move it.
    EXPECT_EQ(centred, QRect(200, 150, 400, 300).center() - QPoint(size.width() / 2, size.height() / 2));
    // An owner past the bottom-right corner: the window ends on the last
    // pixel of the screen, not one short of it.
    const QPoint farCorner = firstPlace(QRect(area.right() - 50, area.bottom() - 50, 400, 300), size);
    // QRect::right() is the last pixel inside, left + width - 1, hence the + 1. On an area 800
    // wide starting at 0, right() is 799, so the window goes to x = 800 - 242 = 558 and covers
    // pixels 558 to 799.
    EXPECT_EQ(farCorner, QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height()));
    // An owner past the top-left corner: the window starts at the screen's.
    const QPoint nearCorner = firstPlace(QRect(area.left() - 350, area.top() - 250, 400, 300), size);
    EXPECT_EQ(nearCorner, area.topLeft());
}

TEST(WindowPlacement, OnlyTheFirstShowingPlacesTheWindow) {
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    QWidget window(&owner, Qt::Window);
    window.setFixedSize(100, 100);
    FirstShowPlacement placement;
    // A call that hides must not use up the first showing either: the next call, with true, still
    // has to place the window.
    placement.beforeSetVisible(&window, false);
    EXPECT_EQ(window.pos(), QPoint(0, 0)) << "hiding places nothing";
    placement.beforeSetVisible(&window, true);
    const QPoint first = window.pos();
    EXPECT_NE(first, QPoint(0, 0));
    // This move stands for the user's own. Showing the window again must leave it at (7, 9) and
    // not centre it once more.
    window.move(7, 9);
    placement.beforeSetVisible(&window, true);
    EXPECT_EQ(window.pos(), QPoint(7, 9));
}

TEST(TextFit, AFittedFontTakesTheWidthAndNeverWidens) {
    const QString text = QStringLiteral("Градусов в секунду^2");
    const QFont wide = systemPixelFont(16);
    const int natural = QFontMetrics(wide).horizontalAdvance(text);
    // Room enough: the font keeps its size and width.
    const QFont roomy = fittingFont(wide, text, natural);
    EXPECT_EQ(roomy.pixelSize(), 16);
    EXPECT_EQ(QFontMetrics(roomy).horizontalAdvance(text), natural);
    // Less room: the result fits, unless the 8-pixel floor is reached.
    for (int width : {natural * 9 / 10, natural * 2 / 3, natural / 3}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const QFont fitted = fittingFont(wide, text, width);
        EXPECT_TRUE(QFontMetrics(fitted).horizontalAdvance(text) <= width || fitted.pixelSize() == 8) << width;
        EXPECT_LE(fitted.pixelSize(), 16);
        // Fitting a narrowed font again to a wider text never widens it.
        const QFont again = fittingFont(fitted, QStringLiteral("1"), natural);
        EXPECT_LE(again.stretch(), fitted.stretch());
    }
    // Without shrinking, the size stays.
    EXPECT_EQ(fittingFont(wide, text, natural / 3, false).pixelSize(), 16);
}

TEST(Colours, ContrastRatiosFollowTheWcagFormula) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    // Contrast is (lighter + 0.05) / (darker + 0.05) of the relative luminances, so black and
    // white give 1.05 / 0.05 = 21 and equal colours give 1. The two near-identical greys lie on
    // either side of 4.5, and the tolerance of 0.005 is small enough to keep them apart.
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0xC0, 0xC0), 8.799},  // navy on silver
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.478},                 // the classic just-too-light grey
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.542},
        {Qt::black, QColor(0x2A, 0x2E, 0x32), 1.535},  // black on a dark theme's window
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005) << c.a.name().toStdString() << c.b.name().toStdString();
        // Swapping the colours must give the same ratio, so callers need not know which one is
        // lighter.
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.005) << c.a.name().toStdString() << c.b.name().toStdString();
    }
}

QPalette paletteOf(QColor windowText, QColor window, QColor text, QColor base, QColor buttonText, QColor button) {
    // The constructor takes the window colour last and has no parameter for the button text, which
    // is set on its own below. All the parameters are QColor, so the compiler won't notice swapped
    // arguments. Without a group argument, setColor fills every colour group.
    QPalette palette(windowText, button, button.lighter(), button.darker(), button, text, Qt::white, base, window);
    palette.setColor(QPalette::ButtonText, buttonText);
    return palette;
}

TEST(Colours, TheDesignedColoursSuitOnlyALightButtonFace) {
    struct Case {
        const char* theme;
        QColor window, button;
        bool designed;
    };
    // The button colour decides: the last row has a light window and still fails. On the mid grey
    // navy reaches a contrast of only about 4.05, against 8.80 on silver.
    const Case cases[] = {
        {"light grey", QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF), true},
        {"white", Qt::white, Qt::white, true},
        {"silver", QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0), true},
        {"dark", QColor(0x2A, 0x2E, 0x32), QColor(0x31, 0x36, 0x3B), false},
        {"black", Qt::black, Qt::black, false},
        {"mid grey, navy too faint on it", QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), false},
        {"light window, dark buttons", QColor(0xEF, 0xEF, 0xEF), QColor(0x31, 0x36, 0x3B), false},
    };
    for (const Case& c : cases) {
        const QPalette theme = paletteOf(Qt::black, c.window, Qt::black, Qt::white, Qt::black, c.button);
        EXPECT_EQ(designedColoursSuit(theme), c.designed) << c.theme;
    }
}

TEST(Colours, AThemeKeepsItsReadableTextsAndGetsBlackOrWhiteForFaintOnes) {
    // A dark theme whose own pairs read well stays exactly as it is.
    const QPalette dark = paletteOf(QColor(0xFC, 0xFC, 0xFC), QColor(0x2A, 0x2E, 0x32), QColor(0xFC, 0xFC, 0xFC),
                                    QColor(0x1B, 0x1E, 0x20), QColor(0xFC, 0xFC, 0xFC), QColor(0x31, 0x36, 0x3B));
    const QPalette kept = readableThemePalette(dark);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Window, QPalette::Base})
        EXPECT_EQ(kept.color(QPalette::Active, role), dark.color(QPalette::Active, role)) << role;

    // A careless theme: grey on dark grey, dark on dark, pale on white.
    const QPalette faint = paletteOf(QColor(0x60, 0x60, 0x60), QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x40),
                                     QColor(0x10, 0x10, 0x10), QColor(0xDD, 0xDD, 0xDD), Qt::white);
    const QPalette mended = readableThemePalette(faint);
    // The inactive group is checked too, since a window without the focus draws with it and its
    // texts must stay readable.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(group == QPalette::Active ? "active" : "inactive");
        EXPECT_EQ(mended.color(group, QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(mended.color(group, QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(mended.color(group, QPalette::ButtonText), QColor(Qt::black));
        // Backgrounds are the theme's.
        EXPECT_EQ(mended.color(group, QPalette::Window), QColor(0x30, 0x30, 0x30));
        EXPECT_EQ(mended.color(group, QPalette::Base), QColor(0x10, 0x10, 0x10));
    }
}

// Every brush of every group, and which roles the palette sets itself.
std::string paletteText(const QPalette& palette) {
    // The resolve mask is part of the text because palettes with equal colours can still differ in
    // which roles they take from the parent or the application later on.
    std::string text = std::to_string(palette.resolveMask()) + ":";
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            text += " " + palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role))
                              .name(QColor::HexArgb)
                              .toStdString();
    return text;
}

TEST(Colours, FieldPalettesGiveEachFieldWhatTheOneFieldCallsGive) {
    const QPalette saved = QApplication::palette();
    const QPalette light =
        paletteOf(Qt::black, QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white, Qt::black, QColor(0xEF, 0xEF, 0xEF));
    // The text colour is deliberately faint here, with a contrast of about 2.7 on its base, so
    // that this theme also has a pair that reads poorly.
    const QPalette dark = paletteOf(QColor(0xFC, 0xFC, 0xFC), QColor(0x2A, 0x2E, 0x32), QColor(0x60, 0x60, 0x60),
                                    QColor(0x1B, 0x1E, 0x20), QColor(0xFC, 0xFC, 0xFC), QColor(0x31, 0x36, 0x3B));
    for (const QPalette& theme : {light, dark}) {
        QApplication::setPalette(theme);
        // Twins: the same fields painted one call at a time and by one FieldPalettes.
        QWidget alone;
        QWidget together;
        QWidget* parents[] = {&alone, &together};
        for (QWidget* parent : parents) paintWindow(parent, Background::Silver);
        // Fields that start from different palettes: two have text colours of their own.
        std::vector<QLineEdit*> fields[2];
        for (int side = 0; side < 2; ++side) {
            // Each field belongs to its parent widget, which deletes it at the end of the theme's
            // round; the vectors hold plain pointers.
            for (int i = 0; i < 6; ++i) fields[side].push_back(new QLineEdit(parents[side]));
            setTextColour(fields[side][3], QPalette::ButtonText, Colour::Navy);
            setTextColour(fields[side][4], QPalette::ButtonText, Colour::Black);
        }
        // One object serves all six fields, so nothing it works out for one may leak into another.
        // Fields 0 and 3 get the same call but start from different palettes, since 3 has its own
        // button text colour; so do 1 and 4.
        FieldPalettes palettes;
        for (int i = 0; i < 6; ++i) {
            QLineEdit* one = fields[0][static_cast<std::size_t>(i)];
            QLineEdit* many = fields[1][static_cast<std::size_t>(i)];
            if (i % 3 == 0) {
                paintValueField(one, Colour::Black);
                palettes.paintValueField(many, Colour::Black);
            } else if (i % 3 == 1) {
                paintAsLabel(one, Background::Silver, Colour::Navy);
                palettes.paintAsLabel(many, Background::Silver, Colour::Navy);
            } else {
                paintAsLabel(one, Background::ButtonFace, Colour::Black);
                palettes.paintAsLabel(many, Background::ButtonFace, Colour::Black);
            }
        }
        // Once more over the same fields: each starts from the palette now set.
        for (int i = 0; i < 6; ++i) {
            paintAsLabel(fields[0][static_cast<std::size_t>(i)], Background::Silver, Colour::Black);
            palettes.paintAsLabel(fields[1][static_cast<std::size_t>(i)], Background::Silver, Colour::Black);
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(paletteText(fields[1][static_cast<std::size_t>(i)]->palette()),
                      paletteText(fields[0][static_cast<std::size_t>(i)]->palette()))
                << (&theme == &light ? "light" : "dark") << " theme, field " << i;
    }
    // EXPECT failures do not leave the test, so this line is reached even after a mismatch and
    // later tests get the original palette.
    QApplication::setPalette(saved);
}

struct Clicks : QObject {
    void count() { ++count_; }
    // The reported text for this is "'x' is not a valid floating point value", which tells it
    // apart from the lambda's error below.
    void fail() { throw ConversionError("x"); }
    int count_ = 0;
};

TEST(ConnectHandler, ErrorsOfAnyHandlerReachTheErrorHandlerAndTheSignalsArgumentsArrive) {
    RecordedErrors errors;
    QPushButton button;
    // Only a checkable button emits toggled, so the two clicks give true and then false.
    button.setCheckable(true);
    Clicks clicks;
    std::vector<bool> toggles;
    connectHandler(&button, &QPushButton::clicked, &clicks, &Clicks::count);
    connectHandler(&button, &QPushButton::clicked, &clicks, &Clicks::fail);
    connectHandler(&button, &QPushButton::toggled, &clicks, [&](bool checked) { toggles.push_back(checked); });
    connectHandler(&button, &QPushButton::clicked, &clicks, [] { throw ArithmeticError("Floating point overflow"); });
    button.click();
    button.click();
    EXPECT_EQ(clicks.count_, 2);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    // Slots run in the order they were connected, so each click reports the member function's
    // error first and the lambda's second. That the second appears at all shows that one failing
    // handler does not stop those after it.
    EXPECT_EQ(errors.texts,
              (std::vector<std::string>{"'x' is not a valid floating point value", "Floating point overflow",
                                        "'x' is not a valid floating point value", "Floating point overflow"}));
}

}  // namespace
}  // namespace mernix
