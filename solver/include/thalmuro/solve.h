// Solve: the march riser by riser from the seaward end under the flow mode chosen, the balancing
// of the optimised mode, the report, and the steps skipped on the way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"
#include "thalmuro/report.h"
#include "thalmuro/results.h"

namespace thalmuro {

// What a skipped step computes, so that it can be traced back to the box that caused it.
enum class StepKind : std::uint8_t {
    other,
    risers_count,         // N from Text1
    sections_count,       // the number of sections from Text2
    total_discharge,      // Q from Text5
    ratio,                // x of the user flow mode
    first_discharge,      // qc, the discharge of riser 1
    balancing,            // lowering qc by 0.0001 in the optimised flow mode
    riser_diameter_cell,  // the riser diameter of a section row
    friction,             // the friction factor of a section
    section_copy,         // a section's data copied onto the risers it names
    sections_beyond,      // any step of the computation for the sections beyond the 30 rows
    riser,                // a step of the march at a riser (energy, cd, velocities)
    riser_discharge,      // a substitution that fixes the discharge of riser 2 or later
    riser_velocity,       // the velocity in a riser
    froude,               // the densimetric Froude number of a riser
    risers_beyond,        // any step of the computation for the risers beyond 101
    discharge_sum,        // adding a riser's discharge to qcalc
    report_line,          // a line of the report; those of the risers beyond 101 (of the
                          // sections beyond 30) are one step whose `riser` is 102 (`section` 31)
};

// One skipped step: which step, why, and how many times it was skipped (the same step is
// usually skipped in every pass of the balancing). `step` names it as the engine does (array
// elements from 0); `kind`, `riser` and `section` say what it computes in the user's terms.
struct Skip {
    std::string step;
    Fault cause;
    long count;
    StepKind kind = StepKind::other;
    int riser = 0;    // the riser it belongs to, numbered from 1 (the first of a range); 0: none
    int section = 0;  // the section or table row, numbered from 1 (the first of a range); 0: none
};

// How many steps were skipped, each repeat counted: the sum of the skips' counts, which is the
// number the causes of explainSkipped add up to and the figure of the skipped_steps check.
long skippedStepCount(const std::vector<Skip>& skipped);

// ---- Solve -----------------------------------------------------------------------------------

// What a host may see of a long balancing, and how it stops one. Called after every pass of the
// optimised flow mode that would be followed by another.
class BalancingProgress {
  public:
    virtual ~BalancingProgress() = default;
    // False stops the balancing; the results are then those of the pass just run.
    virtual bool keepBalancing(long passesRun) = 0;
};

// The outcome of the balancing: the final qc, the discharge sum of the last pass, and how many
// passes ran.
struct Balance {
    double qc = 0.0;
    double qcalc = 0.0;
    long passes = 0;
    bool stopped_by_host = false;
};

struct SolveOutcome {
    Balance balance;
    Report report;
    // Every step that was skipped, with its cause. Solve itself never stops on them.
    std::vector<Skip> skipped;
};

// Runs one whole Solve on `state`, the program's shared variables: every value that a step
// cannot compute keeps what it held. `progress` (optional) follows a long balancing and may
// stop it.
SolveOutcome Solve(const DiffuserInput& input, SharedState& state, const NumberLocale& locale,
                   BalancingProgress* progress = nullptr);

}  // namespace thalmuro
