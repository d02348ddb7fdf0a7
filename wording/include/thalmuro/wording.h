// How the hosts word what the engine tells: the engine returns its failures and findings as data
// (a kind and its parameters, see Message, CheckResult and DischargeFailure in engine.h), and
// this library words them in English or in Greek, one catalogue per language. The windows and
// the runner share it; it is plain C++ and links no Qt.
//
// Numbers are written with the engine's number rules in the NumberLocale given. A wording
// without one writes its figures in its language's own format: English with a decimal point,
// Greek with a decimal comma.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "thalmuro/engine.h"

namespace thalmuro {

enum class Language {
    english,  // the runner's by default, and the windows' in English
    greek,    // the windows' by default
};

// The message on one line, without a closing full stop: "Q is not positive". The Greek words
// of a problem file that cannot be read tell what kind of fault it is, for the windows, which
// give the English line beneath it for whoever mends the file.
std::string wordMessage(const Message& message, Language language);
std::string wordMessage(const Message& message, Language language, const NumberLocale& locale);

// A cause of skipped steps on one line: "Manning number (Text6): is empty; earlier values kept:
// the friction factor of sections 1 to 5".
std::string wordSkippedCause(const SkippedCause& cause, Language language);
std::string wordSkippedCause(const SkippedCause& cause, Language language,
                             const NumberLocale& locale);

// ---- Doubtful inputs --------------------------------------------------------------------------

// The box or column of a quantity: "total discharge Q", "Ολική Παροχή".
std::string quantityName(InputQuantity quantity, Language language);

// Why the plausible range of a quantity stands where it does.
std::string plausibleReason(InputQuantity quantity, Language language);

// The plausible range with its unit in `locale`'s format: "0.001 to 20 m³/s", "0,001 έως
// 20 m³/s" (a no-break space before the Greek unit).
std::string plausibleRangeText(InputQuantity quantity, Language language,
                               const NumberLocale& locale);

// One finding on a line, without a closing full stop: the box, cell or rows it names, the text
// as typed, the value it reads in `locale`'s format, what is wrong with it (the range it falls
// outside, the pipe it is not narrower than, the risers no row names...) and the value to
// correct to when there is one.
std::string wordInputFinding(const InputFinding& finding, Language language,
                             const NumberLocale& locale);

// ---- The cross-check ------------------------------------------------------------------------

// Why a march could not be balanced, with the first cause of its skipped steps when that is
// why: "at qc = 0.001 m³/s steps were skipped: Manning number (Text6): is empty".
std::string wordMarchReason(const MarchSummary& march, Language language);
std::string wordMarchReason(const MarchSummary& march, Language language,
                            const NumberLocale& locale);

// The cross-check's verdict in a sentence with its figures, or why it cannot be judged.
std::string wordCrossCheckSummary(const CrossCheck& check, Language language);
std::string wordCrossCheckSummary(const CrossCheck& check, Language language,
                                  const NumberLocale& locale);

// ---- The design checks ---------------------------------------------------------------------

// The check's title: "Smallest densimetric Froude number", "Ελάχιστος πυκνομετρικός αριθμός
// Froude". The runner's JSON gives the windows' (Greek) title under "title".
std::string checkTitle(CheckId check, Language language);

// The check's rule. The English rule names its bounds in words (the runner prints them apart);
// the Greek gives them, the self-cleansing velocity from `settings`, in `locale`'s format.
std::string checkRule(CheckId check, Language language, const CheckSettings& settings,
                      const NumberLocale& locale);

// Where the rule comes from.
std::string checkSource(CheckId check, Language language);

// A short caption for a column header: "Fr ≥ 1", "Αυτοκαθαρισμός".
std::string checkCaption(CheckId check, Language language);

// The unit of the check's bounds in words: "% of Q/N", "m/s"; empty for a pure number.
std::string checkUnit(CheckId check, Language language);

// The result in words, figures in `locale`'s format. English: a sentence with the figures, or
// "Cannot be judged: ..." with the reason (the runner's summary). Greek: the figures with their
// units in `locale`'s format, an estimate said to be one (the windows' column of values), or "Δεν
// κρίνεται: ..." with the reason.
std::string checkSummary(const CheckResult& result, Language language, const NumberLocale& locale);

// ---- The design checks as the windows show them ---------------------------------------------

// A verdict in a word: "Holds", "Warning", "Not judged"; with " (estimate)" when it rests on an
// estimate.
std::string verdictWord(Verdict verdict, Language language,
                        VerdictBasis basis = VerdictBasis::march);

// The check's rule with its bounds and unit, the self-cleansing velocity taken from `settings`,
// in `locale`'s format: "Fr ≥ 1 at every riser (dimensionless)". (The Greek is checkRule's.)
std::string checkRuleWithBounds(CheckId check, Language language, const CheckSettings& settings,
                                const NumberLocale& locale);

// A bound of a check as the rules write it: a third as "1/3" (the riser-area rule's), any other
// in `locale`'s general format.
std::string checkBoundText(double bound, const NumberLocale& locale);

// The figures of a judged result with their units in `locale`'s format, an estimate said to be
// one: "Smallest Fr = 0.52 (riser 3), estimated ...". Empty when the check has no figures.
std::string checkFigures(const CheckResult& result, Language language, const NumberLocale& locale);

// ---- The overall verdict ---------------------------------------------------------------------

// The overall verdict of the checks on one line, without a closing full stop: "Every check
// holds", "2 warnings: <titles>", "Not judged: <titles>", the warnings and the checks not
// judged joined by " · " when there are both; then, when the cross-check warns, what it found.
std::string checksVerdictLine(const ChecksVerdict& verdict, Language language);

// The usual remedy of a check that warns, in one short sentence with the source the check
// cites: "Smaller riser diameters or fewer risers, so that each port discharges faster
// (Fischer et al. 1979)". Empty for a check that never warns (the landward head).
std::string checkRemedy(CheckId check, Language language);

// The notice after a Solve whose risers pass less than Q by more than kQUnreachedShare of Q:
// Qcalc against Q and the shortfall, figures in `locale`'s format, and when the optimised flow
// mode stopped after its first pass, that it only lowers qc: "Q not reached: Qcalc = 0.2379 m³/s
// against Q = 0.2500 m³/s, 0.0121 m³/s (4.84 %) short; the optimised mode only lowers qc".
// `mode` is the flow mode of the Solve that returned `balance`.
std::string qUnreachedNotice(const Balance& balance, double q, FlowMode mode, Language language,
                             const NumberLocale& locale);

// The basis of a figure in a few words, to stand beside it: "as solved", "balanced (Σq = Q)",
// "classical cross-check"; «ως επιλύθηκε», «εξισορροπημένη (Σq = Q)», «κλασική διασταύρωση».
std::string basisName(FigureBasis basis, Language language);

// What the basis means, in one sentence for a tooltip or a report's method: which march, which
// qc, and whether the risers' discharges add up to Q.
std::string basisMeaning(FigureBasis basis, Language language);

// A landward head labelled by its basis: "Landward head, as solved", "Ενέργεια χερσαίου άκρου,
// κλασική διασταύρωση".
std::string landwardHeadLabel(FigureBasis basis, Language language);

// ---- A discharge the march could not compute --------------------------------------------------

// Which risers: "the march could not compute the discharge of risers 2 to 8", "Δεν υπολογίστηκε
// η παροχή των ανυψωτήρων 2–8".
std::string dischargeFailureBrief(const DischargeFailure& failure, Language language);

// Why, with the figures of the first riser concerned in `locale`'s format.
std::string dischargeFailureWhy(const DischargeFailure& failure, Language language,
                                const NumberLocale& locale);

// What to change so that the march can compute it.
std::string dischargeFailureChange(const DischargeFailure& failure, Language language);

// Which risers, as a heading of its own: "The discharge of risers 2–5 was not computed",
// "Δεν υπολογίστηκε η παροχή των ανυψωτήρων 2–5".
std::string dischargeFailureHeading(const DischargeFailure& failure, Language language);

// The whole notice as the windows show it: the heading, why, and on a line of its own what to
// change, figures in `locale`'s format.
std::string dischargeFailureNotice(const DischargeFailure& failure, Language language,
                                   const NumberLocale& locale);

// ---- Tables for spreadsheet programs -------------------------------------------------------

// A verdict as a word within a line of text or a table cell, the runner's and the CSV tables':
// "holds", "ικανοποιείται" (the windows' own captions are verdictWord's).
std::string verdictInText(Verdict verdict, Language language);

// The header of the per-riser results table (resultsCsv), each column with its unit.
ResultsCsvHeader resultsCsvHeader(Language language);

// The header and verdict words of the table of operating conditions (conditionsCsv): the
// columns of the windows' table of conditions, each check under its caption, then the count of
// skipped steps.
ConditionsCsvWords conditionsCsvWords(Language language);

// ---- Riser sizing ---------------------------------------------------------------------------

// The goal with its bound from `goals`, figures in `locale`'s format: "Discharge of every riser
// within Q/N ± 10 %", "Παροχή κάθε ανυψωτήρα εντός Q/N ± 10 %".
std::string sizingGoalTitle(SizingGoal goal, Language language, const SizingGoals& goals,
                            const NumberLocale& locale);

// A short caption for a column header, with its bound from `goals` in `locale`'s format:
// "Q/N ± 10 %", "Fr ≥ 1 at Q = 0.25 m³/s", "1/3 ≤ area ratio ≤ 2/3", "Fr ≤ 10 at the design Q",
// "Landward head ≤ 2 m".
std::string sizingGoalCaption(SizingGoal goal, Language language, const SizingGoals& goals,
                              const NumberLocale& locale);

// How a design fares against the goal: the figure against its bound, and when the goal is not
// met by how much ("largest departure 12.2 % of Q/N, 2.2 over the 10 % allowed"); or that the
// flow concerned could not be balanced. A landward head without a limit is told as a figure.
std::string sizingGoalStatus(const GoalStatus& status, Language language,
                             const NumberLocale& locale);

// A setting of the sizing in words: "the tolerance", "η ανοχή".
std::string sizingSettingName(SizingSetting setting, Language language);

// An alternative of the sizing by the goal it trades, in a few words for a column header:
// "Most even within the other goals", "Keeps Fr at the design Q", «Όλοι οι στόχοι εκτός από τον
// λόγο επιφανειών».
std::string sizingAlternativeTitle(const SizingAlternative& alternative, Language language);

// What the alternative keeps and how it is chosen, in one phrase without a closing full stop,
// for a tooltip or a line of the runner.
std::string sizingAlternativeMeaning(const SizingAlternative& alternative, Language language);

// Why a design cannot be sized, on one line without a closing full stop, figures in
// `locale`'s format.
std::string wordSizingBlock(const SizingBlock& block, Language language,
                            const NumberLocale& locale);

// ---- The runner's own texts ------------------------------------------------------------------

// What thalmuro-cli says beside the engine's messages: its usage and help, its faults of usage,
// failures, warnings and progress, and the labels of its checks. A text marked %1, %2, ... takes
// the arguments of runnerText in that order.
enum class RunnerText : std::uint8_t {
    usage,
    help,
    // Wrong usage.
    conditions_needs_list,
    format_needs_name,
    format_unknown,  // %1 the name given
    language_needs_name,
    language_unknown,  // %1 the name given
    locale_needs_name,
    locale_unknown,  // %1 the name given
    max_passes_needs_count,
    max_passes_unknown,  // %1 the largest count, %2 the text given
    option_unknown,      // %1 the option
    format_without_checks,
    checks_with_conditions,
    file_name_missing,
    file_names_too_many,
    report_name_empty,
    conditions_fault,  // %1 why the list of conditions cannot be read
    // The calculation report as a PDF document (--report-pdf): wrong usage.
    report_pdf_needs_name,
    report_pdf_with_sizing,
    report_pdf_not_built,  // a build without Qt draws no PDF documents
    // Outputs over the problem file or over each other: wrong usage.
    report_is_problem,      // %1 the report's file name, %2 the problem file's
    report_pdf_is_problem,  // %1 the PDF's file name, %2 the problem file's
    write_is_problem,       // %1 the file name of --write, %2 the problem file's
    outputs_share_a_file,   // %1 the report's file name, %2 the PDF's
    overwrite_without_write,
    // Failures.
    cannot_write_report,  // %1 the file name, %2 why
    cannot_write_checks,
    cannot_write_conditions,
    cannot_write_pdf,  // %1 the file name, %2 why
    internal_error,    // %1 what
    // Warnings and progress.
    warning,              // %1 what
    balancing_progress,   // %1 passes run
    conditions_progress,  // %1 conditions solved, %2 of how many
    balancing_stopped,    // %1 passes, %2 qc, %3 the risers' discharge, %4 Q
    condition_stopped,    // %1 the condition's number, %2 Q, %3 Δρ/ρ, %4 passes
    conditions_skipping,  // %1 conditions that skipped steps, %2 of how many, %3 the column
    // The checks as text: labels, bounds, the cross-check.
    label_rule,
    label_threshold,
    label_source,
    label_verdict,
    label_basis,
    label_values,
    label_risers,
    label_sections,
    label_why,
    label_change,
    label_difference,
    basis_estimate,
    bounds_between,   // %1 lower, %2 upper
    bounds_at_least,  // %1 lower
    bounds_at_most,   // %1 upper
    bounds_none,
    cross_check_title,
    cross_check_rule,
    march_balanced,    // %1 marches, %2 qc, %3 the discharge sum, %4 the landward head, %5 the
                       // smallest riser discharge at riser %6, %7 the largest at riser %8, %9 the
                       // lowest Froude number at riser %10, %11 the highest at riser %12
    march_unbalanced,  // %1 marches, %2 why
    // The design's figures on each basis, side by side: the heading and the rows.
    figures_by_basis_title,
    figure_qc,
    figure_q_sum,
    figure_landward_head,
    figure_q_max,
    figure_q_min,
    figure_froude_min,
    figure_froude_max,
    figure_at_riser,  // the row under a figure that gives its riser
    // The remedy of a check that warns.
    label_remedy,
    // The riser sizing (--size-risers): wrong usage.
    sizing_option_alone,  // %1 the option that goes with --size-risers only
    sizing_with_checks,
    tolerance_needs_value,
    tolerance_unknown,  // %1 the text given
    low_flow_needs_spec,
    low_flow_fault,    // %1 why the condition cannot be read
    low_flow_not_one,  // %1 the number of conditions named
    head_limit_needs_value,
    head_limit_unknown,  // %1 the text given
    diameters_needs_list,
    diameters_unknown,  // %1 the item given
    write_needs_name,
    // Its failures and progress.
    cannot_size,  // %1 why
    cannot_write_sizing,
    cannot_write_problem,  // %1 the file name, %2 why
    sizing_progress,       // %1 designs weighed, %2 the share of the search done in %
    problem_written,       // %1 the file name
    // Its text: the heading, the outcome, the labels and the lines of the sections.
    sizing_title,         // %1 designs weighed
    sizing_basis,         // %1 the basis of its figures (basisName)
    sizing_stopped,       // stopped before the end of the search
    sizing_goals_met,     // the proposal meets every goal
    sizing_goals_missed,  // no choice meets every goal; the closest is proposed
    label_goals,
    label_current,
    label_proposal,
    label_diameter_now,
    label_diameters,  // the riser diameters of an alternative
    label_spread,
    label_froude_design,
    label_froude_low,
    label_area_ratio,
    label_landward_head,
    label_checks,
    label_cross_check,
    label_alternatives,
    no_alternatives,  // no design trades one goal for another without being bettered
    sizing_section,   // %1 the section, %2 its risers, %3 D
    sizing_run,       // %1 d, %2 the risers of the run
    unreadable,       // a diameter that cannot be read
    not_balanced,     // a flow that could not be balanced
    checks_hold,      // every check holds
    checks_warning,   // %1 the checks that warn
    figures_between,  // %1 lowest, %2 highest
};

// The number of texts: figures_between stays the last.
inline constexpr std::size_t kRunnerTextCount =
    static_cast<std::size_t>(RunnerText::figures_between) + 1;

// The runner's text in `language` with %1, %2, ... replaced by `arguments` in order.
std::string runnerText(RunnerText text, Language language,
                       const std::vector<std::string>& arguments = {});

// Why a file could not be written: English gives the system's own words, Greek words the
// common causes (a missing folder, no permission, a full disk, ...).
std::string writeFailureReason(std::error_code error, Language language);

// ---- The calculation report -------------------------------------------------------------------

// The texts of the calculation report (pdf_report/calculation_report.h): its title and page
// label, the labels of its title block, its headings, the headings of its tables, the
// sentences of its method, the names of its charts, their axes and lines. A text marked %1, %2,
// ... takes the arguments of reportText in that order; the figures come written in the user's
// number format.
enum class ReportText : std::uint8_t {
    // The document.
    generic_title,
    page_label,  // %1 the page, %2 the count of pages
    // The title block.
    label_project,
    label_engineer,
    label_client,
    label_problem_file,
    label_program,
    label_date,
    label_notes,
    // The overall verdict and what to do about its warnings.
    overall_verdict,  // %1 the verdict line of the checks
    remedies,
    // The headings of the report.
    heading_inputs,
    heading_general_data,
    heading_section_table,
    heading_method,
    heading_results,  // %1 the basis of the figures
    heading_charts,   // %1 the basis of the figures
    heading_shaft,
    heading_checks,
    heading_skipped,
    heading_cross_check,
    heading_conditions,
    // The inputs: the table of the boxes and the section table.
    column_quantity,
    column_symbol,
    column_value,
    column_unit,
    input_risers,
    input_sections,
    input_drho,
    input_total_discharge,
    input_manning,
    input_fitting,
    input_flow_mode,
    input_ratio,
    fitting_sharp,
    fitting_bell,
    flow_none,      // %1 0.95
    flow_standard,  // %1 0.95
    flow_optimised,
    flow_user,
    ratio_cancelled,
    text_empty,
    column_section,
    column_first_riser,
    column_last_riser,
    column_pipe_diameter,
    column_spacing,
    column_elevation_step,
    column_riser_diameter,
    sections_unread,        // %1 the text of the sections box
    sections_beyond_table,  // %1 the number of sections
    // The method.
    method_march,           // %1 the energy of the next riser, %2 the friction factor
    method_discharge,       // %1 the discharge law of a riser
    method_cd_sharp,        // %1 the Cd law, %2 X
    method_cd_bell,         // %1 the Cd law, %2 X
    method_froude,          // %1 the densimetric Froude number of a riser
    method_constants,       // %1 g, %2 π
    method_flow_fixed,      // %1 qc = 0.95 Q / N
    method_flow_optimised,  // %1 qc = 0.95 Q / N, %2 the step of qc
    method_flow_user,       // %1 the ratio x as answered
    method_flow_cancelled,
    method_passes_one,
    method_passes_many,      // %1 the passes
    method_stopped,          // %1 the passes
    method_first_discharge,  // %1 qc, %2 x = qc N / Q
    method_error,            // %1 Qcalc, %2 Q, %3 e
    method_error_reported,   // %1 e as the results report file writes it
    method_error_unknown,    // %1 why
    method_q_unreached,      // %1 how far Qcalc falls short of Q in %
    // The results of every riser.
    column_riser,
    column_energy,
    column_cd,
    column_pipe_velocity,
    column_riser_velocity,
    column_discharge,
    column_froude,
    results_none,  // %1 why
    results_unreliable,
    results_left_out,  // %1 the risers
    // The charts.
    charts_orientation,
    charts_none,  // %1 why
    chart_energy,
    chart_cd,
    chart_pipe_velocity,
    chart_riser_velocity,
    chart_discharge,
    chart_froude,
    chart_profile,
    axis_riser,
    axis_energy,
    axis_cd,
    axis_pipe_velocity,
    axis_riser_velocity,
    axis_discharge,
    axis_froude,
    axis_distance,
    axis_head,
    series_mean,  // %1 Q/N
    series_band_upper,
    series_band_lower,
    series_froude_max,
    series_froude_min,
    series_energy_line,
    series_piezometric_line,
    series_risers,
    series_landward_head,  // %1 N, %2 the head
    series_landward_head_unknown,
    // The loading shaft.
    shaft_landward_head,          // %1 N, %2 E of riser N, %3 E of riser 1, %4 friction, %5 density
    shaft_landward_unknown,       // %1 why
    shaft_formula,                // %1 1.1, %2 19.614
    shaft_pipe,                   // %1 N, %2 V, %3 f, %4 D
    shaft_head,                   // %1 L, %2 Zt, %3 H, %4 its basis
    shaft_head_balanced,          // %1 H, %2 its basis
    shaft_head_balanced_unknown,  // %1 why
    shaft_heads_differ,           // %1 (H balanced - H as solved) / H as solved in %
    shaft_q_unreached,            // %1 Qcalc, %2 how far it falls short of Q in %, %3 Q
    shaft_head_unknown,           // %1 L, %2 Zt as typed
    shaft_not_given,
    // The design checks.
    column_check,
    column_rule,
    column_source,
    column_result,  // %1 the basis of the figures
    checks_none,
    concerned_riser,     // %1 the riser
    concerned_risers,    // %1 the risers
    concerned_section,   // %1 the section
    concerned_sections,  // %1 the sections
    // The skipped steps.
    skipped_none,
    skipped_one,
    skipped_many,  // %1 the count
    // The cross-check.
    cross_check_method,
    cross_head,
    cross_qc,
    cross_q_sum,
    cross_q_max,
    cross_q_min,
    cross_froude_min,
    cross_froude_max,
    at_riser,  // %1 the figure, %2 the riser
    not_balanced,
    cross_difference,  // %1 the difference, %2 the limit
    cross_reason,      // %1 the march, %2 why it was not balanced
    // The operating conditions.
    conditions_intro_one,
    conditions_intro,           // %1 the conditions solved
    conditions_unsolved,        // %1 the conditions not solved, %2 of how many
    heading_condition_figures,  // %1 the basis of the figures
    heading_condition_verdicts,
    column_condition,
};

// The number of texts: column_condition stays the last.
inline constexpr std::size_t kReportTextCount =
    static_cast<std::size_t>(ReportText::column_condition) + 1;

// The report's text in `language` with %1, %2, ... replaced by `arguments` in order.
std::string reportText(ReportText text, Language language,
                       const std::vector<std::string>& arguments = {});

}  // namespace thalmuro
