// What a line edit has room for under a style's own margins, and what a
// number field shows of a number too wide for it: the whole number in its
// designed face, the whole number in a narrower face, or its start with a
// mark, never a part that reads as another number.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>
#include <memory>

#include "tests/ui/shown_text_checks.h"
#include "ui/number_field.h"
#include "ui/text_fit.h"

namespace mernix {
namespace {

using testing::expectReadsAsItsNumber;
using testing::scrolledToItsEnd;

// A style whose line edits keep wide margins, as some desktop styles do.
class WideMarginStyle : public QProxyStyle {
public:
    WideMarginStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element == SE_LineEditContents) rect.adjust(kExtra, 0, -kExtra, 0);
        return rect;
    }
    static constexpr int kExtra = 9;
};

// The styles every test runs under: Fusion, one with wide margins and the
// application's own (the one a run names, such as an Adwaita style).
struct Styles {
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
    WideMarginStyle wide;
    std::vector<QStyle*> all() { return {fusion.get(), &wide, QApplication::style()}; }
};

TEST(LineEditTextRoom, IsTheWidthAQtLineEditShowsWithoutScrollingUnderEachStyleFrameAndMargins) {
    Styles styles;
    for (QStyle* style : styles.all()) {
        for (bool framed : {true, false}) {
            for (int margin : {0, 5}) {
                QWidget window;
                window.setFont(systemPixelFont(11));
                QLineEdit field(&window);
                field.setStyle(style);
                field.setFrame(framed);
                field.setTextMargins(margin, 0, margin, 0);
                field.setGeometry(0, 0, 100, 21);
                const int room = lineEditTextRoom(field);
                const QString where =
                    QStringLiteral("%1 framed %2 margin %3").arg(style->name()).arg(framed).arg(margin);
                // Digits are equally wide: step through texts around the room.
                for (QString text = QStringLiteral("1"); text.size() < 30; text += u'7') {
                    field.setText(text);
                    const int width = field.fontMetrics().horizontalAdvance(text);
                    if (std::abs(width - room) < 2) continue;  // sub-pixel positions decide there
                    EXPECT_EQ(scrolledToItsEnd(field), width > room)
                        << where.toStdString() << " width " << width << " room " << room;
                }
            }
        }
    }
    // The wide style's margins come off the room.
    QLineEdit plain;
    plain.setGeometry(0, 0, 100, 21);
    plain.setStyle(styles.fusion.get());
    const int fusionRoom = lineEditTextRoom(plain);
    plain.setStyle(&styles.wide);
    EXPECT_EQ(lineEditTextRoom(plain), fusionRoom - 2 * WideMarginStyle::kExtra);
}

TEST(ElidedNumber, KeepsTheStartAndTheExponentAndMarksWhatIsLeftOut) {
    const QFontMetrics metrics(systemPixelFont(11));
    const auto roomFor = [&](const char* shown) { return metrics.horizontalAdvance(QString::fromUtf8(shown)); };
    struct Case {
        const char* text;
        const char* roomOf;  // the room is this text's width
        const char* expected;
    };
    const Case cases[] = {
        {"9,31322574615479E-10", "9,31322574615479E-10", "9,31322574615479E-10"},
        {"9,31322574615479E-10", "9,3132…E-10", "9,3132…E-10"},
        {"-1,25E+4931", "-1…E+4931", "-1…E+4931"},
        {"4186,004659114768", "4186,00…", "4186,00…"},
        {"12 345 678,000", "12 345…", "12 345…"},    // no mark parted from the digits by a blank
        {"9,31322574615479E-10", "9…E-1", "9,31…"},  // no digit fits beside the exponent
        {"4186,004659114768", "", "…"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(elidedNumber(text, metrics, roomFor(c.roomOf)).toStdString(), c.expected) << c.text;
    }
    for (const char* text : {"9,31322574615479E-10", "-1,23456789012346E+4931", "-12 345 678 901 234,000000000000000",
                             "0,000000000000001", "1,5E-5"}) {
        const QString number = QString::fromUtf8(text);
        for (int room = 0; room <= metrics.horizontalAdvance(number) + 2; ++room)
            expectReadsAsItsNumber(number, elidedNumber(number, metrics, room), metrics, room);
    }
}

class NumberFieldTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        window.setFont(systemPixelFont(11));
        window.resize(200, 40);
        field = new NumberField(&window);
        field->setGeometry(4, 4, 100, 21);
        field->setStyle(styles.all()[static_cast<std::size_t>(GetParam())]);
    }
    QString accessibleValue() const { return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value); }

    Styles styles;
    QWidget window;
    NumberField* field = nullptr;
};

TEST_P(NumberFieldTest, AFittingTextKeepsTheDesignedFaceAWiderOneANarrowerFaceTheWidestIsCutWithAMark) {
    const QFont designed = window.font();
    const int room = lineEditTextRoom(*field);
    const QFontMetrics designedMetrics(designed);
    // Fits as designed.
    field->setText(QStringLiteral("4186"));
    EXPECT_EQ(field->font(), designed);
    EXPECT_EQ(field->shownText(), field->text());
    EXPECT_TRUE(field->toolTip().isEmpty());

    // Too wide for the designed face, not for a narrower one.
    QString narrowed = QStringLiteral("4186,0");
    while (designedMetrics.horizontalAdvance(narrowed + u'7') <= room) narrowed += u'7';
    narrowed += QStringLiteral("77");
    field->setText(narrowed);
    EXPECT_EQ(field->shownText(), narrowed);
    EXPECT_LE(field->fontMetrics().horizontalAdvance(narrowed), room);
    EXPECT_LT(field->fontMetrics().horizontalAdvance(narrowed), designedMetrics.horizontalAdvance(narrowed));
    EXPECT_GE(field->font().pixelSize(), kSmallestNumberPixelSize);

    // Too wide for any readable face: cut, with the whole number kept.
    const QString widest = QStringLiteral("-12 345 678 901 234,000000000000000");
    field->setText(widest);
    EXPECT_TRUE(field->isElided());
    expectReadsAsItsNumber(widest, field->shownText(), field->fontMetrics(), room);
    EXPECT_EQ(field->font().pixelSize(), kSmallestNumberPixelSize);
    EXPECT_EQ(field->text(), widest);
    EXPECT_EQ(field->toolTip(), widest);
    EXPECT_EQ(accessibleValue(), widest);

    // Back to a short number: the designed face again.
    field->setText(QStringLiteral("1"));
    EXPECT_EQ(field->font(), designed);
    EXPECT_TRUE(field->toolTip().isEmpty());

    // A face the owner gives is the designed one.
    QFont bigger = systemPixelFont(13);
    field->setDesignedFont(bigger);
    EXPECT_EQ(field->font(), bigger);
}

TEST_P(NumberFieldTest, ACutNumberIsPaintedAsALineEditShowingItsCutForm) {
    window.show();
    const QString widest = QStringLiteral("-1,23456789012346E+4931");
    field->setText(widest);
    ASSERT_TRUE(field->isElided());
    QLineEdit twin(&window);
    twin.setStyle(field->style());
    twin.setGeometry(field->geometry());
    twin.setFont(field->font());
    twin.setText(field->shownText());
    twin.setCursorPosition(0);
    twin.show();
    EXPECT_EQ(field->grab().toImage(), twin.grab().toImage());
}

// The states the copied painting must get right beyond the one above, each
// compared pixel for pixel with a QLineEdit in the same state showing the
// cut text: a disabled field, one without a frame, one with text margins,
// taller ones (an even and an odd height, which the centring rounds), a
// window that is not active; under a palette whose groups give the text
// three colours, so that the colour of the wrong group shows.
TEST_P(NumberFieldTest, ACutNumberIsPaintedAsALineEditInEveryState) {
    struct State {
        const char* name;
        void (*set)(QLineEdit&);
        int height;
        bool activeWindow;
    };
    const State states[] = {
        {"enabled", [](QLineEdit&) {}, 21, true},
        {"disabled", [](QLineEdit& f) { f.setEnabled(false); }, 21, true},
        {"in an inactive window", [](QLineEdit&) {}, 21, false},
        {"without a frame", [](QLineEdit& f) { f.setFrame(false); }, 21, true},
        {"with text margins", [](QLineEdit& f) { f.setTextMargins(6, 3, 4, 1); }, 21, true},
        {"30 pixels high", [](QLineEdit&) {}, 30, true},
        {"31 pixels high", [](QLineEdit&) {}, 31, false},
    };
    QPalette palette = window.palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColor(0xb0, 0x00, 0x00));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(0x00, 0x00, 0xb0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x00, 0x80, 0x00));
    QStyle* const style = field->style();
    const QString widest = QStringLiteral("-1,23456789012346E+4931");
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        QWidget shown;
        shown.setFont(window.font());
        shown.setPalette(palette);
        shown.resize(250, state.height + 8);
        // The focus is on a field of its own from the start: a field that
        // had it would be painted with the style's fading focus frame.
        auto* const focused = new QLineEdit(&shown);
        focused->setGeometry(220, 4, 20, 21);
        focused->setFocus();
        auto* const cut = new NumberField(&shown);
        state.set(*cut);
        cut->setStyle(style);
        cut->setGeometry(4, 4, 100, state.height);
        cut->setText(widest);
        auto* const twin = new QLineEdit(&shown);
        state.set(*twin);
        twin->setStyle(style);
        twin->setGeometry(110, 4, 100, state.height);
        // Another window takes the activation where the state wants the
        // field's window inactive.
        QWidget other;
        other.resize(50, 50);
        shown.show();
        QWidget& active = state.activeWindow ? shown : other;
        active.show();
        active.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cut->isActiveWindow() == state.activeWindow; }));
        ASSERT_FALSE(cut->hasFocus() || twin->hasFocus());
        ASSERT_TRUE(cut->isElided());
        // The cut form the field shows, in a plain line edit.
        twin->setFont(cut->font());
        twin->setText(cut->shownText());
        twin->setCursorPosition(0);
        EXPECT_EQ(cut->grab().toImage(), twin->grab().toImage());
    }
}

TEST_P(NumberFieldTest, BeingEditedItShowsTheRealTextFromItsStart) {
    // A steady cursor, so that two pictures of a focused field compare.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto restoreFlashTime =
        qScopeGuard([flashTime] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });
    QLineEdit before(&window);
    before.setGeometry(120, 4, 60, 21);
    window.setTabOrder(&before, field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString widest = QStringLiteral("-12 345 678 901 234,000000000000000");
    field->setText(widest);
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    // All of it selected, as Tab selects, the view at the start.
    EXPECT_EQ(field->selectedText(), widest);
    EXPECT_EQ(field->cursorPosition(), 0);
    // The line edit's own painting: the real text, not the cut form. A Qt
    // line edit in the same state (focused, all selected, the cursor at the
    // start, which does not blink here) paints the field's picture only
    // with the real text.
    const QImage edited = field->grab().toImage();
    const auto paintedByALineEdit = [&](const QString& text) {
        QLineEdit twin(&window);
        twin.setStyle(field->style());
        twin.setGeometry(field->geometry());
        twin.setFont(field->font());
        twin.setPalette(field->palette());
        twin.setText(text);
        twin.show();
        twin.setFocus();
        twin.setSelection(int(text.size()), -int(text.size()));
        EXPECT_TRUE(twin.hasFocus());
        return twin.grab().toImage();
    };
    const QFont editedFace = field->font();
    EXPECT_TRUE(edited == paintedByALineEdit(widest));
    EXPECT_FALSE(edited ==
                 paintedByALineEdit(elidedNumber(widest, QFontMetrics(editedFace), lineEditTextRoom(*field))));
    field->setFocus();
    field->setSelection(int(widest.size()), -int(widest.size()));
    // A number printed into the field being edited shows its start too.
    field->setCursorPosition(3);
    const QString printed = QStringLiteral("-98 765 432 109 876,000000000000000");
    field->setText(printed);
    EXPECT_EQ(field->cursorPosition(), 0);
    field->setText(widest);
    // Typing changes the whole text; leaving shows it cut again.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("1"));
    EXPECT_EQ(field->text(), widest + u'1');
    field->clearFocus();
    expectReadsAsItsNumber(field->text(), field->shownText(), field->fontMetrics(), lineEditTextRoom(*field));
}

INSTANTIATE_TEST_SUITE_P(UnderFusionWideMarginsAndTheApplicationsStyle, NumberFieldTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace mernix
