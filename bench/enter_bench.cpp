// One Enter in the main window's length category (the typed value, parse,
// the formulas, 59 texts into the other value fields), without the repaint
// that follows in the event loop, against the bare Qt program's 60 setText
// with the same texts. Both alternate between the texts of 1 and 2 metres.
// The two alternate in random order over repetitions; the ratio of the
// medians is printed at the end. Runs on whatever platform Qt is given
// (run-window-bench.sh uses Xvfb at scale 1 and 2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "app/run_mernix.h"
#include "app/startup.h"
#include "bench/bare_window.h"
#include "bench/bench_report.h"
#include "catalogue/slot.h"

namespace {

mernix::MernixWindows* g_windows = nullptr;
mernix::bench::BareWindow* g_bare = nullptr;
// What Enter of "1" and of "2" metres writes, in field order: the two
// alternate, so that every field's text really changes, on both sides.
QStringList g_texts[2];

QLineEdit* mainValueField(int index) {
    return g_windows->form1()->findChild<QLineEdit*>(
        QStringLiteral("Edit%1").arg(mernix::valueFieldNumber(mernix::slotFromIndex(index))));
}

// The typed value and one Enter: 1 + 59 texts.
void BM_MainWindowEnter(benchmark::State& state) {
    QLineEdit* input = mainValueField(0);
    int turn = 0;
    for (auto _ : state) {
        input->setText(turn ? QStringLiteral("2") : QStringLiteral("1"));
        g_windows->form1()->EditEnter(mernix::C1(1));
        turn ^= 1;
    }
    benchmark::DoNotOptimize(mainValueField(1)->text());
}
BENCHMARK(BM_MainWindowEnter);

void BM_BareSetText60(benchmark::State& state) {
    int turn = 0;
    for (auto _ : state) {
        g_bare->setTexts(g_texts[turn]);
        turn ^= 1;
    }
}
BENCHMARK(BM_BareSetText60);

QStringList textsAfterEnter(const QString& value) {
    mainValueField(0)->setText(value);
    g_windows->form1()->EditEnter(mernix::C1(1));
    QStringList texts;
    for (int i = 0; i < mernix::kSlotCount; ++i)
        if (!mainValueField(i)->text().isEmpty()) texts << mainValueField(i)->text();
    return texts;
}

// Runs in the program as it started, right after the main window's first frame.
int runBenchmarks(int argc, char** argv, mernix::MernixWindows& windows) {
    g_windows = &windows;
    mernix::bench::BareWindow bare;
    g_bare = &bare;
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare)) {
        std::fprintf(stderr, "the bare window was not shown\n");
        return 1;
    }
    g_texts[0] = textsAfterEnter(QStringLiteral("1"));
    g_texts[1] = textsAfterEnter(QStringLiteral("2"));
    if (g_texts[0].size() != 60 || g_texts[1].size() != 60) {
        std::fprintf(stderr, "Enter filled %lld and %lld fields, not 60\n", static_cast<long long>(g_texts[0].size()),
                     static_cast<long long>(g_texts[1].size()));
        return 1;
    }
    std::printf("platform %s, scale %.2f, %lld texts per Enter\n", qPrintable(QGuiApplication::platformName()),
                windows.form1()->devicePixelRatioF(), static_cast<long long>(g_texts[0].size()));

    mernix::bench::MedianKeeper reporter;
    if (!mernix::bench::runWithRepetitions(argc, argv, reporter)) return 1;
    std::printf("\nMedians of this run:\n");
    mernix::bench::printSlowdown(reporter, "BM_MainWindowEnter", "BM_BareSetText60",
                                 "One Enter (length, no repaint) vs the bare program's setText of the same texts");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int status = -1;
    const int exitStatus = mernix::runMernix(argc, argv, [&](mernix::MernixWindows& windows) {
        status = runBenchmarks(argc, argv, windows);
        QCoreApplication::exit(status);
    });
    if (status < 0) {
        std::fprintf(stderr, "the main window's first frame never came (another Мерникс answered?)\n");
        return 1;
    }
    return exitStatus;
}
