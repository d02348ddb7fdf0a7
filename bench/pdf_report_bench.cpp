// Speed of the calculation report as a PDF document: the report of a solved design of 101
// risers put together and drawn, and a made-up document of the same size (a table of 101 rows
// and seven charts of 101 points), which stands for the real content while it is still short.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <cmath>
#include <string>
#include <vector>

#include "calculation_report.h"
#include "pdf_render.h"
#include "report_document.h"
#include "thalmuro/engine.h"
#include "thalmuro/wording.h"

namespace {

using namespace thalmuro;

const NumberLocale kLocale = NumberLocale::english();

// 101 risers in one section: D = 1.5 m, d = 0.3 m, Δl = 8 m, Δz = 0.2 m, Sharp inlets, Q =
// 30 m^3/s in the standard flow mode.
DiffuserInput wideDiffuser() {
    DiffuserInput in;
    in.risers = "101";
    in.sections = "1";
    in.drho = "0.0307";
    in.total_discharge = "30";
    in.manning = "0.01";
    in.rows[0] = {"1", "101", "1.5", "8", "0.2", "0.3"};
    in.flow_mode = FlowMode::standard;
    return in;
}

ReportSources solvedSources() {
    ReportSources sources;
    sources.problem = wideDiffuser();
    sources.outcome = Solve(sources.problem, sources.state, kLocale);
    sources.checks =
        checkDesign(sources.problem, sources.state, sources.outcome, kLocale, sources.settings);
    sources.cross_check = crossCheck(sources.problem, kLocale);
    sources.file_name = "diffuser_101.json";
    sources.program_version = "0.1";
    sources.date = "2026-12-12";
    sources.language = Language::english;
    sources.locale = kLocale;
    return sources;
}

// The size of the last document drawn.
void reportSize(benchmark::State& state, const QByteArray& pdf) {
    state.counters["kB"] = static_cast<double>(pdf.size()) / 1000.0;
}

void BM_SolvedDesignReport(benchmark::State& state) {
    const ReportSources sources = solvedSources();
    QByteArray pdf;
    for (auto _ : state) {
        pdf = renderCalculationReport(calculationReport(sources));
        benchmark::DoNotOptimize(pdf.data());
    }
    reportSize(state, pdf);
}
BENCHMARK(BM_SolvedDesignReport)->Unit(benchmark::kMillisecond);

std::string number(double value, const char* pattern) {
    return formatPattern(value, pattern, kLocale);
}

// The size of a full report of 101 risers: a list of inputs, the method, the results of every
// riser in seven columns, seven charts of 101 points with their limit lines, and the checks.
CalculationReport syntheticReport() {
    CalculationReport report;
    report.title = "Hydraulic design of a multiport diffuser";
    report.running_header = "diffuser_101.json";
    report.page_label = "Page %1 of %2";
    report.author = "G. Papadopoulos";
    report.locale = kLocale;

    report.blocks.push_back(ReportHeading{"1. Inputs", 1});
    ReportTable inputs;
    inputs.widths = {2.0, 1.0};
    for (int i = 1; i <= 12; ++i)
        inputs.rows.push_back({"Input quantity " + formatCount(i), number(0.1 * i, "0.0000")});
    report.blocks.push_back(inputs);

    report.blocks.push_back(ReportHeading{"2. Method", 1});
    for (int i = 0; i < 4; ++i) {
        report.blocks.push_back(ReportParagraph{
            "The march starts at the seaward riser and works landward, adding the friction "
            "loss of each pipe length and the density term of each rise to the specific energy; "
            "the discharge of each riser follows from its energy and discharge coefficient.",
            false});
    }

    report.blocks.push_back(ReportHeading{"3. Results of every riser", 1});
    ReportTable results;
    results.headings = {"Riser", "E\nm", "Cd", "V pipe\nm/s", "V riser\nm/s", "q\nm³/s", "Fr"};
    results.numeric = {false, true, true, true, true, true, true};
    for (int i = 1; i <= 101; ++i) {
        const double t = i / 101.0;
        results.rows.push_back({formatCount(i), number(3.0 + 0.2 * t, "0.0000"),
                                number(0.61 - 0.01 * t, "0.0000"), number(1.7 * (1 - t), "0.000"),
                                number(3.1 + 0.3 * t, "0.000"), number(0.29 + 0.02 * t, "0.0000"),
                                number(5.8 + 0.4 * t, "0.00")});
    }
    report.blocks.push_back(results);

    report.blocks.push_back(ReportHeading{"4. Charts", 1});
    for (int c = 1; c <= 7; ++c) {
        ReportChart chart;
        chart.title = "Chart " + formatCount(c) + " along the diffuser";
        chart.x_axis = "Riser";
        chart.y_axis = "Quantity " + formatCount(c) + ", units";
        chart.whole_x = true;
        chart.x_reversed = c % 2 == 0;
        ReportSeries line;
        line.name = "Computed";
        line.colour = {0x1F, 0x4E, 0x9A};
        line.width = 1.2;
        for (int i = 1; i <= 101; ++i) {
            line.x.push_back(i);
            line.y.push_back(c + std::sin(i / 10.0 + c));
        }
        ReportSeries upper = line;
        upper.name = "Upper limit";
        upper.style = ReportSeries::Style::dashed;
        upper.colour = {0xC0, 0x20, 0x20};
        upper.x = {1, 101};
        upper.y = {c + 1.1, c + 1.1};
        chart.series = {line, upper};
        report.blocks.push_back(chart);
    }

    report.blocks.push_back(ReportHeading{"5. Design checks", 1});
    ReportTable checks;
    checks.headings = {"Check", "Value", "Limit", "Verdict"};
    checks.widths = {3.0, 1.0, 1.0, 1.0};
    checks.numeric = {false, true, true, false};
    for (int i = 1; i <= 10; ++i) {
        checks.rows.push_back({"Design check " + formatCount(i) + " of the diffuser",
                               number(0.9 + 0.01 * i, "0.00"), "1.00", "holds"});
    }
    report.blocks.push_back(checks);
    report.blocks.push_back(ReportParagraph{"The design holds every check.", true});
    return report;
}

void BM_SyntheticFullReport(benchmark::State& state) {
    const CalculationReport report = syntheticReport();
    QByteArray pdf;
    for (auto _ : state) {
        pdf = renderCalculationReport(report);
        benchmark::DoNotOptimize(pdf.data());
    }
    reportSize(state, pdf);
}
BENCHMARK(BM_SyntheticFullReport)->Unit(benchmark::kMillisecond);

}  // namespace

// The drawing needs a QGuiApplication; the offscreen platform, unless another is asked for,
// needs no display.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
