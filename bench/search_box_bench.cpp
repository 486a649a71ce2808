// The search box's whole keystroke: the search of all 606 names and the
// list refilled with its entries, as the box does on each change of its
// text (drawing excluded). Measured against one Enter in length, run in the
// same program, so that the ratio is taken under the same load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/unit_search_box.h"
#include "bench/kept_texts.h"
#include "engine/conversion.h"
#include "engine/float_format.h"

namespace {

// Every prefix, a character at a time, of what users type.
std::vector<QString> keystrokeQueries() {
    const char* const words[] = {"вершок", "Килограмм", "ёмкость", "KH/мм^2", "гал/мин", "Фригория", "абвгд"};
    std::vector<QString> queries;
    for (const char* word : words) {
        const QString text = QString::fromUtf8(word);
        for (qsizetype end = 1; end <= text.size(); ++end) queries.push_back(text.left(end));
    }
    return queries;
}

void BM_SearchBoxKeystroke(benchmark::State& state) {
    QWidget window;
    window.resize(645, 460);
    auto* area = new QWidget(&window);
    area->setGeometry(0, 0, 645, 460);
    mernix::UnitSearchBox box(&window, area);
    const std::vector<QString> queries = keystrokeQueries();
    std::size_t i = 0;
    for (auto _ : state) {
        box.queryField()->setText(queries[i]);
        benchmark::DoNotOptimize(box.resultList()->count());
        i = (i + 1) % queries.size();
    }
}
BENCHMARK(BM_SearchBoxKeystroke);

void BM_LengthEnter(benchmark::State& state) {
    mernix::Conversion conversion;
    mernix::bench::KeptTexts fields;
    const char* const texts[] = {"1", "42,195", "0,0001", "-17,25"};
    std::size_t i = 0;
    for (auto _ : state) {
        conversion.enter(1, mernix::C1(1 + static_cast<int>(i)), texts[i], fields, mernix::kDefaultDisplayFormat);
        benchmark::DoNotOptimize(conversion.BaseValue);
        i = (i + 1) % std::size(texts);
    }
}
BENCHMARK(BM_LengthEnter);

class Medians : public benchmark::ConsoleReporter {
public:
    double cpuNs(const std::string& name) const {
        for (const auto& [n, ns] : cpu_)
            if (n == name) return ns;
        return 0;
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                cpu_.emplace_back(run.run_name.function_name,
                                  run.GetAdjustedCPUTime() * (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1));
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::vector<std::pair<std::string, double>> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char*> args{argv[0]};
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions, interleave, aggregates});
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();
    const double keystroke = medians.cpuNs("BM_SearchBoxKeystroke");
    const double enter = medians.cpuNs("BM_LengthEnter");
    if (keystroke > 0 && enter > 0)
        std::printf(
            "\nSearch box keystroke (search and list) vs one Enter in length, CPU medians\n"
            "  %.2f (%.1f us against %.2f us); one frame at 60 Hz is 16667 us\n",
            keystroke / enter, keystroke / 1e3, enter / 1e3);
    return 0;
}
