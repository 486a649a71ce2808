// The first opening of each window the main window owns, against a bare Qt
// window of the same widgets: from show() (with raise() and activation, as
// the main window opens them) to the window's first frame handed to the
// window system. Each opening is of a window never shown before, made
// beforehand as the program makes it, right after the main window's first
// frame; making it is not timed, on either side. The bare window is a plain
// window of the same type and modality with a copy of every child (its class,
// text, place, face and visibility, taken from the program's window after its
// first showing) and nothing else: no fitting of faces, no colours,
// accessibility or owner. Repetitions in random interleaving; the ratios of the medians are
// printed at the end. Runs on whatever platform Qt is given
// (run-window-bench.sh uses Xvfb at scale 1 and 2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/run_mernix.h"
#include "app/startup.h"
#include "bench/bench_report.h"

namespace {

struct OwnedKind {
    const char* name;
    int position;  // in the order the program makes them
};

const OwnedKind kKinds[] = {{"TForm3", 0}, {"TForm4", 1}, {"TForm2", 2}, {"TForm5", mernix::kOwnedWindowCount - 1}};

QWidget* g_main = nullptr;
// Per kind, the program's window after its first showing: what the bare
// copies copy.
std::unique_ptr<QWidget> g_shownOnce[std::size(kKinds)];

// Notes the window's own paint event: the frame it begins is drawn and
// flushed before control returns to the event loop.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
    bool painted = false;
};

void drainEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opens the window and returns once its first frame has been flushed.
bool openToFirstFrame(QWidget* window) {
    FirstPaint watch;
    window->installEventFilter(&watch);
    window->show();
    window->raise();
    window->activateWindow();
    const QDeadlineTimer deadline(5000);
    while (!watch.painted && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window->removeEventFilter(&watch);
    return watch.painted;
}

void copyChildren(const QWidget& from, QWidget* to) {
    for (QObject* object : from.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || widget->isWindow()) continue;
        QWidget* copy = nullptr;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            auto* c = new QLineEdit(edit->text(), to);
            c->setReadOnly(edit->isReadOnly());
            c->setFrame(edit->hasFrame());
            copy = c;
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            copy = new QPushButton(button->text(), to);
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            auto* c = new QRadioButton(radio->text(), to);
            c->setChecked(radio->isChecked());
            copy = c;
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            copy = new QLabel(label->text(), to);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            copy = new QGroupBox(group->title(), to);
        } else {
            copy = new QWidget(to);  // a container
        }
        if (widget->font() != to->font()) copy->setFont(widget->font());
        copy->setGeometry(widget->geometry());
        if (widget->isHidden()) copy->hide();
        copyChildren(*widget, copy);
    }
}

std::unique_ptr<QWidget> bareCopy(const QWidget& window) {
    auto bare = std::make_unique<QWidget>(nullptr, window.windowFlags());
    // The same kind of window: a modal one (the settings) blocks the others
    // while it shows, which Qt tells each of them as it opens.
    bare->setWindowModality(window.windowModality());
    bare->setWindowTitle(window.windowTitle());
    bare->setFont(window.font());
    bare->setFixedSize(window.size());
    copyChildren(window, bare.get());
    return bare;
}

void BM_OpenOwned(benchmark::State& state, const OwnedKind& kind) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QWidget> window = mernix::makeOwnedWindow(kind.position, *g_main);
        drainEvents();
        state.ResumeTiming();
        if (!openToFirstFrame(window.get())) state.SkipWithError("no frame");
        state.PauseTiming();
        window.reset();
        drainEvents();
        state.ResumeTiming();
    }
}

void BM_OpenBare(benchmark::State& state, const OwnedKind& kind) {
    const QWidget& reference = *g_shownOnce[&kind - kKinds];
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QWidget> bare = bareCopy(reference);
        drainEvents();
        state.ResumeTiming();
        if (!openToFirstFrame(bare.get())) state.SkipWithError("no frame");
        state.PauseTiming();
        bare.reset();
        drainEvents();
        state.ResumeTiming();
    }
}

// Runs in the program as it started, right after the main window's first frame.
int runBenchmarks(int argc, char** argv, QWidget* main) {
    g_main = main;
    for (const OwnedKind& kind : kKinds) {
        std::unique_ptr<QWidget>& window = g_shownOnce[&kind - kKinds];
        window = mernix::makeOwnedWindow(kind.position, *g_main);
        if (!openToFirstFrame(window.get())) {
            std::fprintf(stderr, "%s was not shown\n", kind.name);
            return 1;
        }
        window->hide();
        benchmark::RegisterBenchmark((std::string("BM_OpenOwned/") + kind.name).c_str(), BM_OpenOwned, kind);
        benchmark::RegisterBenchmark((std::string("BM_OpenBare/") + kind.name).c_str(), BM_OpenBare, kind);
    }
    std::printf("platform %s, scale %.2f\n", qPrintable(QGuiApplication::platformName()), g_main->devicePixelRatioF());

    mernix::bench::MedianKeeper reporter;
    if (!mernix::bench::runWithRepetitions(argc, argv, reporter)) return 1;
    std::printf("\nMedians of this run:\n");
    for (const OwnedKind& kind : kKinds) {
        const std::string ours = std::string("BM_OpenOwned/") + kind.name;
        const std::string bare = std::string("BM_OpenBare/") + kind.name;
        const std::string what = std::string("First opening of ") + kind.name + " vs a bare window of its widgets";
        mernix::bench::printSlowdown(reporter, ours.c_str(), bare.c_str(), what.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int status = -1;
    const int exitStatus = mernix::runMernix(argc, argv, [&](mernix::MernixWindows& windows) {
        status = runBenchmarks(argc, argv, windows.form1());
        for (std::unique_ptr<QWidget>& window : g_shownOnce) window.reset();
        QCoreApplication::exit(status);
    });
    if (status < 0) {
        std::fprintf(stderr, "the main window's first frame never came (another Мерникс answered?)\n");
        return 1;
    }
    return exitStatus;
}
