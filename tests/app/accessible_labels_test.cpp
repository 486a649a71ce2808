// A name field exposed as a label as soon as it is made (the main window's
// slot grid does so, without looking for an interface Qt might have made
// before) is a label to a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QWidget>

#include "access/accessible_texts.h"

namespace mernix::testing {
namespace {

TEST(AccessibleLabels, ANewNameFieldIsAStaticTextLabelOfItsValueField) {
    QWidget window;
    auto* value = new QLineEdit(&window);
    auto* name = new QLineEdit(&window);
    exposeNewAsLabel(name, value);
    // What the grid does next; each of these reports a change to Qt.
    name->setReadOnly(true);
    name->setText(QStringLiteral("Метр"));
    value->setAccessibleName(QStringLiteral("Метр"));

    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("Метр"));
    const auto relations = label->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), value);
}

}  // namespace
}  // namespace mernix::testing
