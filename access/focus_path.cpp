#include "access/focus_path.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <map>

namespace mernix {

namespace {

bool readsBefore(QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); }

QPoint placeInWindow(const QWidget* widget) { return widget->mapTo(widget->window(), QPoint(0, 0)); }

bool takesTabFocus(const QWidget* widget) {
    // Qt takes Tab focus away from the unchecked buttons of an exclusive
    // group once one of them has the focus; the group still is a stop.
    if (qobject_cast<const QRadioButton*>(widget)) return widget->focusPolicy() != Qt::NoFocus;
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

bool isReadOnly(const QWidget* widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit != nullptr && edit->isReadOnly();
}

}  // namespace

QWidget* FocusStop::target() const {
    if (members.empty()) return nullptr;
    for (QWidget* member : members)
        if (auto* button = qobject_cast<QAbstractButton*>(member); button && button->isChecked()) return member;
    for (QWidget* member : members)
        if (member->hasFocus()) return member;
    return members.front();
}

FocusStop focusStop(QWidget* widget) { return {{widget}, placeInWindow(widget)}; }

FocusStop focusStop(std::vector<QWidget*> members) {
    QPoint place = members.empty() ? QPoint() : placeInWindow(members.front());
    for (const QWidget* member : members)
        if (readsBefore(placeInWindow(member), place)) place = placeInWindow(member);
    return {std::move(members), place};
}

bool moveFocusAlong(const FocusPath& path, bool forward) {
    if (path.empty()) return false;
    const auto count = static_cast<std::ptrdiff_t>(path.size());
    QWidget* current = QApplication::focusWidget();
    std::ptrdiff_t next = forward ? 0 : count - 1;
    const auto holding = std::find_if(path.begin(), path.end(), [&](const FocusStop& stop) {
        return std::find(stop.members.begin(), stop.members.end(), current) != stop.members.end();
    });
    if (holding != path.end()) {
        next = ((holding - path.begin()) + (forward ? 1 : count - 1)) % count;
    } else if (current != nullptr) {
        // A stop at the very place of the focus (a button that takes the
        // place of the one just hidden) comes first.
        const QPoint at = placeInWindow(current);
        if (forward) {
            for (std::ptrdiff_t i = 0; i < count; ++i)
                if (!readsBefore(path[static_cast<std::size_t>(i)].place, at)) {
                    next = i;
                    break;
                }
        } else {
            for (std::ptrdiff_t i = count - 1; i >= 0; --i)
                if (!readsBefore(at, path[static_cast<std::size_t>(i)].place)) {
                    next = i;
                    break;
                }
        }
    }
    QWidget* target = path[static_cast<std::size_t>(next)].target();
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool isInView(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (widget->isWindow() || parent == nullptr) return !widget->isHidden();
    return widget->isVisibleTo(widget->window()) && parent->rect().intersects(widget->geometry());
}

namespace {

// The stops under parent in reading order. A child that takes the focus is
// a stop; any other child (a panel, a frame) gives its own stops as one
// block at its place, so that a panel is read through before what follows.
FocusPath stopsUnder(const QWidget* parent) {
    struct Block {
        QPoint place;
        FocusPath stops;
    };
    std::vector<Block> blocks;
    // One stop per radio group: its QButtonGroup, or the parent that its
    // auto-exclusive buttons share.
    std::map<const QObject*, std::size_t> blockOfRadioGroup;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow() || child->isHidden() || !isInView(child)) continue;
        if (!takesTabFocus(child)) {
            FocusPath inner = stopsUnder(child);
            if (!inner.empty()) blocks.push_back({placeInWindow(child), std::move(inner)});
            continue;
        }
        if (!child->isEnabled() || isReadOnly(child)) continue;
        auto* radio = qobject_cast<QRadioButton*>(child);
        const QObject* group = radio == nullptr            ? nullptr
                               : radio->group() != nullptr ? static_cast<const QObject*>(radio->group())
                               : radio->autoExclusive()    ? radio->parentWidget()
                                                           : nullptr;
        if (group != nullptr) {
            const auto [found, added] = blockOfRadioGroup.try_emplace(group, blocks.size());
            if (!added) {
                Block& block = blocks[found->second];
                std::vector<QWidget*> members = std::move(block.stops.front().members);
                members.push_back(radio);
                block.stops.front() = focusStop(std::move(members));
                block.place = block.stops.front().place;
                continue;
            }
        }
        blocks.push_back({placeInWindow(child), {focusStop(child)}});
    }
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return readsBefore(a.place, b.place); });
    FocusPath path;
    for (Block& block : blocks)
        for (FocusStop& stop : block.stops) path.push_back(std::move(stop));
    return path;
}

}  // namespace

FocusPath readingOrderPath(QWidget* area) { return stopsUnder(area); }

void showFocusIndicator(QWidget* window) { window->setAttribute(Qt::WA_KeyboardFocusChange, true); }

}  // namespace mernix
