#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/commands.h"
#include "cli/conversion_block.h"
#include "cli/recorded_fields.h"
#include "cli/unit_lookup.h"
#include "cli/utf8_text.h"
#include "engine/errors.h"

namespace mernix::cli {

namespace {

// The units a conversion may start from: the one in --slot, or every unit
// the name fits.
std::vector<UnitReference> sources(const Invocation& inv) {
    if (inv.command == Command::ConvertBySlot) {
        const int category = *inv.category;
        const UnitRow* unit = unitAt(category, *inv.slot);
        if (unit == nullptr)
            throw UsageError("category " + std::to_string(category) + " has no unit in slot " +
                             slotToString(*inv.slot));
        return {{category, unit}};
    }
    std::vector<UnitReference> found = unitsNamed(inv.unitName, inv.category);
    if (found.empty()) throw UsageError(unknownUnitMessage(inv.unitName, inv.category));
    return found;
}

std::string candidateList(const std::vector<UnitReference>& units) {
    std::string candidates;
    for (const UnitReference& r : units) {
        if (!candidates.empty()) candidates += ", ";
        candidates += std::to_string(r.category) + ":" + slotToString(r.unit->slot);
    }
    return candidates;
}

// The units TO may name in the categories of the sources: a slot of the
// category, or a unit name.
std::vector<UnitReference> targets(const std::string& to, const std::vector<UnitReference>& from) {
    std::vector<UnitReference> found;
    if (const auto slot = slotFromString(to)) {
        for (const UnitReference& f : from)
            if (const UnitRow* unit = unitAt(f.category, *slot)) found.push_back({f.category, unit});
        if (found.empty()) throw UsageError(categoriesOf(from) + " has no unit in slot " + slotToString(*slot));
        return found;
    }
    const std::vector<UnitReference> named = unitsNamed(to);
    if (named.empty()) throw UsageError(unknownUnitMessage(to, std::nullopt));
    for (const UnitReference& t : named)
        for (const UnitReference& f : from)
            if (t.category == f.category) {
                found.push_back(t);
                break;
            }
    if (found.empty()) {
        throw UsageError(quoted(to) + " is a unit of " + categoriesOf(named) + ", not of " + categoriesOf(from) +
                         "; --to takes a unit of the same category");
    }
    return found;
}

// What the window shows in the value field of `to` after Enter in `from`.
struct ShownText {
    std::string text;
    std::optional<std::string> error;  // the error box, when one follows
};

ShownText shownIn(const UnitReference& from, const UnitReference& to, const Invocation& inv,
                  const DisplayFormat& format) {
    Conversion conversion;
    RecordedFields fields;
    fields.ClearAllValues();
    ShownText shown;
    try {
        conversion.enter(from.category, from.unit->slot, inv.value, fields, format, inv.definitions);
    } catch (const ConversionError& e) {
        shown.error = withFullStop(validUtf8(e.what()));
        return shown;  // nothing changes, and nothing is printed
    } catch (const ArithmeticError& e) {
        shown.error = withFullStop(e.what());
    }
    shown.text = std::string(fields.textAt(to.unit->slot));
    return shown;
}

// convert VALUE FROM --to TO: TO's text alone. Where the names fit several
// units (length's "Фут" in C3 and H1), any pair in one category will do as
// long as all of them print the same text; memory's "Килобайт" in C2 and C3
// do not, and need --to SLOT.
int runConvertTo(const Invocation& inv, OutputBuffer& out, const DisplayFormat& format) {
    const std::vector<UnitReference> from = sources(inv);
    const std::vector<UnitReference> to = targets(*inv.toUnit, from);
    struct Pair {
        UnitReference from;
        UnitReference to;
        ShownText shown;
    };
    std::vector<Pair> pairs;
    for (const UnitReference& f : from)
        for (const UnitReference& t : to)
            if (f.category == t.category) pairs.push_back({f, t, shownIn(f, t, inv, format)});

    const ShownText& shown = pairs.front().shown;
    bool alike = true;
    for (const Pair& p : pairs) alike = alike && p.shown.text == shown.text && p.shown.error == shown.error;
    if (!alike) {
        std::string list;
        for (const Pair& p : pairs) {
            if (!list.empty()) list += ", ";
            list += std::to_string(p.from.category) + ":" + slotToString(p.from.unit->slot) + " to " +
                    slotToString(p.to.unit->slot) + " gives " +
                    (p.shown.text.empty() && p.shown.error ? *p.shown.error : quoted(p.shown.text));
        }
        throw UsageError("the names fit conversions that print differently: " + list +
                         "; choose with --category N, --slot SLOT or --to SLOT");
    }
    if (!shown.text.empty()) {
        out.put(shown.text);
        out.put('\n');
    }
    if (shown.error) {
        reportError(out, *shown.error);
        return 1;
    }
    return 0;
}

}  // namespace

int runConvert(const Invocation& inv, OutputBuffer& out, const std::string& groupSeparator) {
    const DisplayFormat format = withGroupSeparator(inv.format, groupSeparator);
    if (inv.toUnit) return runConvertTo(inv, out, format);
    const std::vector<UnitReference> from = sources(inv);
    if (from.size() > 1) {
        throw UsageError(quoted(inv.unitName) + " names several units: " + candidateList(from) +
                         "; choose one with --category N --slot SLOT");
    }
    ConversionBlock block(out, format, inv.definitions);
    if (const auto error = block.write(from[0].category, from[0].unit->slot, inv.value)) {
        reportError(out, *error);
        return 1;
    }
    return 0;
}

}  // namespace mernix::cli
