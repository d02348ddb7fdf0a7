// The results store and the program's shared variables that every Solve updates, and the
// per-riser results as CSV.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "thalmuro/constants.h"
#include "thalmuro/numbers.h"

namespace thalmuro {

// ---- The results store -----------------------------------------------------------------------

using RiserArray = std::array<double, kMaxRisers>;

// The shared results store. Created with every number zero and never cleared: a value that a
// Solve does not write (a failed step, a riser beyond N, a section beyond the count) keeps what
// an earlier Solve left, and readers use only risers 1..n_risers.
struct DiffuserResults {
    RiserArray specific_energy{};                  // E at riser k, m
    RiserArray cd{};                               // discharge coefficient of riser k
    RiserArray v_diffuser{};                       // pipe velocity just landward of riser k, m/s
    RiserArray v_riser{};                          // velocity in riser k, m/s
    RiserArray froude{};                           // densimetric Froude number of riser k
    std::array<double, kSectionRows> f_section{};  // Darcy friction factor of section s
    RiserArray f_riser{};                          // friction factor of the section holding riser k
    std::int16_t n_risers = 0;                     // N
    std::string drho;                              // Δρ/ρ as the text of Text4 at the last Solve
    double q_total = 0.0;                          // Q, m^3/s
    RiserArray q_riser{};                          // discharge of riser k, m^3/s
    RiserArray q_pipe{};  // index j: pipe flow just landward of riser j + 2, m^3/s
    RiserArray d_pipe{};  // pipe diameter of the section holding riser k, m
};

// The program's shared variables: the results store, the section count, the Manning text and
// the two constants. One instance lives as long as the program; every Solve updates it.
struct SharedState {
    DiffuserResults results;
    std::int16_t tmimata = 0;  // number of sections
    std::string manning;       // Manning number as the text of Text6 at the last Solve
    double g = 0.0;
    double p = 0.0;
};

// Reads the number of sections from the text of its box into `state.tmimata`, as Solve and the
// table's fill aids do: the leading count, halves to even. A count outside the 16-bit range is
// not stored (tmimata keeps its value) and nothing is returned.
std::optional<std::int16_t> readSectionCount(std::string_view text, SharedState& state);

// The texts of the results table's header line, with their units, in the host's language: the
// wording library gives them (resultsCsvHeader in thalmuro/wording.h).
struct ResultsCsvHeader {
    std::string riser;
    std::string specific_energy;
    std::string cd;
    std::string pipe_velocity;
    std::string riser_velocity;
    std::string discharge;
    std::string froude;
};

// The per-riser results of the store as the content of a CSV file, for spreadsheet programs: the
// header line of `header` (riser, E, Cd, pipe velocity, riser velocity, discharge, Froude), then
// one line for each riser 1..N (none when N lies outside 1..101). A value is written in the
// shortest form that reads back as the same double, with `locale`'s decimal separator, no
// grouping and "E" before an exponent; a value that is not finite leaves its field empty. Fields
// are separated by ";" where the decimal separator is "," (as spreadsheets of such regions
// expect) and by "," otherwise. UTF-8 after a byte-order mark, without which spreadsheet programs
// read the file in the system's code page and garble "³"; line ends CR LF.
std::string resultsCsv(const DiffuserResults& results, const NumberLocale& locale,
                       const ResultsCsvHeader& header);

}  // namespace thalmuro
