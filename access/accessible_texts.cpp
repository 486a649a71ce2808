#include "access/accessible_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

#include "access/focus_path.h"

namespace mernix {

namespace {

// The widgets carry what they are as properties, so that one factory can
// answer for them whenever Qt first asks.
constexpr char kRoleProperty[] = "mernixAccessibleRole";
constexpr char kLabelForProperty[] = "mernixLabelFor";

enum class Exposed { Label = 1, Heading, Window, Dialog };

class StaticTextAccessible : public QAccessibleWidget {
public:
    explicit StaticTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return shownText();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = false;
        if (!widget()->isVisible() || !isInView(widget()) || shownText().isEmpty()) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            const auto labelled = widget()->property(kLabelForProperty).value<QPointer<QWidget>>();
            if (labelled)
                if (QAccessibleInterface* target = QAccessible::queryAccessibleInterface(labelled.data()))
                    all.append({target, QAccessible::Labelled});
        }
        return all;
    }

private:
    QString shownText() const {
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget())) return edit->text();
        if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
        return QAccessibleWidget::text(QAccessible::Name);
    }
};

class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Dialog) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        return s;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    // Qt asks for every object; looking the property up by name searches
    // every class's declared properties first, so the few exposed widgets
    // are told apart by their dynamic property names, which most lack.
    if (!object->isWidgetType() || !object->dynamicPropertyNames().contains(kRoleProperty)) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (static_cast<Exposed>(widget->property(kRoleProperty).toInt())) {
        case Exposed::Label:
        case Exposed::Heading: return new StaticTextAccessible(widget);
        case Exposed::Window: return new QAccessibleWidget(widget, QAccessible::Window);
        case Exposed::Dialog: return new DialogAccessible(widget);
    }
    return nullptr;
}

enum class Earlier { MayExist, NoneUnlessActive };

void expose(QWidget* widget, Exposed as, Earlier earlier = Earlier::MayExist) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(as));
    if (earlier == Earlier::NoneUnlessActive && !QAccessible::isActive()) return;
    // Qt makes a widget's interface as soon as the widget reports a change
    // (its text set in its constructor, say) and keeps it; drop any made
    // before this, so that the next question meets the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setLabelFor(QLineEdit* nameField, QWidget* valueField) {
    nameField->setProperty(kLabelForProperty, QVariant::fromValue(QPointer<QWidget>(valueField)));
}

}  // namespace

void exposeAsLabel(QLineEdit* nameField, QWidget* valueField) {
    setLabelFor(nameField, valueField);
    expose(nameField, Exposed::Label);
}

void exposeNewAsLabel(QLineEdit* nameField, QWidget* valueField) {
    setLabelFor(nameField, valueField);
    expose(nameField, Exposed::Label, Earlier::NoneUnlessActive);
}

void exposeAsHeading(QLabel* heading) { expose(heading, Exposed::Heading); }

void exposeAsWindow(QWidget* window) { expose(window, Exposed::Window); }

void exposeAsDialog(QWidget* dialog) { expose(dialog, Exposed::Dialog); }

}  // namespace mernix
