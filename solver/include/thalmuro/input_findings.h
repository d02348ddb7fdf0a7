// What the boxes of a problem may hold that was not meant, or that cannot make a diffuser: the
// findings the hosts ask or warn about before a Solve.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"

namespace thalmuro {

// ---- Doubtful inputs -------------------------------------------------------------------------
//
// The reading rule of the boxes stays as it is: in a regional format whose grouping character is
// "." (Greek), "0.105" reads 105, and in one whose grouping is "," (English), "0,2" reads 2. The
// program cannot tell from the value alone that this was not meant, but it can tell when the
// grouping character does not stand where a thousands grouping would, and when a value lies far
// outside what the quantity takes in a sea outfall. Nor does Solve refuse a box that is empty or
// cannot be read, or a design that cannot be built (a riser as wide as its pipe, rows that leave
// risers in no section): it skips the steps that need them. These findings let the hosts ask
// before a Solve (the windows) or warn (the runner); they change nothing that Solve reads.

// The quantities of the boxes and of the section table's columns.
enum class InputQuantity : std::uint8_t {
    risers,           // Text1, N
    sections,         // Text2
    drho,             // Text4, Δρ/ρ
    total_discharge,  // Text5, Q
    manning,          // Text6, n
    first_riser,      // column textfn
    last_riser,       // column textln
    pipe_diameter,    // column textdr_thalmuro, D
    spacing,          // column textdxanipsotiror, Δl
    elevation_step,   // column textdz_anipsotiron, Δz
    riser_diameter,   // column textdr_anipsotiron, d
};

inline constexpr std::size_t kInputQuantityCount = 11;

// The quantity of the section table's column `column` (0..5, in the order of kRowCells).
inline constexpr InputQuantity columnQuantity(std::size_t column) {
    return static_cast<InputQuantity>(static_cast<std::size_t>(InputQuantity::first_riser) +
                                      column);
}

// The values a quantity plausibly takes in the design of a sea-outfall diffuser, with its unit.
// A value outside [lower, upper] is not refused: it is told, since it is far more often a slip
// of typing than a design. The hosts' catalogues name the quantity and say why the bounds stand
// where they do.
struct PlausibleRange {
    InputQuantity quantity;
    std::string_view name;  // "total_discharge", the key of the runner's JSON
    double lower;
    double upper;
    std::string_view unit;  // "m^3/s", "m", "-" for a pure number or a count
};

// One row per quantity, in the order of InputQuantity.
const std::array<PlausibleRange, kInputQuantityCount>& plausibleRanges();

inline const PlausibleRange& plausibleRange(InputQuantity quantity) {
    return plausibleRanges()[static_cast<std::size_t>(quantity)];
}

enum class InputFindingKind : std::uint8_t {
    // The text reads with its grouping character where no thousands grouping stands: a group of
    // other than three digits after the first, a first group of more than three digits or one
    // that begins with 0 ("0.105", "1.5" and "12.34" with the grouping "."; "0,2" with ",").
    // "1.234" and "1.234,5" with the grouping "." are real groupings and no slip.
    grouping_slip,
    // The value read lies outside the plausible range of its quantity. Zero and negative values
    // of a quantity that must be positive (mustBePositive) are among them.
    implausible,
    // The box or cell is empty or holds only blanks: a count reads 0, any other quantity
    // cannot be read.
    empty,
    // The text is not a number by the rule its box is read with: a count without a leading
    // number reads 0 ("abc"); any other text that is not wholly a number in the regional format
    // cannot be read ("0,1 m3/s", "ο,1" with a Greek omicron).
    unreadable,
    // Rows `row` to `other_row` of the section table are empty, every one of their six cells,
    // while the number of sections (`against`) takes them in.
    rows_empty,
    // The riser diameter d of the row (`value`) is not narrower than the row's pipe diameter D
    // (`against`): a port as wide as its pipe has no meaning in the method, and its discharge
    // coefficients come out negative.
    riser_not_narrower,
    // More sections (`value`) than risers (`against`): some section holds no riser of its own.
    more_sections_than_risers,
    // No row names risers `first_riser` to `last_riser` of the N (`against`): before the first
    // row, between two rows or after the last. Those risers take no pipe, spacing or riser data.
    risers_uncovered,
    // The row names risers `first_riser` to `last_riser` that the earlier row `other_row` names
    // as well; the later row's data are the ones taken.
    risers_named_twice,
    // The row names risers `first_riser` to `last_riser` beyond the N (`against`) of the design.
    risers_beyond_n,
    // The row's last riser (`value`) comes before its first (`against`): the section holds no
    // riser at all.
    row_without_risers,
};

// One box, cell or row of the form that may not hold what was meant or that cannot make a
// diffuser. A text that is a grouping slip gives that finding alone, whether or not its value
// also lies outside the range; a box or cell gives at most one of grouping_slip, implausible,
// empty and unreadable.
struct InputFinding {
    InputFindingKind kind;
    InputQuantity quantity;  // the box or the column of the cell the finding names
    int row = 0;             // the section table's row, numbered from 1; 0 for a general box
    std::string text;        // as typed
    // What the program reads (a count: the whole number it takes). 0 for an empty box or a text
    // that cannot be read: a count takes it; any other quantity reads nothing at all.
    double value = 0;
    // The value to correct to, when one is evident. For a number that may not read as meant,
    // the value the text reads with the decimal separator and the grouping character exchanged
    // ("0.105" read with a decimal point): for a grouping slip whenever that reading exists, for
    // an implausible value or a text that cannot be read only when that reading exists and lies
    // within the range. Never for the counts of risers and sections, which are read with "." as
    // the decimal point whatever the format. For risers_uncovered before the first row, 1 (its
    // first riser); after the last row, N (its last riser).
    std::optional<double> alternative;
    double against = 0;   // what the value is weighed against (see the kinds)
    int other_row = 0;    // rows_empty: the last empty row; risers_named_twice: the earlier row
    int first_riser = 0;  // the risers concerned, for the kinds that name some
    int last_riser = 0;
};

// Whether a zero or negative value of `quantity` cannot be physical: the counts, Q, the pipe
// and riser diameters and the spacing. (Δρ/ρ, n and the elevation step are told by their range.)
bool mustBePositive(InputQuantity quantity);

// The doubtful inputs of the texts that Solve reads under `locale`, in the order of the form:
// the five general boxes, then rows 1..S of the section table (S the number of sections as
// Solve reads it, at most 30), row by row in the order of the columns. A finding about several
// rows or risers stands at the cell it names. One cause gives one finding: an empty row one
// (consecutive empty rows together), the rows' coverage of risers 1..N is weighed only when N,
// S and every first and last riser read without a finding.
std::vector<InputFinding> findDoubtfulInputs(const DiffuserInput& input,
                                             const NumberLocale& locale);

// The regional format in which a problem typed without a record of its format was evidently
// meant, when it is the other one of `user`'s (decimal point for a decimal comma and the other
// way round): every number of the problem reads without a grouping slip or an implausible value
// and readable in that format, while in `user`'s some do not. Nothing otherwise, and nothing
// for a problem that records its format.
std::optional<NumberLocale> meantNumberLocale(const DiffuserInput& input, const NumberLocale& user);

}  // namespace thalmuro
