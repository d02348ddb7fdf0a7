// What the diffuser needs at its landward end: the loading shaft's head and the hydraulic
// profile along the pipe.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"
#include "thalmuro/results.h"

namespace thalmuro {

// ---- The loading shaft -----------------------------------------------------------------------

// H = 1.1 V^2 (L f) / (19.614 D) + (Zt Δρ/ρ + E) at riser N, the riser nearest the shaft, from
// the last Solve: the specific energy there, the buoyancy head over the depth Zt and the
// Darcy-Weisbach friction loss over the length L of the pipe to the shaft, increased by 10 %.
// `length` (L, m) and `depth` (Zt, m) are texts read by the locale rule, as is the Δρ/ρ text the
// last Solve kept. A failed Num when no riser N is stored, a text cannot be read, D is zero or
// the arithmetic overflows.
Num loadingShaftHead(const DiffuserResults& results, std::string_view length,
                     std::string_view depth, const NumberLocale& locale);

// ---- The hydraulic profile ---------------------------------------------------------------------
//
// The energy line and the piezometric line along the diffuser after a Solve, riser by riser from
// the seaward end: the figures the march left in the results store, placed at the risers'
// distances along the pipe.

struct HydraulicProfile {
    // Risers 1..N in order, riser k at index k - 1; empty when N lies outside 1..101.
    //
    // Distance of riser k from riser 1, the seaward end, m: the spacings of the reaches between
    // risers 1 and k added up, each reach with the spacing of the section that holds its seaward
    // riser, as the march takes its friction loss. Not a number from the first riser whose reach
    // has no spacing (no section names the seaward riser, or its spacing cannot be read).
    std::vector<double> distance;
    // Energy line: the specific energy E at riser k, m of head, as the store holds it.
    std::vector<double> energy;
    // Piezometric line: E less the velocity head V^2 / (2 g) of the pipe flow just landward of
    // riser k (V the store's pipe velocity at the riser), m of head.
    std::vector<double> piezometric;
    // The head the diffuser needs at its landward end, where the pipe from the loading shaft
    // joins it: E of riser N, m. The loading shaft adds to it the buoyancy head over its depth
    // and the friction loss of the pipe to the shaft, from two more figures that only the
    // loading-shaft window asks for. Not a number when N lies outside 1..101.
    double landward_head = std::nan("");
    int landward_riser = 0;  // N, when N lies within 1..101
};

// The profile of the design `problem` solved into `solvedState` (its results store and section
// count), the spacings of the section table read by `locale`'s rule as Solve read them.
HydraulicProfile hydraulicProfile(const DiffuserInput& problem, const SharedState& solvedState,
                                  const NumberLocale& locale);

}  // namespace thalmuro
