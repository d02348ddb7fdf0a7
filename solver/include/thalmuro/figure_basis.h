// The basis a figure of the design stands on: as solved, balanced or classical.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "thalmuro/numbers.h"

namespace thalmuro {

// ---- The basis of a figure ----------------------------------------------------------------------
//
// One design gives a figure such as the landward head on more than one basis, and the figures
// differ: the hosts name the basis beside every figure, and show two bases side by side where
// both give one, so that no number is taken for another.
enum class FigureBasis : std::uint8_t {
    // The march and flow mode of the Solve, with the qc its flow mode chose: the results store,
    // the report file, the graphs, the loading shaft and the checks. Its discharges add up to
    // Qcalc, which may differ from Q.
    as_solved,
    // The same march with qc bisected until the risers' discharges add up to Q: the cross-check's
    // program march and the riser sizing.
    balanced,
    // The classical port formulation's march, balanced the same way: the cross-check.
    classical,
};

inline constexpr std::size_t kFigureBasisCount = 3;

// "as_solved", "balanced", "classical": the basis's key in the runner's JSON.
std::string_view nameOf(FigureBasis basis);

// Two figures of one quantity on two bases (the loading shaft's head as solved and balanced)
// that differ by more than this share of the first, in %, are pointed out beside each other.
inline constexpr double kBasisDifferenceLimit = 1.0;

// A Solve leaves Q unreached when its risers pass less than Q by more than this share of Q, in
// %: its figures as solved are then those of a smaller flow than the design's.
inline constexpr double kQUnreachedLimit = 1.0;

// How far the risers' discharges added up, Qcalc, fall short of Q, in % of Q: (Q - Qcalc) / Q x
// 100, when that is more than kQUnreachedLimit. Nothing when Q is reached within it, when Qcalc
// exceeds Q, or when Q is not positive or either figure is not finite.
std::optional<double> qShortfall(double q, double qcalc);

// The balance error e = (Qcalc - Q) / Qcalc as the results report's line "e=" writes it, in %:
// rounded by the report's pattern "0.001" (two decimals and a 1), read back, made positive and
// multiplied by 100. An error of -0.0236 is written 2.1. Everywhere else e is given as it is, in
// % with its sign. A failed Num when Qcalc is zero.
Num reportedBalanceError(double qcalc, double q, const NumberLocale& locale);

}  // namespace thalmuro
