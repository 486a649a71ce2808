// What a screen reader learns from each window's accessibility tree: every
// object it is told is visible is on the screen and named as the screen
// shows it; name fields label their value fields; windows are windows.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "catalogue/catalogue.h"
#include "main_window_fixture.h"
#include "side/side_form.h"
#include "tests/text_compare.h"

namespace mernix::testing {
namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) walk(child, visit);
}

// On the screen: shown and not wholly cut off by an edge of a parent.
bool onScreen(const QWidget* widget) { return widget->isVisible() && !widget->visibleRegion().isEmpty(); }

// The text a sighted user reads on a widget.
QString screenText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    return widget->isWindow() ? widget->windowTitle() : QString();
}

std::string describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return (object ? object->objectName() : QStringLiteral("?")).toStdString() + " \"" +
           node->text(QAccessible::Name).toStdString() + "\"";
}

// Spoken names that differ from the caption on purpose.
const std::map<QString, QString> kSpokenNames{{QStringLiteral("Button1"), QStringLiteral("Показать старые меры")},
                                              {QStringLiteral("Button6"), QStringLiteral("Скрыть старые меры")}};

class AccessibilityTreeTest : public MainWindowTest {
protected:
    // The checks every window's tree must pass.
    void checkTree(QWidget* window, QAccessible::Role windowRole) {
        QAccessibleInterface* root = accessible(window);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->role(), windowRole) << window->objectName().toStdString();
        EXPECT_TRUE(sameText(root->text(QAccessible::Name).toStdString(), window->windowTitle().toStdString()));
        walk(root, [&](QAccessibleInterface* node) {
            auto* widget = qobject_cast<QWidget*>(node->object());
            if (widget == nullptr || widget == window || node->role() == QAccessible::MenuBar ||
                node->role() == QAccessible::MenuItem || widget->objectName() == QStringLiteral("ClientArea"))
                return;
            const bool reportedVisible = !node->state().invisible;
            const QString name = node->text(QAccessible::Name);
            // Told visible only when on the screen, and a name field or a
            // heading on the screen with text is told visible.
            if (reportedVisible) {
                EXPECT_TRUE(onScreen(widget)) << "reported visible: " << describe(node);
            }
            const bool fixedText = node->role() == QAccessible::StaticText;
            if (fixedText && onScreen(widget) && !screenText(widget).isEmpty()) {
                EXPECT_TRUE(reportedVisible) << "on the screen but reported hidden: " << describe(node);
            }
            if (!reportedVisible) return;
            // No unnamed text objects.
            EXPECT_FALSE(name.isEmpty()) << "unnamed " << describe(node);
            if (node->role() == QAccessible::EditableText) {
                // A value field: named by the name field that labels it.
                bool labelled = false;
                walk(root, [&](QAccessibleInterface* other) {
                    for (const auto& [target, relation] : other->relations(QAccessible::Labelled))
                        if (target->object() == widget && relation == QAccessible::Labelled) {
                            labelled = true;
                            EXPECT_TRUE(sameText(name.toStdString(), other->text(QAccessible::Name).toStdString()))
                                << describe(node);
                        }
                });
                EXPECT_TRUE(labelled) << "no label: " << describe(node);
            } else if (auto spoken = kSpokenNames.find(widget->objectName());
                       spoken != kSpokenNames.end() && window == form) {
                EXPECT_TRUE(sameText(name.toStdString(), spoken->second.toStdString()));
            } else {
                EXPECT_TRUE(sameText(name.toStdString(), screenText(widget).toStdString())) << describe(node);
            }
        });
    }
    void checkMainWindow(const char* state) {
        SCOPED_TRACE(state);
        checkTree(form, QAccessible::Window);
    }
    QAccessible::State stateOf(QWidget* widget) { return accessible(widget)->state(); }
};

TEST_F(AccessibilityTreeTest, MainWindowInEachState) {
    checkMainWindow("length at start-up");
    // The panel's headings and names lie beyond the closed window.
    EXPECT_TRUE(stateOf(name(H1(1))).invisible);
    EXPECT_TRUE(stateOf(form->findChild<QLabel*>("Label2")).invisible);
    button(1)->click();
    checkMainWindow("length, panel open");
    EXPECT_FALSE(stateOf(name(H1(1))).invisible);
    EXPECT_FALSE(stateOf(form->findChild<QLabel*>("Label3")).invisible);
    select(6);
    checkMainWindow("area after length's open panel");
    EXPECT_TRUE(stateOf(value(H2(1))).invisible);
    select(2);
    button(1)->click();
    checkMainWindow("mass, panel open: only H1 in view");
    EXPECT_TRUE(stateOf(name(H2(1))).invisible);
    EXPECT_TRUE(stateOf(form->findChild<QLabel*>("Label3")).invisible);
    select(13);
    checkMainWindow("temperature");
    // Rows below the window's height keep length's names, never told.
    EXPECT_EQ(name(C1(10))->text(), QString());
    for (int category : {11, 15, 17, 23, 30}) {
        select(category);
        checkMainWindow(categoryRecord(category).radioCaption.data());
    }
}

TEST_F(AccessibilityTreeTest, NameFieldsLabelTheirValueFields) {
    select(13);
    QAccessibleInterface* label = accessible(name(C1(1)));
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_TRUE(sameText(label->text(QAccessible::Name).toStdString(), "Цельсий"));
    const auto relations = label->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), value(C1(1)));
    EXPECT_TRUE(sameText(accessible(value(C1(1)))->text(QAccessible::Name).toStdString(), "Цельсий"));
    // An empty name field in view says nothing.
    EXPECT_TRUE(name(C1(3))->text().isEmpty());
    EXPECT_TRUE(stateOf(name(C1(3))).invisible);
}

// The designed start-up texts ("Астр. един.") differ from the switch's; the
// value field's name follows the screen either way.
TEST_F(AccessibilityTreeTest, ValueFieldNamesFollowTheScreenText) {
    for (Slot slot : {C1(12), H1(3), H1(5)})
        EXPECT_TRUE(sameText(value(slot)->accessibleName().toStdString(), name(slot)->text().toStdString()));
    select(2);
    select(1);
    for (Slot slot : {C1(12), H1(3), H1(5)})
        EXPECT_TRUE(sameText(value(slot)->accessibleName().toStdString(), name(slot)->text().toStdString()));
}

TEST_F(AccessibilityTreeTest, SideAndSettingsWindows) {
    for (QWidget* side : {static_cast<QWidget*>(windows->form2()), static_cast<QWidget*>(windows->form3()),
                          static_cast<QWidget*>(windows->form4())}) {
        SCOPED_TRACE(side->objectName().toStdString());
        side->show();
        checkTree(side, QAccessible::Window);
        side->hide();
    }
    windows->form5()->show();
    checkTree(windows->form5(), QAccessible::Dialog);
    windows->form5()->hide();
}

// The settings window blocks the others while open, and says so; the side
// windows, which do not, do not say it.
TEST_F(AccessibilityTreeTest, OnlyTheSettingsWindowIsModal) {
    EXPECT_TRUE(stateOf(windows->form5()).modal);
    EXPECT_EQ(accessible(windows->form5())->role(), QAccessible::Dialog);
    for (QWidget* other : {static_cast<QWidget*>(form), static_cast<QWidget*>(windows->form2()),
                           static_cast<QWidget*>(windows->form3()), static_cast<QWidget*>(windows->form4())})
        EXPECT_FALSE(stateOf(other).modal) << other->objectName().toStdString();
}

}  // namespace
}  // namespace mernix::testing
