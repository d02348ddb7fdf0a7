#include "calculation_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thalmuro {
namespace {

// In place of a figure that cannot be given: one the Solve did not compute, or one that is not
// a finite number.
constexpr std::string_view kNoFigure = "—";

// In place of a symbol or a unit for a quantity that has none.
constexpr std::string_view kNone = "–";

// The most characters of a box's text the report shows: a number typed is a few characters, and
// a text pasted into a box by mistake would otherwise fill pages. The warnings quote as many.
constexpr std::size_t kMaxTypedLength = 40;

// Figures from this size on are written in the general number format, with an exponent: in a
// pattern's fixed decimals they would run to hundreds of digits, wider than any column.
constexpr double kLargestPatternFigure = 1e12;

// The per-riser figures are written as the results report writes them.
constexpr std::string_view kRiserFigure = "0.00000";

// The graph window's colours, darkened where they would be too pale on white paper: the plotted
// quantity in red, the references in green, blue and (instead of the window's yellow) amber.
constexpr ReportColour kRed{200, 0, 0};
constexpr ReportColour kGreen{0, 140, 0};
constexpr ReportColour kBlue{0, 0, 200};
constexpr ReportColour kAmber{190, 120, 0};
constexpr ReportColour kBlack{0, 0, 0};
// The head needed at the landward end, in the profile chart's dark green.
constexpr ReportColour kDarkGreen{0, 128, 0};

constexpr double kQuantityWidth = 1.5;
constexpr double kReferenceWidth = 1.0;

// The six quantities of the results table and of the graph window's plots, in their order.
enum Figure : std::size_t {
    kEnergy,
    kCd,
    kPipeVelocity,
    kRiserVelocity,
    kDischarge,
    kFroude,
    kFigures
};

struct FigureEntry {
    const RiserArray DiffuserResults::*member;
    ReportText column;
    ReportText chart;
    ReportText axis;
};

constexpr std::array<FigureEntry, kFigures> kFigureEntries{{
    {&DiffuserResults::specific_energy, ReportText::column_energy, ReportText::chart_energy,
     ReportText::axis_energy},
    {&DiffuserResults::cd, ReportText::column_cd, ReportText::chart_cd, ReportText::axis_cd},
    {&DiffuserResults::v_diffuser, ReportText::column_pipe_velocity,
     ReportText::chart_pipe_velocity, ReportText::axis_pipe_velocity},
    {&DiffuserResults::v_riser, ReportText::column_riser_velocity, ReportText::chart_riser_velocity,
     ReportText::axis_riser_velocity},
    {&DiffuserResults::q_riser, ReportText::column_discharge, ReportText::chart_discharge,
     ReportText::axis_discharge},
    {&DiffuserResults::froude, ReportText::column_froude, ReportText::chart_froude,
     ReportText::axis_froude},
}};

// Which figures of each riser the Solve did not compute, riser k at index k - 1.
using MissingFigures = std::vector<std::array<bool, kFigures>>;

// The figures that a skipped step of the march leaves at an earlier Solve's value: a failed
// Froude number that figure alone, a failed riser velocity the velocity and the Froude number
// computed from it, any other step of a riser (its energy, Cd, discharge) the whole riser.
MissingFigures missingFigures(const std::vector<Skip>& skipped, int risers) {
    MissingFigures missing(static_cast<std::size_t>(risers));
    for (const Skip& skip : skipped) {
        if (skip.riser < 1 || skip.riser > risers) continue;
        std::array<bool, kFigures>& of = missing[static_cast<std::size_t>(skip.riser - 1)];
        switch (skip.kind) {
            case StepKind::froude:
                of[kFroude] = true;
                break;
            case StepKind::riser_velocity:
                of[kRiserVelocity] = true;
                of[kFroude] = true;
                break;
            case StepKind::riser:
            case StepKind::riser_discharge:
                of.fill(true);
                break;
            default:
                break;
        }
    }
    return missing;
}

// Whether a text holds nothing but blanks.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// At most `most` characters of a UTF-8 text, cut between two characters with "…" when longer.
std::string atMost(std::string_view text, std::size_t most) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == most) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

// Free text as a paragraph shows it: line feeds of any system as "\n", blank lines at its end
// dropped.
std::string lines(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ' || out.back() == '\t'))
        out.pop_back();
    return out;
}

// Ascending numbers as runs joined by a dash: "1–3, 5, 7–9".
std::string dashedRanges(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!out.empty()) out += ", ";
        out += formatCount(numbers[i]);
        if (j > i) out += "–" + formatCount(numbers[j]);
        i = j + 1;
    }
    return out;
}

// A heading of the table of conditions with its unit on a line of its own: "Q (m³/s)" becomes
// "Q\n(m³/s)".
std::string unitBelow(std::string heading) {
    const std::size_t open = heading.rfind(" (");
    if (open != std::string::npos && open > 0) heading[open] = '\n';
    return heading;
}

class ReportWriter {
  public:
    explicit ReportWriter(const ReportSources& sources)
        : s_(sources),
          language_(sources.language),
          locale_(sources.locale),
          results_(sources.state.results),
          causes_(explainSkipped(sources.problem, sources.outcome, sources.locale)),
          asSolved_(solvedSummary(sources.state.results, sources.outcome)),
          balanced_(solveBalanced(sources.problem, sources.locale)) {
        const int n = results_.n_risers;
        if (n >= 1 && n <= kMaxRisers) {
            risers_ = n;
        } else {
            Message outside;
            outside.kind = MessageKind::risers_outside_range;
            outside.count = n;
            whyNoRisers_ = wordMessage(outside, language_, locale_);
        }
        for (const Skip& skip : sources.outcome.skipped) {
            if (skip.kind != StepKind::report_line) skippedComputation_ = true;
        }
        missing_ = missingFigures(sources.outcome.skipped, risers_);
        verdict_ = sources.cross_check ? overallVerdict(sources.checks, *sources.cross_check)
                                       : overallVerdict(sources.checks);
    }

    CalculationReport write() {
        document();
        titleBlock();
        overallVerdictPart();
        inputs();
        method();
        results();
        charts();
        loadingShaft();
        checks();
        skippedSteps();
        crossCheckPart();
        conditions();
        return std::move(report_);
    }

  private:
    std::string say(ReportText text, const std::vector<std::string>& arguments = {}) const {
        return reportText(text, language_, arguments);
    }

    // A figure with a pattern of the number rules in the user's format (a huge one in the
    // general format), or a dash when it is not a finite number.
    std::string figure(double value, std::string_view pattern) const {
        if (!std::isfinite(value)) return std::string(kNoFigure);
        if (std::fabs(value) >= kLargestPatternFigure) return formatGeneral(value, locale_);
        return formatPattern(value, pattern, locale_);
    }

    std::string general(double value) const {
        if (!std::isfinite(value)) return std::string(kNoFigure);
        return formatGeneral(value, locale_);
    }

    // A text typed in a box, or the word for an empty one.
    std::string typed(const std::string& text) const {
        return blank(text) ? say(ReportText::text_empty) : atMost(text, kMaxTypedLength);
    }

    void heading(ReportText text, const std::vector<std::string>& arguments = {}) {
        ++part_;
        report_.blocks.emplace_back(
            ReportHeading{formatCount(part_) + ". " + say(text, arguments), 1});
    }

    void subheading(ReportText text, const std::vector<std::string>& arguments = {}) {
        report_.blocks.emplace_back(ReportHeading{say(text, arguments), 2});
    }

    std::string basis(FigureBasis which) const { return basisName(which, language_); }

    void paragraph(std::string text, bool emphasised = false) {
        report_.blocks.emplace_back(ReportParagraph{std::move(text), emphasised});
    }

    void table(ReportTable block) { report_.blocks.emplace_back(std::move(block)); }

    const CheckResult* check(CheckId id) const {
        for (const CheckResult& result : s_.checks) {
            if (result.id == id) return &result;
        }
        return nullptr;
    }

    // Why a check could not be judged, in a line without a closing full stop.
    std::string whyNotJudged(const CheckResult& result) const {
        if (result.not_judged) return wordMessage(*result.not_judged, language_, locale_);
        if (result.discharge_failure) {
            return dischargeFailureBrief(*result.discharge_failure, language_);
        }
        return {};
    }

    // The project's details as the report shows them: within the lengths the dialog takes.
    ProjectDetails shownDetails() const {
        const ProjectDetails& typed = s_.problem.details;
        return {atMost(typed.title, kMaxDetailLength), atMost(typed.engineer, kMaxDetailLength),
                atMost(typed.client, kMaxDetailLength), atMost(typed.notes, kMaxNotesLength)};
    }

    void document() {
        const ProjectDetails details = shownDetails();
        const std::string generic = say(ReportText::generic_title);
        const bool titled = !blank(details.title);
        report_.title = titled ? details.title : generic;
        report_.running_header = titled                 ? details.title
                                 : !blank(s_.file_name) ? s_.file_name
                                                        : generic;
        report_.page_label = say(ReportText::page_label);
        if (!blank(details.engineer)) report_.author = details.engineer;
        report_.locale = locale_;
    }

    // Who and what the report is for, as a list of names and values; the details left empty
    // are left out.
    void titleBlock() {
        const ProjectDetails details = shownDetails();
        ReportTable block;
        block.widths = {0.3, 0.7};
        const auto row = [&block, this](ReportText label, const std::string& value) {
            if (!blank(value)) block.rows.push_back({say(label), value});
        };
        row(ReportText::label_project, details.title);
        row(ReportText::label_engineer, details.engineer);
        row(ReportText::label_client, details.client);
        row(ReportText::label_problem_file, s_.file_name);
        row(ReportText::label_program,
            blank(s_.program_version) ? std::string("Thalmuro") : "Thalmuro " + s_.program_version);
        row(ReportText::label_date, s_.date);
        table(std::move(block));
        if (!blank(details.notes)) {
            paragraph(say(ReportText::label_notes) + ":\n" + lines(details.notes));
        }
    }

    // The remedies of the checks that warn, one line each under "Remedy:"; nothing when none
    // has one.
    void remedies() {
        std::string text;
        for (const CheckId warning : verdict_.warnings) {
            const std::string remedy = checkRemedy(warning, language_);
            if (remedy.empty()) continue;
            text += "\n• " + checkTitle(warning, language_) + ": " + remedy + ".";
        }
        if (!text.empty()) paragraph(say(ReportText::remedies) + text);
    }

    void overallVerdictPart() {
        paragraph(say(ReportText::overall_verdict, {checksVerdictLine(verdict_, language_)}), true);
        remedies();
    }

    void inputs() {
        heading(ReportText::heading_inputs);
        subheading(ReportText::heading_general_data);
        const DiffuserInput& problem = s_.problem;
        ReportTable boxes;
        boxes.headings = {say(ReportText::column_quantity), say(ReportText::column_symbol),
                          say(ReportText::column_value), say(ReportText::column_unit)};
        boxes.widths = {0.38, 0.14, 0.32, 0.16};
        const std::string none(kNone);
        const auto row = [&boxes, this](ReportText name, std::string symbol, std::string value,
                                        std::string unit) {
            boxes.rows.push_back({say(name), std::move(symbol), std::move(value), std::move(unit)});
        };
        row(ReportText::input_risers, "N", typed(problem.risers), none);
        row(ReportText::input_sections, none, typed(problem.sections), none);
        row(ReportText::input_drho, "Δρ/ρ", typed(problem.drho), none);
        row(ReportText::input_total_discharge, "Q", typed(problem.total_discharge), "m³/s");
        row(ReportText::input_manning, "n", typed(problem.manning), "s/m^(1/3)");
        row(ReportText::input_fitting, none,
            say(problem.fitting == FittingType::Sharp ? ReportText::fitting_sharp
                                                      : ReportText::fitting_bell),
            none);
        row(ReportText::input_flow_mode, none, flowModeName(), none);
        if (problem.flow_mode == FlowMode::user) {
            row(ReportText::input_ratio, "x",
                problem.ratio ? typed(*problem.ratio) : say(ReportText::ratio_cancelled), none);
        }
        table(std::move(boxes));
        sectionTable();
    }

    std::string flowModeName() const {
        const std::string share = general(0.95);
        switch (s_.problem.flow_mode) {
            case FlowMode::none:
                return say(ReportText::flow_none, {share});
            case FlowMode::standard:
                return say(ReportText::flow_standard, {share});
            case FlowMode::optimised:
                return say(ReportText::flow_optimised);
            case FlowMode::user:
                return say(ReportText::flow_user);
        }
        return {};
    }

    // Rows 1..S of the section table as typed, S the number of sections as the Solve reads it.
    void sectionTable() {
        subheading(ReportText::heading_section_table);
        const std::optional<std::int16_t> count = leadingCount(s_.problem.sections);
        if (!count || *count < 1) {
            paragraph(
                say(ReportText::sections_unread, {atMost(s_.problem.sections, kMaxTypedLength)}));
            return;
        }
        const int rows = std::min<int>(*count, kSectionRows);
        ReportTable sections;
        sections.headings = {
            say(ReportText::column_section),        say(ReportText::column_first_riser),
            say(ReportText::column_last_riser),     say(ReportText::column_pipe_diameter),
            say(ReportText::column_spacing),        say(ReportText::column_elevation_step),
            say(ReportText::column_riser_diameter),
        };
        sections.widths = {0.1, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15};
        sections.numeric.assign(sections.headings.size(), true);
        for (int s = 1; s <= rows; ++s) {
            const SectionRow& typedRow = s_.problem.rows[static_cast<std::size_t>(s - 1)];
            std::vector<std::string> cells{formatCount(s)};
            for (const auto cell : kRowCells)
                cells.push_back(atMost(typedRow.*cell, kMaxTypedLength));
            sections.rows.push_back(std::move(cells));
        }
        table(std::move(sections));
        if (*count > kSectionRows) {
            paragraph(say(ReportText::sections_beyond_table, {formatCount(*count)}));
        }
    }

    void method() {
        heading(ReportText::heading_method);
        const std::string half = general(0.5);
        const std::string x = "X = 8 q² / (π² D⁴ g E)";
        paragraph(say(ReportText::method_march, {"E(k) = E(k − 1) + f Δl V² / (2 g D) + Δρ/ρ Δz",
                                                 "f = " + general(kManningToDarcy) + " n² / D^" +
                                                     general(kManningDiameterExponent)}));
        const std::string cd =
            s_.problem.fitting == FittingType::Sharp
                ? say(ReportText::method_cd_sharp,
                      {"Cd = " + general(kSharpCdIntercept) + " − " + general(kSharpCdSlope) + " X",
                       x})
                : say(ReportText::method_cd_bell,
                      {"Cd = " + general(kBellCd) + " (1 − X)^" + general(kBellCdExponent), x});
        paragraph(say(ReportText::method_discharge, {"q = Cd (π d²/4) (2 g E)^" + half}) + " " +
                  cd + " " + say(ReportText::method_froude, {"Fr = v / (d g Δρ/ρ)^" + half}) + " " +
                  say(ReportText::method_constants, {general(kGravity), general(kPi)}));
        paragraph(flowMethod());
    }

    // The flow mode, what it does and what the balancing came to.
    std::string flowMethod() const {
        const DiffuserInput& problem = s_.problem;
        const Balance& balance = s_.outcome.balance;
        const std::string firstShare = "qc = " + general(0.95) + " Q/N";
        std::string text;
        switch (problem.flow_mode) {
            case FlowMode::none:
            case FlowMode::standard:
                text = say(ReportText::method_flow_fixed, {firstShare});
                break;
            case FlowMode::optimised:
                text = say(ReportText::method_flow_optimised, {firstShare, general(0.0001)});
                break;
            case FlowMode::user:
                text = problem.ratio ? say(ReportText::method_flow_user, {*problem.ratio})
                                     : say(ReportText::method_flow_cancelled);
                break;
        }
        if (problem.flow_mode == FlowMode::optimised) {
            text += " " + (balance.passes == 1 ? say(ReportText::method_passes_one)
                                               : say(ReportText::method_passes_many,
                                                     {formatCount(balance.passes)}));
        }
        if (balance.stopped_by_host) {
            text += " " + say(ReportText::method_stopped, {formatCount(balance.passes)});
        }
        if (risers_ > 0) {
            const double x = balance.qc * risers_ / results_.q_total;
            text += " " + say(ReportText::method_first_discharge,
                              {figure(balance.qc, "0.00000"), figure(x, "0.000")});
        }
        if (const CheckResult* error = check(CheckId::balance_error)) {
            if (error->figures) {
                const CheckFigures& f = *error->figures;
                text += " " + say(ReportText::method_error,
                                  {figure(f.qcalc, "0.00000"), figure(f.q, "0.00000"),
                                   figure(f.e, "0.00")});
                // The report file's own line gives the same e rounded and without its sign.
                const Num reported = reportedBalanceError(f.qcalc, f.q, locale_);
                if (reported.ok()) {
                    text +=
                        " " + say(ReportText::method_error_reported, {general(reported.value())});
                }
            } else {
                text += " " + say(ReportText::method_error_unknown, {whyNotJudged(*error)});
            }
        }
        if (const std::optional<double> shortfall = qShortfall(results_.q_total, balance.qcalc)) {
            text += " " + say(ReportText::method_q_unreached, {figure(*shortfall, "0.0")});
        }
        return text;
    }

    // A figure of a riser as the table gives it.
    std::string riserFigure(int riser, Figure which) const {
        const auto k = static_cast<std::size_t>(riser - 1);
        if (missing_[k][which]) return std::string(kNoFigure);
        return figure((results_.*kFigureEntries[which].member)[k], kRiserFigure);
    }

    // A figure of a riser as the charts plot it: not a number where the table gives none.
    double riserValue(int riser, Figure which) const {
        const auto k = static_cast<std::size_t>(riser - 1);
        if (missing_[k][which]) return std::nan("");
        return (results_.*kFigureEntries[which].member)[k];
    }

    void results() {
        heading(ReportText::heading_results, {basis(FigureBasis::as_solved)});
        if (risers_ == 0) {
            paragraph(say(ReportText::results_none, {whyNoRisers_}));
            return;
        }
        if (skippedComputation_) paragraph(say(ReportText::results_unreliable));
        std::vector<int> leftOut;
        for (int k = 1; k <= risers_; ++k) {
            const auto& of = missing_[static_cast<std::size_t>(k - 1)];
            if (std::find(of.begin(), of.end(), true) != of.end()) leftOut.push_back(k);
        }
        if (!leftOut.empty()) {
            paragraph(say(ReportText::results_left_out, {dashedRanges(leftOut)}));
        }
        ReportTable figures;
        figures.headings.push_back(say(ReportText::column_riser));
        for (const FigureEntry& entry : kFigureEntries)
            figures.headings.push_back(say(entry.column));
        figures.widths = {0.1, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15};
        figures.numeric.assign(figures.headings.size(), true);
        for (int k = 1; k <= risers_; ++k) {
            std::vector<std::string> row{formatCount(k)};
            for (std::size_t f = 0; f < kFigures; ++f)
                row.push_back(riserFigure(k, static_cast<Figure>(f)));
            figures.rows.push_back(std::move(row));
        }
        table(std::move(figures));
    }

    // A series of the riser charts: one value per riser, or a constant along the diffuser.
    ReportSeries riserSeries(std::string name, ReportColour colour, ReportSeries::Style style,
                             double width, const std::vector<double>& values) const {
        ReportSeries series{std::move(name), colour, style, width, {}, values};
        for (int k = 1; k <= risers_; ++k)
            series.x.push_back(k);
        return series;
    }

    std::vector<double> constant(double value) const {
        return std::vector<double>(static_cast<std::size_t>(risers_), value);
    }

    void charts() {
        heading(ReportText::heading_charts, {basis(FigureBasis::as_solved)});
        if (risers_ == 0) {
            paragraph(say(ReportText::charts_none, {whyNoRisers_}));
            return;
        }
        paragraph(say(ReportText::charts_orientation));
        for (std::size_t f = 0; f < kFigures; ++f) {
            const auto which = static_cast<Figure>(f);
            const FigureEntry& entry = kFigureEntries[f];
            ReportChart chart;
            chart.title = say(entry.chart);
            chart.x_axis = say(ReportText::axis_riser);
            chart.y_axis = say(entry.axis);
            chart.whole_x = true;
            chart.x_reversed = true;
            std::vector<double> values;
            for (int k = 1; k <= risers_; ++k)
                values.push_back(riserValue(k, which));
            chart.series.push_back(riserSeries(say(entry.axis), kRed, ReportSeries::Style::line,
                                               kQuantityWidth, values));
            addReferences(chart, which);
            report_.blocks.emplace_back(std::move(chart));
        }
        profileChart();
    }

    // The reference lines of the graph window, constant along the diffuser: the mean discharge
    // Q/N and Q/N ± 10 % (computed as the window writes them, so that they agree with it and
    // with the uniformity check to the last bit), or the Froude limits 10 and 1.
    void addReferences(ReportChart& chart, Figure which) const {
        const auto dashed = ReportSeries::Style::dashed;
        if (which == kDischarge) {
            const double q = results_.q_total;
            const double n = risers_;
            chart.series.push_back(riserSeries(say(ReportText::series_mean, {general(q / n)}),
                                               kGreen, dashed, kReferenceWidth, constant(q / n)));
            chart.series.push_back(riserSeries(say(ReportText::series_band_upper), kBlue, dashed,
                                               kReferenceWidth, constant((q * 0.1) / n + q / n)));
            chart.series.push_back(riserSeries(say(ReportText::series_band_lower), kAmber, dashed,
                                               kReferenceWidth, constant(q / n - (q * 0.1) / n)));
        } else if (which == kFroude) {
            chart.series.push_back(riserSeries(say(ReportText::series_froude_max), kGreen, dashed,
                                               kReferenceWidth, constant(10.0)));
            chart.series.push_back(riserSeries(say(ReportText::series_froude_min), kBlue, dashed,
                                               kReferenceWidth, constant(1.0)));
        }
    }

    // The energy and piezometric lines along the diffuser, the risers on the piezometric line
    // where the pipe's pressure acts on them, and the head needed at the landward end.
    void profileChart() {
        const HydraulicProfile profile = hydraulicProfile(s_.problem, s_.state, locale_);
        ReportChart chart;
        chart.title = say(ReportText::chart_profile);
        chart.x_axis = say(ReportText::axis_distance);
        chart.y_axis = say(ReportText::axis_head);
        chart.x_reversed = true;
        using Style = ReportSeries::Style;
        chart.series.push_back({say(ReportText::series_energy_line), kRed, Style::line,
                                kQuantityWidth, profile.distance, profile.energy});
        chart.series.push_back({say(ReportText::series_piezometric_line), kBlue, Style::line,
                                kQuantityWidth, profile.distance, profile.piezometric});
        chart.series.push_back({say(ReportText::series_risers), kBlack, Style::marks,
                                kReferenceWidth, profile.distance, profile.piezometric});
        ReportSeries landward{say(ReportText::series_landward_head_unknown),
                              kDarkGreen,
                              Style::marks,
                              kQuantityWidth,
                              {},
                              {}};
        if (!profile.distance.empty()) {
            landward.x = {profile.distance.back()};
            landward.y = {profile.landward_head};
            if (std::isfinite(profile.landward_head)) {
                landward.name = say(
                    ReportText::series_landward_head,
                    {formatCount(profile.landward_riser), figure(profile.landward_head, "0.000")});
            }
        }
        chart.series.push_back(std::move(landward));
        report_.blocks.emplace_back(std::move(chart));
    }

    void loadingShaft() {
        heading(ReportText::heading_shaft);
        const CheckResult* head = check(CheckId::landward_head);
        const bool judged = head != nullptr && head->figures;
        if (judged) {
            const CheckFigures& f = *head->figures;
            paragraph(say(ReportText::shaft_landward_head,
                          {formatCount(f.landward_riser), figure(f.head_landward, "0.0000"),
                           figure(f.head_seaward, "0.0000"), figure(f.friction_losses, "0.0000"),
                           figure(f.density_terms, "0.0000")}));
        } else if (head != nullptr) {
            paragraph(say(ReportText::shaft_landward_unknown, {whyNotJudged(*head)}));
        }
        landwardHeads();
        std::string formula =
            say(ReportText::shaft_formula, {general(kShaftFrictionAllowance), general(kTwoG)});
        if (judged && risers_ > 0) {
            const auto k = static_cast<std::size_t>(risers_ - 1);
            formula +=
                " " + say(ReportText::shaft_pipe,
                          {formatCount(risers_), figure(results_.v_diffuser[k], "0.00000"),
                           figure(results_.f_riser[k], "0.00000"), general(results_.d_pipe[k])});
        }
        paragraph(formula);
        if (!s_.shaft) {
            paragraph(say(ReportText::shaft_not_given));
            return;
        }
        const ShaftFigures& shaft = *s_.shaft;
        const Num h = loadingShaftHead(results_, shaft.length, shaft.depth, locale_);
        if (!h.ok() || risers_ == 0) {
            paragraph(say(ReportText::shaft_head_unknown, {shaft.length, shaft.depth}));
            return;
        }
        paragraph(
            say(ReportText::shaft_head, {shaft.length, shaft.depth, figure(h.value(), "0.000"),
                                         basis(FigureBasis::as_solved)}),
            true);
        const MarchSummary& balanced = balanced_.summary;
        if (!balanced.balanced) {
            paragraph(say(ReportText::shaft_head_balanced_unknown,
                          {wordMarchReason(balanced, language_, locale_)}));
        } else if (const Num hb =
                       loadingShaftHead(balanced_.results, shaft.length, shaft.depth, locale_);
                   hb.ok()) {
            paragraph(say(ReportText::shaft_head_balanced,
                          {figure(hb.value(), "0.000"), basis(FigureBasis::balanced)}),
                      true);
            const double difference = (hb.value() - h.value()) / h.value() * 100.0;
            if (std::fabs(difference) > kBasisDifferenceLimit) {
                paragraph(say(ReportText::shaft_heads_differ, {figure(difference, "0.0")}));
            }
        }
        const double qcalc = s_.outcome.balance.qcalc;
        if (const std::optional<double> shortfall = qShortfall(results_.q_total, qcalc)) {
            paragraph(say(
                ReportText::shaft_q_unreached,
                {figure(qcalc, "0.00000"), figure(*shortfall, "0.0"), general(results_.q_total)}));
        }
    }

    // The landward head E of riser N on each basis that gives one, each under its name.
    void landwardHeads() {
        std::string heads;
        const auto add = [&](FigureBasis which, const MarchSummary& march) {
            if (!heads.empty()) heads += "\n";
            heads += landwardHeadLabel(which, language_) + ": " +
                     figure(march.landward_head, "0.0000") + " m";
        };
        if (asSolved_) add(FigureBasis::as_solved, *asSolved_);
        if (balanced_.summary.balanced) add(FigureBasis::balanced, balanced_.summary);
        if (s_.cross_check && s_.cross_check->classical.balanced) {
            add(FigureBasis::classical, s_.cross_check->classical);
        }
        if (!heads.empty()) paragraph(heads);
    }

    // The verdict of a check with its figures, or why it cannot be judged, and what it
    // concerns.
    std::string resultText(const CheckResult& result) const {
        std::string text = verdictWord(result.verdict, language_, result.basis);
        const std::string figures = checkFigures(result, language_, locale_);
        if (!figures.empty()) {
            text += "\n" + figures;
        } else if (result.verdict == Verdict::not_judged) {
            const std::string why = whyNotJudged(result);
            if (!why.empty()) text += ": " + why;
        }
        if (!result.risers.empty()) {
            text += "\n" + say(result.risers.size() == 1 ? ReportText::concerned_riser
                                                         : ReportText::concerned_risers,
                               {dashedRanges(result.risers)});
        }
        if (!result.sections.empty()) {
            text += "\n" + say(result.sections.size() == 1 ? ReportText::concerned_section
                                                           : ReportText::concerned_sections,
                               {dashedRanges(result.sections)});
        }
        return text;
    }

    void checks() {
        heading(ReportText::heading_checks);
        if (s_.checks.empty()) {
            paragraph(say(ReportText::checks_none));
            return;
        }
        paragraph(say(ReportText::overall_verdict, {checksVerdictLine(verdict_, language_)}), true);
        for (const CheckResult& result : s_.checks) {
            if (!result.discharge_failure) continue;
            paragraph(dischargeFailureNotice(*result.discharge_failure, language_, locale_));
            break;
        }
        ReportTable list;
        list.headings = {say(ReportText::column_check), say(ReportText::column_rule),
                         say(ReportText::column_source),
                         say(ReportText::column_result, {basis(FigureBasis::as_solved)})};
        list.widths = {0.22, 0.27, 0.21, 0.3};
        for (const CheckResult& result : s_.checks) {
            list.rows.push_back({checkTitle(result.id, language_),
                                 checkRuleWithBounds(result.id, language_, s_.settings, locale_),
                                 checkSource(result.id, language_), resultText(result)});
        }
        table(std::move(list));
        remedies();
    }

    void skippedSteps() {
        heading(ReportText::heading_skipped);
        if (causes_.empty()) {
            paragraph(say(ReportText::skipped_none));
            return;
        }
        const long steps = skippedStepCount(s_.outcome.skipped);
        std::string text = steps == 1 ? say(ReportText::skipped_one)
                                      : say(ReportText::skipped_many, {formatCount(steps)});
        for (const SkippedCause& cause : causes_)
            text += "\n• " + wordSkippedCause(cause, language_, locale_) + ".";
        paragraph(std::move(text));
    }

    // A figure of a march at the riser it belongs to.
    std::string atRiser(double value, std::string_view pattern, int riser) const {
        return say(ReportText::at_riser, {figure(value, pattern), formatCount(riser)});
    }

    // The design's figures as solved, balanced to Q and by the classical march side by side,
    // then the classical cross-check's verdict.
    void crossCheckPart() {
        if (!s_.cross_check) return;
        const CrossCheck& cross = *s_.cross_check;
        heading(ReportText::heading_cross_check);
        paragraph(say(ReportText::cross_check_method));

        constexpr std::size_t kRows = 7;
        // The figures of one basis, in the order of the rows: "not balanced" in each for a march
        // that could not be balanced, a dash for a Solve whose figures cannot be used.
        const auto column = [this](const MarchSummary* march, const std::string& none) {
            std::array<std::string, kRows> cells;
            if (march == nullptr) {
                cells.fill(none);
                return cells;
            }
            cells = {figure(march->landward_head, "0.0000"),
                     figure(march->qc, "0.00000"),
                     figure(march->q_sum, "0.00000"),
                     atRiser(march->q_max, "0.00000", march->riser_q_max),
                     atRiser(march->q_min, "0.00000", march->riser_q_min),
                     atRiser(march->froude_min, "0.00", march->riser_froude_min),
                     atRiser(march->froude_max, "0.00", march->riser_froude_max)};
            return cells;
        };
        const std::string notBalanced = say(ReportText::not_balanced);
        const std::array<std::array<std::string, kRows>, kFigureBasisCount> columns{
            column(asSolved_ ? &*asSolved_ : nullptr, std::string(kNoFigure)),
            column(cross.program.balanced ? &cross.program : nullptr, notBalanced),
            column(cross.classical.balanced ? &cross.classical : nullptr, notBalanced)};
        const std::array<ReportText, kRows> rows{
            ReportText::cross_head,      ReportText::cross_qc,    ReportText::cross_q_sum,
            ReportText::cross_q_max,     ReportText::cross_q_min, ReportText::cross_froude_min,
            ReportText::cross_froude_max};
        ReportTable sideBySide;
        sideBySide.headings = {say(ReportText::column_quantity), basis(FigureBasis::as_solved),
                               basis(FigureBasis::balanced), basis(FigureBasis::classical)};
        sideBySide.widths = {0.22, 0.26, 0.26, 0.26};
        sideBySide.numeric = {false, true, true, true};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            sideBySide.rows.push_back({say(rows[r]), columns[0][r], columns[1][r], columns[2][r]});
        }
        table(std::move(sideBySide));

        // The summary tells why the program's march, or else the classical one, could not be
        // balanced; when neither was, the classical one's reason is told here.
        if (!cross.program.balanced && !cross.classical.balanced) {
            paragraph(say(ReportText::cross_reason,
                          {basis(FigureBasis::classical),
                           wordMarchReason(cross.classical, language_, locale_)}));
        }
        if (cross.head_difference) {
            paragraph(say(ReportText::cross_difference,
                          {figure(*cross.head_difference, "0.00"), general(kCrossCheckHeadLimit)}));
        }
        paragraph(wordCrossCheckSummary(cross, language_, locale_), true);
    }

    void conditions() {
        if (s_.conditions.empty()) return;
        heading(ReportText::heading_conditions);
        std::vector<const ConditionResult*> solved;
        for (const ConditionResult& condition : s_.conditions) {
            if (condition.solved) solved.push_back(&condition);
        }
        std::string intro = solved.size() == 1
                                ? say(ReportText::conditions_intro_one)
                                : say(ReportText::conditions_intro,
                                      {formatCount(static_cast<long>(solved.size()))});
        if (solved.size() < s_.conditions.size()) {
            intro +=
                " " + say(ReportText::conditions_unsolved,
                          {formatCount(static_cast<long>(s_.conditions.size() - solved.size())),
                           formatCount(static_cast<long>(s_.conditions.size()))});
        }
        paragraph(std::move(intro));
        if (solved.empty()) return;

        const ConditionsCsvWords words = conditionsCsvWords(language_);
        subheading(ReportText::heading_condition_figures, {basis(FigureBasis::as_solved)});
        ReportTable figures;
        figures.headings = {say(ReportText::column_condition),
                            unitBelow(words.q),
                            unitBelow(words.drho),
                            unitBelow(words.qc),
                            unitBelow(words.qcalc),
                            unitBelow(words.balance_error),
                            unitBelow(words.landward_head),
                            unitBelow(words.froude_min),
                            unitBelow(words.froude_max),
                            unitBelow(words.q_max),
                            unitBelow(words.q_min)};
        figures.widths = {0.06, 0.1, 0.09, 0.1, 0.1, 0.07, 0.1, 0.07, 0.07, 0.12, 0.12};
        figures.numeric.assign(figures.headings.size(), true);
        for (std::size_t i = 0; i < solved.size(); ++i) {
            const ConditionResult& c = *solved[i];
            figures.rows.push_back({formatCount(static_cast<long>(i + 1)), general(c.condition.q),
                                    general(c.condition.drho), figure(c.balance.qc, "0.00000"),
                                    figure(c.balance.qcalc, "0.00000"),
                                    figure(c.balance_error, "0.00"),
                                    figure(c.landward_head, "0.0000"), figure(c.froude_min, "0.00"),
                                    figure(c.froude_max, "0.00"), figure(c.q_max, "0.00000"),
                                    figure(c.q_min, "0.00000")});
        }
        table(std::move(figures));

        subheading(ReportText::heading_condition_verdicts);
        ReportTable verdicts;
        verdicts.headings.push_back(say(ReportText::column_condition));
        for (const std::string& caption : words.checks)
            verdicts.headings.push_back(caption);
        verdicts.headings.push_back(say(ReportText::heading_skipped));
        // The number, the checks and the count of skipped steps.
        verdicts.widths.assign(verdicts.headings.size(), 0.1);
        verdicts.widths.front() = 0.06;
        verdicts.widths.back() = 0.14;
        for (std::size_t i = 0; i < solved.size(); ++i) {
            const ConditionResult& c = *solved[i];
            std::vector<std::string> row{formatCount(static_cast<long>(i + 1))};
            std::array<std::string, kCheckCount> cells;
            for (const CheckResult& result : c.checks)
                cells[static_cast<std::size_t>(result.id)] =
                    words.verdicts[static_cast<std::size_t>(result.verdict)];
            row.insert(row.end(), cells.begin(), cells.end());
            row.push_back(formatCount(static_cast<long>(c.skipped_steps)));
            verdicts.rows.push_back(std::move(row));
        }
        table(std::move(verdicts));
    }

    const ReportSources& s_;
    const Language language_;
    const NumberLocale& locale_;
    const DiffuserResults& results_;
    const std::vector<SkippedCause> causes_;
    // The Solve's figures in the terms of a march, when they can be used, and the program's
    // march balanced to Q with the store it leaves.
    const std::optional<MarchSummary> asSolved_;
    const BalancedSolution balanced_;
    // N when it lies within 1..101, the risers the report gives figures of; else 0, and why.
    int risers_ = 0;
    std::string whyNoRisers_;
    // Whether the Solve skipped a step of the computation (a skipped report line changes no
    // figure).
    bool skippedComputation_ = false;
    MissingFigures missing_;
    ChecksVerdict verdict_;
    CalculationReport report_;
    int part_ = 0;
};

}  // namespace

CalculationReport calculationReport(const ReportSources& sources) {
    return ReportWriter(sources).write();
}

}  // namespace thalmuro
