// What the engine has to tell the user, a failure or a finding, as data: a kind and its
// parameters, worded by the hosts' catalogues.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"

namespace thalmuro {

// Risers whose discharge the march could not compute. The march fixes the discharge of each
// riser from 2 on by substitutions of q = Cd(X) a (2 g E)^0.5, started from a trial discharge,
// with X = 8 q^2 / (p^2 D^4 g E) the pipe velocity head of q over the specific energy E at the
// riser. A substitution cannot be taken where the bell-mouth's Cd = 0.975 (1 - X)^0.375 meets
// X > 1 (at low flow E is so small that the pipe velocity head of the trial discharge exceeds
// it), or where E is negative; the riser then keeps an earlier value. The figures are those of
// the first riser concerned.
struct DischargeFailure {
    enum class Kind {
        velocity_head_above_energy,  // X > 1 under the bell-mouth law
        negative_energy,             // E < 0
    };
    Kind kind = Kind::velocity_head_above_energy;
    FittingType fitting = FittingType::Bell;
    std::vector<int> risers;       // the risers concerned, numbered from 1
    double specific_energy = 0.0;  // E at the first of them, m
    double pipe_diameter = 0.0;    // D of the section holding it, m
    // The discharge X is formed from in the first substitution at the first riser, m^3/s: the
    // trial discharge the substitutions start from (in the classical march of the cross-check,
    // with the pipe flow seaward of the riser added), and its X, more than 1 for
    // velocity_head_above_energy.
    double trial_discharge = 0.0;
    double x = 0.0;
    double share = 0.0;  // each riser's share Q/N of the total discharge, m^3/s
};

// ---- Messages ----------------------------------------------------------------------------------
//
// What the engine has to tell the user, a failure or a finding, is data: a kind and the figures,
// places and texts it names. The hosts word it in the user's language through the wording
// library (wording/include/thalmuro/wording.h), one catalogue per language; the engine itself
// words nothing for the user.

enum class MessageKind : std::uint8_t {
    // Why a design check cannot be judged.
    risers_outside_range,          // `count`, the number of risers, lies outside 1..101
    discharge_not_computed,        // `discharge_failure` tells which risers and why
    solve_skipped_steps,           // a step of the computation was skipped
    q_not_positive,                // Q is zero or negative
    riser_discharge_not_positive,  // a riser passes no flow
    riser_without_section,         // no section holds `riser`
    diameter_unreadable,           // a riser or pipe diameter cannot be read
    no_sections,                   // the number of sections is below 1
    section_without_riser,         // `section` holds no riser
    qcalc_zero,                    // the risers pass nothing in all
    reach_unreadable,              // the spacing or elevation step of a reach cannot be read

    // Why a problem file or text cannot be read: `file` names the file (empty for a text).
    file_cannot_open,    // `detail`: the system's reason
    file_cannot_read,    // `detail`: the system's reason
    file_too_large,      // `count`: the largest size read, KiB
    invalid_utf8,        // at `line`, `column` (in bytes, from 1)
    nul_byte,            // at `line`, `column`
    invalid_json,        // `detail`: the JSON parser's words, from " at line ..." on
    not_an_object,       // the document is `found`
    unknown_key,         // `text`: the key ("project.KEY" for a key inside "project")
    repeated_key,        // `text`: the key, named as for unknown_key
    too_many_rows,       // `count`: the most rows a problem has
    rows_not_an_array,   // the value of "rows" is `found`
    row_not_an_array,    // `row` is `found`
    cell_not_a_string,   // `row`, `cell` is `found`
    too_many_cells,      // `row` has more than `count` cells
    value_not_a_string,  // the value of `key` is `found` (null is allowed for "ratio")
    key_not_an_object,   // the value of `key` ("project") is `found`
    unknown_name,        // `key` ("fitting", "flow_mode", "decimal_separator") is `text`
    out_of_memory,       // reading the problem ran out of memory
    reading_failed,      // `detail`: what stopped the reader

    // Why steps of a Solve were skipped, after the box, row or computation the cause names
    // (SkippedCause): "is empty", "cannot be read".
    count_unreadable,           // the box is not a count from -32768 to 32767
    risers_not_positive,        // N is zero or negative
    no_row_names_a_riser,       // no row of the section table names a riser
    risers_named_up_to,         // the section table names risers 1..`count` only
    risers_beyond_computed,     // N = `count` > 101: risers 102..N are not computed
    riser_1_without_discharge,  // the box leaves riser 1 without a discharge
    rows_empty,                 // the section table's rows `numbers` are empty
    sections_beyond_table,      // `count` > 30 sections: sections 31..count are not read
    box_empty,                  // the box is empty
    box_unreadable,             // the box cannot be read
    box_zero,                   // the box is zero
    box_negative,               // the box is negative
    box_unusable,               // the box reads but its value cannot be used
    q_too_large_to_balance,     // lowering qc by 0.0001 m^3/s no longer changes Q's sums
    manning_too_large,          // the Manning number is too large
    question_cancelled,         // the question for the ratio x was cancelled
    row_empty,                  // the row is empty
    cell_empty,                 // `cell` (1..6, the columns of kRowCells) of `row` is empty
    cell_unreadable,            // `cell` of `row`, `text` as typed, cannot be read
    cell_zero,                  // `cell` of `row`, `text`, is zero
    cell_negative,              // `cell` of `row`, `text`, is negative
    row_outside_risers,         // the row names risers outside 1..101
    row_not_computed,           // the row's figures could not be computed
    risers_not_named,           // no row names the risers `numbers` (N = `count` in Text1)
    arithmetic_fault,           // the march met `fault`
    // What follows from the reason before it: "so ...".
    x_taken_as_zero,            // so the ratio x is taken as 0
    riser_1_gets_no_discharge,  // so riser 1 gets no discharge
    leaves_risers_unnamed,      // so no row names the risers `numbers`
    // What kept the value of an earlier Solve.
    kept_risers_count,         // the number of risers
    kept_sections_count,       // the number of sections
    kept_q,                    // Q
    kept_qc,                   // qc
    kept_friction,             // the friction factor of the sections `numbers`
    kept_froude,               // the Froude number of the risers `numbers`
    kept_velocity_and_froude,  // the riser velocity and Froude number of the risers `numbers`
    kept_figures,              // the figures of the risers `numbers`

    // Why a march of the cross-check could not be balanced.
    drho_unreadable,               // Δρ/ρ cannot be read
    manning_unreadable,            // the Manning number cannot be read
    steps_skipped,                 // steps were skipped (MarchSummary::skipped_cause says why)
    no_qc_passes_q,                // even at qc = Q the risers pass only `discharge`
    risers_pass_more_than_q,       // the risers pass `discharge` > Q even at `qc`
    sum_jumps_across_q,            // the discharge sum jumps across Q at `qc`
    sum_not_monotone,              // the discharge sum does not grow with qc
    marches_spent,                 // not balanced within `count` marches
    discharge_not_computed_at_qc,  // at `qc`, `discharge_failure`
    steps_skipped_at_qc,           // at `qc`, steps were skipped (skipped_cause says why)
    discharges_overflow,           // the risers' discharges overflow at `qc`
    // What is wrong with a list of operating conditions: `key` names its quantity ("Q", "drho"),
    // `text` an item as typed.
    conditions_empty,                 // the list holds no condition
    conditions_too_many,              // it holds more than kMaxConditions
    condition_q_not_positive,         // condition `row`'s Q is zero, negative or not finite
    condition_drho_not_positive,      // the same for its Δρ/ρ
    condition_part_empty,             // part `count` of the list is empty
    condition_part_unknown,           // `text` is neither Q=... nor drho=...
    condition_part_repeated,          // `key`= is given twice
    condition_item_empty,             // item `count` of `key` is empty
    condition_own_unreadable,         // no `key`= part and the problem's own cannot be read
    condition_defaults_not_positive,  // no `key`= part and multiples of `value` are not all > 0
    condition_item_unreadable,        // `text` is not a number, a multiple or a range
    condition_count_not_whole,        // the count after "/" in `text` is not a whole number
    condition_count_below_two,        // the range `text` has a count below 2
    condition_values_too_many,        // `text` brings more than kMaxConditions values of `key`
    condition_multiple_unreadable,    // `text` is a multiple of the problem's unreadable `key`
    condition_value_not_positive,     // `text` gives `value`, which is not positive
    conditions_product_too_many,      // `numbers` {Q's values, drho's} give `count` conditions
};

// How many kinds there are: the last kind above plus one.
inline constexpr std::size_t kMessageKindCount =
    static_cast<std::size_t>(MessageKind::conditions_product_too_many) + 1;

// What a JSON value is, for the messages of problem files.
enum class JsonValue : std::uint8_t { null, boolean, number, string, object, array, binary };

// One message: its kind and what it names. A parameter that the kind does not name is left at
// its default.
struct Message {
    MessageKind kind = MessageKind::solve_skipped_steps;
    long count = 0;
    int riser = 0;    // numbered from 1
    int section = 0;  // numbered from 1
    std::optional<DischargeFailure> discharge_failure;
    std::string file;    // a file name as given
    std::string key;     // a key of a problem file
    std::string text;    // a text of the user's, whole (the wording shortens it)
    std::string detail;  // words of the system or of a library, passed on as they are
    long line = 0;       // a place in a text, numbered from 1
    long column = 0;
    int row = 0;  // a row and a cell of the section table, numbered from 1
    int cell = 0;
    JsonValue found = JsonValue::null;
    std::vector<int> numbers;  // risers, sections or rows, ascending, numbered from 1
    Fault fault = Fault::none;
    double qc = 0.0;         // a discharge of riser 1, m^3/s
    double discharge = 0.0;  // the risers' discharges added up, m^3/s
    double value = 0.0;      // a value typed or computed
};

}  // namespace thalmuro
