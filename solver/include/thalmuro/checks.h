// The design checks of a solved design, and the steps its Solve skipped in the user's terms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thalmuro/messages.h"
#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"
#include "thalmuro/results.h"
#include "thalmuro/solve.h"

namespace thalmuro {

// ---- Design checks ---------------------------------------------------------------------------
//
// Checks of a solved design against the rules of outfall design: they only read the problem as
// typed, the results store and the outcome of the Solve that filled it, and change nothing.
// A check of the computed figures cannot be judged when N lies outside 1..101 or when the Solve
// skipped a step of the computation (a skipped step leaves an earlier Solve's value in the store,
// which later steps may have used); its values are then empty, except that the Froude numbers
// are then estimated without the march (see CheckResult). Skipped report lines do not count.

// The self-cleansing pipe velocity of common sewer design practice, m/s: the default of the
// pipe_velocity check.
inline constexpr double kDefaultSelfCleansingVelocity = 0.6;

// How evenly the risers share the flow, in % of Q/N: every riser's discharge within Q/N ± this
// much. The uniformity check holds a design to it (the band of the graph window), and the riser
// sizing takes it as its tolerance unless told otherwise, so that a proposal and the checks of
// the design it makes judge evenness alike.
inline constexpr double kUniformityTolerance = 10.0;

// What the user may set for the checks.
struct CheckSettings {
    double min_pipe_velocity = kDefaultSelfCleansingVelocity;  // self-cleansing velocity, m/s
};

enum class Verdict {
    holds,
    warning,
    not_judged,  // the values the check needs could not be computed
};

inline constexpr std::size_t kVerdictCount = 3;

// "holds", "warning", "not_judged".
std::string_view nameOf(Verdict verdict);

// What a verdict rests on: the figures of the march, or an estimate that needs no march.
enum class VerdictBasis {
    march,
    estimate,
};

// "march", "estimate".
std::string_view nameOf(VerdictBasis basis);

// ---- The checks --------------------------------------------------------------------------------

// The checks, in the order checkDesign returns them.
enum class CheckId : std::uint8_t {
    froude_min,
    froude_max,
    uniformity,
    riser_area,
    pipe_velocity,
    balance_error,
    landward_head,
    skipped_steps,
};

inline constexpr std::size_t kCheckCount = 8;

// "froude_min", "uniformity", ...: the check's key in the runner's output and the table of
// conditions.
std::string_view nameOf(CheckId check);

// One row of the table of checks: the check, its key, the bounds it holds the values to (none
// for an informative check) and their unit. The pipe velocity's lower bound is the default of
// CheckSettings. Titles, rules and sources are worded by the hosts' catalogues.
struct ThresholdInfo {
    CheckId id;
    std::string_view name;  // nameOf(id)
    std::optional<double> lower;
    std::optional<double> upper;
    std::string_view unit;
};

// The table of checks, in the order of CheckId.
const std::array<ThresholdInfo, kCheckCount>& checkThresholds();

inline const ThresholdInfo& thresholdOf(CheckId check) {
    return checkThresholds()[static_cast<std::size_t>(check)];
}

// What a cause of skipped steps names first: a box, with the text typed in it; a row of the
// section table; the table as a whole; or the computation itself.
enum class CauseSubject : std::uint8_t {
    risers_box,           // Text1
    sections_box,         // Text2
    drho_box,             // Text4
    total_discharge_box,  // Text5
    manning_box,          // Text6
    ratio_box,            // the ratio x of the user flow mode
    ratio_question,       // the question for x, cancelled
    section_row,          // `row` of the section table
    section_table,
    computation,  // the march, at `march_risers` (none: the computation as a whole)
};

// One cause of skipped steps: what the user can mend, why, what kept the value of an earlier
// Solve, the rows and risers it names and how many skipped steps it explains (see
// explainSkipped). The hosts word it on one line (wording.h: wordSkippedCause).
struct SkippedCause {
    CauseSubject subject = CauseSubject::computation;
    std::string typed;              // the box's text as typed, for a box
    int row = 0;                    // section_row: the row, numbered from 1
    std::vector<int> march_risers;  // computation: the risers where the march failed
    std::vector<Message> reasons;   // why, in order
    std::vector<Message> kept;      // the values an earlier Solve left, in order
    long report_lines = 0;          // how many report lines were left out
    int lines_risers_to = 0;        // N when those lines include those of risers 102..N, else 0
    int lines_sections_to = 0;      // the same for sections 31..S
    std::vector<int> rows;          // section rows concerned, numbered from 1
    std::vector<int> risers;        // risers concerned, numbered from 1
    long steps = 0;                 // how many skipped steps (counting repeats) this cause explains
};

// The figures of a judged check, by name; each check fills those of its own.
struct CheckFigures {
    // froude_min, froude_max: the densimetric Froude number of risers 1..N, and each riser's
    // share Q/N (m^3/s) when they are estimated without the march.
    std::vector<double> froude;
    double share = 0.0;
    // uniformity: Q/N, the band Q/N ± kUniformityTolerance (10 %), the largest and the smallest
    // riser discharge (m^3/s) and their ratio.
    double mean = 0.0;
    double band_lower = 0.0;
    double band_upper = 0.0;
    double q_largest = 0.0;
    double q_smallest = 0.0;
    double q_ratio = 0.0;
    // riser_area: the risers' total area, the pipe's area at riser N (m^2) and their ratio.
    double risers_area = 0.0;
    double pipe_area = 0.0;
    double area_ratio = 0.0;
    // riser_area, landward_head: N, the landward riser.
    int landward_riser = 0;
    // pipe_velocity: the largest pipe velocity of each section 1..S and the self-cleansing
    // velocity they are held to (m/s).
    std::vector<double> section_velocity;
    double min_velocity = 0.0;
    // balance_error: Qcalc, Q (m^3/s) and e = (Qcalc - Q) / Qcalc in %, with its sign (the
    // report prints it rounded and without it).
    double qcalc = 0.0;
    double q = 0.0;
    double e = 0.0;
    // landward_head: E of riser 1, the friction losses, the density terms and E of riser N (m).
    double head_seaward = 0.0;
    double friction_losses = 0.0;
    double density_terms = 0.0;
    double head_landward = 0.0;
    // skipped_steps: the number of skipped steps, each repeat counted (skippedStepCount), and
    // their causes (explainSkipped).
    long skipped_steps = 0;
    std::vector<SkippedCause> causes;
};

// The outcome of one check. `figures` are its figures (none when it could not be judged);
// `risers` the risers concerned, numbered from 1; `sections` the sections concerned, numbered
// from 1: the Froude numbers' risers below 1 (above 10), the uniformity's risers outside the
// band, the pipe velocity's sections below the minimum, the rows and risers that the causes of
// skipped steps name.
//
// When the march could not compute the discharges (a skipped step), the densimetric Froude
// numbers are estimated instead, without the march: each riser passes its share Q/N through its
// riser diameter d, v = 4 (Q/N) / (p d^2) and F = v / (d g Δρ/ρ)^0.5 as the march defines it.
// Such a result's basis is `estimate`, its figures the estimates of risers 1..N and its verdict
// follows the same bounds. Risers that pass Q in all cannot all pass more than Q/N (nor all
// less), so a Froude number estimated below 1 at every riser of one diameter means a riser
// below 1, and one above 10 at every riser a riser above 10.
struct CheckResult {
    CheckId id = CheckId::froude_min;
    Verdict verdict = Verdict::not_judged;
    VerdictBasis basis = VerdictBasis::march;
    std::optional<CheckFigures> figures;
    std::vector<int> risers;
    std::vector<int> sections;
    // Why the check could not be judged, when its verdict is not_judged.
    std::optional<Message> not_judged;
    // Why the march's figures could not be used, when the march could not compute the
    // discharge of some risers: the verdict is then not_judged or, for the Froude numbers, an
    // estimate.
    std::optional<DischargeFailure> discharge_failure;
};

// The figures of `result` as one list, in the order the runner's output gives them: the Froude
// numbers; Q/N, Q/N + 10 %, Q/N - 10 %, the largest and smallest discharge and their ratio; the
// areas and their ratio; the sections' velocities; Qcalc, Q and e; E of riser 1, the friction
// losses, the density terms and E of riser N; the number of skipped steps. Empty when the check
// could not be judged.
std::vector<double> checkValues(const CheckResult& result);

// Runs every check of the table on a solved design: `input` and `locale` as given to Solve,
// `solvedState` the shared variables after it and `outcome` what it returned.
std::vector<CheckResult> checkDesign(const DiffuserInput& input, const SharedState& solvedState,
                                     const SolveOutcome& outcome, const NumberLocale& locale,
                                     const CheckSettings& settings = {});

// ---- Skipped steps in the user's terms ---------------------------------------------------------
//
// The skipped steps of a Solve grouped by what the user can mend: one entry per cause, naming
// the box, the section row or the risers at fault, why the steps could not be computed and what
// kept the value of an earlier Solve. An unreadable Manning number is one cause (not one
// skipped friction factor per section), a riser that no section names is one cause for all its
// steps, and one bad cell is one cause however many passes and risers it touched.

// The causes of `outcome.skipped`, in the order their first step was met. `input` and `locale`
// as given to the Solve that returned `outcome`. Empty when nothing was skipped.
std::vector<SkippedCause> explainSkipped(const DiffuserInput& input, const SolveOutcome& outcome,
                                         const NumberLocale& locale);

}  // namespace thalmuro
