// The sizes of the results store and the constants of the method's formulas, each named once:
// the march, the checks, the loading shaft and the calculation report take them from here.
#pragma once

namespace thalmuro {

// Risers are numbered 1..N from the seaward end (riser 1 is farthest from the loading shaft);
// sections likewise. Riser k is stored at index k - 1, section s at index s - 1.
inline constexpr int kMaxRisers = 101;
inline constexpr int kSectionRows = 30;

// Gravitational acceleration, m/s^2, and the value used for pi in every formula. The program's
// figures have always been computed with pi = 3.1415; keeping it keeps reports comparable.
inline constexpr double kGravity = 9.807;
inline constexpr double kPi = 3.1415;

// The discharge coefficient of a riser inlet, with X the ratio of the pipe's velocity head to the
// specific energy at the riser: Cd = 0.63 - 0.58 X for a sharp-edged inlet, Cd = 0.975 (1 -
// X)^0.375 for a bell mouth. The march squares the bell-mouth law with 0.975^2 written to five
// decimals, as the method has always done.
inline constexpr double kSharpCdIntercept = 0.63;
inline constexpr double kSharpCdSlope = 0.58;
inline constexpr double kBellCd = 0.975;
inline constexpr double kBellCdExponent = 0.375;
inline constexpr double kBellCdSquared = 0.95062;

// Darcy's friction factor of a section from Manning's n: f = 124.58 n^2 / D^0.33333, D in m.
inline constexpr double kManningToDarcy = 124.58;
inline constexpr double kManningDiameterExponent = 0.33333;

// The loading shaft's head takes the friction loss of the pipe to the shaft, f (L / D) V^2 / 2g,
// increased by 10 %, with 2g written 19.614.
inline constexpr double kShaftFrictionAllowance = 1.1;
inline constexpr double kTwoG = 19.614;
static_assert(kTwoG == 2.0 * kGravity, "2g is twice the g of every other formula");

}  // namespace thalmuro
