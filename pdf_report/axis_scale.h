// The scale of a chart axis in the calculation report: its two ends and round marks along it,
// written in the report's number format. Plain C++.
#pragma once

#include <string>
#include <vector>

#include "thalmuro/engine.h"

namespace thalmuro {

struct AxisMark {
    double value = 0.0;
    std::string text;
};

struct AxisScale {
    double low = 0.0;
    double high = 1.0;
    std::vector<AxisMark> marks;  // from low to high, all within [low, high]
};

// The scale of an axis that must show every value from `min` to `max`. The marks are whole
// multiples of a round step (1, 2, 2.5 or 5 times a power of ten), the smallest that leaves at
// most eight of them, all written with the step's decimals; with `wholeNumbers` (riser numbers)
// the step is a whole number. An end of the axis is drawn out to the next mark when that lies
// within half a step of the values, and stays at the values otherwise, so that the axis neither
// wastes room nor stops just short of a mark. A single value, or values that differ by less
// than a billionth of their size (rounding, not data), gets a band around it. There are never
// more than eight marks, whatever the values. Without finite values (`min` or `max` not finite,
// or `min` above `max`) the axis runs from 0 to 1 with no marks: there is nothing to measure.
AxisScale axisScale(double min, double max, bool wholeNumbers, const NumberLocale& locale);

}  // namespace thalmuro
