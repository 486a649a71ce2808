#include "app/copy_results.h"

#include "catalogue/catalogue.h"

namespace mernix {

namespace {

constexpr int kSavedRows = 13;

QString oneCell(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}

}  // namespace

std::vector<Slot> resultSlots(int category, bool historicPanelOpen) {
    std::vector<Slot> ordered;
    auto addIfUnit = [&](Column column, int row) {
        const Slot slot{column, static_cast<std::uint8_t>(row)};
        if (unitAt(category, slot) != nullptr) ordered.push_back(slot);
    };
    for (Column column : kMainColumns)
        for (int row = 1; row <= kSavedRows; ++row) addIfUnit(column, row);
    for (Column column : kMainColumns)
        for (int row = kSavedRows + 1; row <= kMainRows; ++row) addIfUnit(column, row);
    if (historicPanelOpen) {
        for (Column column : {Column::H1, Column::H2})
            for (int row = 1; row <= kHistoricRows; ++row) addIfUnit(column, row);
    }
    return ordered;
}

QString resultsText(const SlotGrid& grid, int category, bool historicPanelOpen) {
    QString text;
    for (Slot slot : resultSlots(category, historicPanelOpen)) {
        const QString value = grid.valueField(slot)->text();
        if (value.trimmed().isEmpty()) continue;
        text += oneCell(grid.nameField(slot)->text()) + u'\t' + oneCell(value) + u'\n';
    }
    return text;
}

}  // namespace mernix
