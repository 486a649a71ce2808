// A monkey at the main window: thousands of random key presses, Enters,
// category switches, ">>", "<<" and Clear, seeded and reproducible. After
// every event the window must agree with a model of what the user has seen:
// the value fields in view are exactly the current category's slots, and
// every value field holds the empty text, what the monkey typed, or what
// the conversion prints.
//
// MERNIX_MONKEY_SEED and MERNIX_MONKEY_EVENTS change the run.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "tests/app/main_window_fixture.h"
#include "tests/recording_fields.h"

namespace mernix::testing {
namespace {

// The value fields a category can use: C1..C3 rows 1..15, H1 1..14, H2 1..4.
std::vector<Slot> usedSlots() {
    std::vector<Slot> usable;
    for (int i = 0; i < kSlotCount; ++i) {
        const Slot s = slotFromIndex(i);
        if (s.column != Column::H2 || s.row <= 4) usable.push_back(s);
    }
    return usable;
}

unsigned long envNumber(const char* name, unsigned long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoul(v, nullptr, 10) : fallback;
}

class MonkeyTest : public MainWindowTest {
protected:
    bool inView(Slot s) const {
        const QLineEdit* f = value(s);
        const QSize client = form->clientSize();
        // Geometry is relative to the client area's widget.
        return !f->isHidden() && f->x() < client.width() && f->y() + f->height() <= client.height();
    }

    // Invariants; returns a description of the first one broken.
    std::string check(int category, bool panelOpen) const {
        for (Slot s : usedSlots()) {
            // Historic units are in view only while the panel is open.
            const bool hasUnit = unitAt(category, s) != nullptr && (isMainColumn(s.column) || panelOpen);
            if (inView(s) != hasUnit)
                return slotToString(s) + (hasUnit ? " holds a unit but is not in view" : " is in view without a unit");
            const std::string shown = value(s)->text().toStdString();
            if (shown != model.at(s)) return slotToString(s) + " shows '" + shown + "', expected '" + model.at(s) + "'";
        }
        return {};
    }

    RecordingFields model;
};

TEST_F(MonkeyTest, RandomEventsKeepTheWindowConsistent) {
    const unsigned long seed = envNumber("MERNIX_MONKEY_SEED", 20261215);
    const unsigned long events = envNumber("MERNIX_MONKEY_EVENTS", 4000);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    form->FormActivate();  // the display defaults, as at start-up

    int category = 1;
    bool panelOpen = false;
    Conversion shadow;              // the model's own conversion, printing into the model
    unsigned long conversions = 0;  // Enters that printed or changed nothing without an error
    const std::vector<Slot> usable = usedSlots();
    const QString typable = QStringLiteral("0123456789,.-+eEx ЖйA\t");
    SCOPED_TRACE("seed " + std::to_string(seed));

    for (unsigned long n = 0; n < events; ++n) {
        const unsigned kind = rng() % 100;
        std::string what;
        if (kind < 55) {
            // Keys into a field in view (now and then any used field).
            std::vector<Slot> candidates;
            for (Slot s : usable)
                if (rng() % 20 == 0 || inView(s)) candidates.push_back(s);
            if (candidates.empty()) continue;
            const Slot s = candidates[rng() % candidates.size()];
            QLineEdit* field = value(s);
            field->setFocus();
            field->end(false);
            const int count = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < count; ++k) {
                if (rng() % 8 == 0) {
                    QTest::keyClick(field, Qt::Key_Backspace);
                    std::string t = model.at(s);
                    if (!t.empty()) model.setValueText(s, t.substr(0, t.size() - 1));
                    what += "<BS>";
                    continue;
                }
                const QChar c = typable.at(static_cast<int>(rng() % typable.size()));
                QTest::keyClick(field, c.unicode() < 128 ? static_cast<char>(c.unicode()) : 'x');
                const char typed = c.unicode() < 128 ? static_cast<char>(c.unicode()) : 'x';
                const std::string accepted = "0123456789,-Ee";
                if (accepted.find(typed) != std::string::npos)
                    model.setValueText(s, model.at(s) + typed);
                else if (typed == '.')
                    model.setValueText(s, model.at(s) + ',');
                what += typed;
            }
            what = "type '" + what + "' into " + slotToString(s);
        } else if (kind < 80) {
            // Enter in a field.
            std::vector<Slot> candidates;
            for (Slot s : usable)
                if (rng() % 20 == 0 || inView(s)) candidates.push_back(s);
            if (candidates.empty()) continue;
            const Slot s = candidates[rng() % candidates.size()];
            const std::string text = value(s)->text().toStdString();
            const std::size_t messagesBefore = messages.messages.size();
            QTest::keyClick(value(s), Qt::Key_Return);
            bool failed = false;
            try {
                shadow.enter(category, s, text, model, kDefaultDisplayFormat);
            } catch (const MernixError& e) {
                failed = true;
                ASSERT_EQ(messages.messages.size(), messagesBefore + 1) << "no error box for '" << text << "'";
                EXPECT_EQ(messages.messages.back().text.toStdString(), withFullStop(e.what()));
                EXPECT_EQ(messages.messages.back().icon, MessageIcon::Error);
            }
            if (!failed) {
                ++conversions;
                ASSERT_EQ(messages.messages.size(), messagesBefore) << "unexpected box for '" << text << "'";
            }
            what = "Enter on '" + text + "' in " + slotToString(s);
        } else if (kind < 90) {
            const int next = 1 + static_cast<int>(rng() % kCategoryCount);
            select(next);
            if (next != category) {
                model.ClearAllValues();
                panelOpen = false;
            }
            category = next;
            what = "select category " + std::to_string(next);
        } else if (kind < 95) {
            if (!button(1)->isHidden()) {
                form->Button1Click();
                panelOpen = true;
                what = ">>";
            } else if (!button(6)->isHidden()) {
                form->Button6Click();
                panelOpen = false;
                what = "<<";
            }
        } else {
            form->N7Click();
            model.ClearAllValues();
            what = "Clear";
        }
        ASSERT_EQ(form->categoryNumber(), category) << what;
        ASSERT_EQ(form->historicPanelOpen(), panelOpen) << what;
        const std::string broken = check(category, panelOpen);
        ASSERT_TRUE(broken.empty()) << "after event " << n << " (" << what << "): " << broken;
    }
    // The run reached the conversion, not only its errors.
    EXPECT_GT(conversions, events / 100);
}

}  // namespace
}  // namespace mernix::testing
