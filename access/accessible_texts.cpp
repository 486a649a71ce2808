#include "access/accessible_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "access/focus_path.h"

namespace mernix {

namespace {

enum class Exposed { Label = 1, Heading, Window, Dialog };

// What each exposed widget is, so that one factory can answer for it
// whenever Qt first asks. Kept here rather than as dynamic properties on the
// widgets: setting one looks its name up among every property the widget's
// classes declare first, and the main window exposes 73 name fields as it
// starts. An entry goes with its widget.
struct Exposure {
    Exposed as;
    QPointer<QWidget> labelFor;
};

QHash<const QObject*, Exposure>& exposures() {
    // Never destroyed: a widget may outlive the program's static objects.
    static auto* table = new QHash<const QObject*, Exposure>;
    return *table;
}

const Exposure* exposureOf(const QObject* object) {
    const auto found = exposures().constFind(object);
    return found == exposures().constEnd() ? nullptr : &*found;
}

void record(QWidget* widget, Exposed as, QWidget* labelFor = nullptr) {
    auto& table = exposures();
    const bool known = table.contains(widget);
    table.insert(widget, {as, labelFor});
    if (!known) QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { exposures().remove(gone); });
}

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
            const Exposure* exposure = exposureOf(widget());
            if (exposure && exposure->labelFor)
                if (QAccessibleInterface* target = QAccessible::queryAccessibleInterface(exposure->labelFor.data()))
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
    // Qt asks for every object.
    const Exposure* exposure = object->isWidgetType() ? exposureOf(object) : nullptr;
    if (exposure == nullptr) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (exposure->as) {
        case Exposed::Label:
        case Exposed::Heading: return new StaticTextAccessible(widget);
        case Exposed::Window: return new QAccessibleWidget(widget, QAccessible::Window);
        case Exposed::Dialog: return new DialogAccessible(widget);
    }
    return nullptr;
}

enum class Earlier { MayExist, NoneUnlessActive };

void expose(QWidget* widget, Exposed as, Earlier earlier = Earlier::MayExist, QWidget* labelFor = nullptr) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    record(widget, as, labelFor);
    if (earlier == Earlier::NoneUnlessActive && !QAccessible::isActive()) return;
    // Qt makes a widget's interface as soon as the widget reports a change
    // (its text set in its constructor, say) and keeps it; drop any made
    // before this, so that the next question meets the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void exposeAsLabel(QLineEdit* nameField, QWidget* valueField) {
    expose(nameField, Exposed::Label, Earlier::MayExist, valueField);
}

void exposeNewAsLabel(QLineEdit* nameField, QWidget* valueField) {
    expose(nameField, Exposed::Label, Earlier::NoneUnlessActive, valueField);
}

void exposeAsHeading(QLabel* heading) { expose(heading, Exposed::Heading); }

void exposeAsWindow(QWidget* window) { expose(window, Exposed::Window); }

void exposeAsDialog(QWidget* dialog) { expose(dialog, Exposed::Dialog); }

}  // namespace mernix
