#include "axis_scale.h"

#include <algorithm>
#include <cmath>

namespace thalmuro {
namespace {

// At most this many marks on an axis: more crowd the labels of a half-page chart.
constexpr double kMostMarks = 8.0;

// Steps of more decimals than this, or marks this large, are written in the general number
// format (with an exponent) rather than with all their digits.
constexpr int kMostDecimals = 6;
constexpr double kLargestPlain = 1e12;

// Values that differ by less than this share of their size are one value on a chart: the
// difference is the rounding of the computation, far below what the plot's height can show, and
// a step fine enough to mark it would number its marks beyond what a double counts exactly.
constexpr double kFlatShare = 1e-9;

// The pattern of a mark of a step m × 10^k: as many decimals as the step has.
std::string markPattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

}  // namespace

AxisScale axisScale(double min, double max, bool wholeNumbers, const NumberLocale& locale) {
    if (!std::isfinite(min) || !std::isfinite(max) || min > max) return {};
    if (max - min <= std::max(std::fabs(min), std::fabs(max)) * kFlatShare) {
        // A band of 10 % of the value on each side (1 around zero, at least 1 for riser
        // numbers) keeps a single value inside the frame, where it reads as data and not as the
        // frame. Values too large for a band around them have no scale to show them on.
        const double value = min + (max - min) / 2.0;
        double pad = value == 0.0 ? 1.0 : std::fabs(value) * 0.1;
        if (wholeNumbers) pad = std::max(pad, 1.0);
        min = value - pad;
        max = value + pad;
        if (!std::isfinite(min) || !std::isfinite(max)) return {};
    }
    // Ends that a double cannot tell apart (riser numbers beyond 2^53) leave nothing to measure;
    // ends too far apart for their difference to be a double are kept, without marks.
    const double span = max - min;
    if (!(span > 0.0)) return {};
    if (!std::isfinite(span)) return {min, max, {}};

    // The first step tried is at most a tenth of the span, which gives more than eight marks;
    // the steps grow from there until the marks are few enough.
    // A span near the smallest doubles has a tenth that is zero, whose logarithm is no number:
    // the span's own logarithm less one stands in for it.
    const double tenth = span / 10.0;
    int exponent =
        static_cast<int>(std::floor(tenth > 0.0 ? std::log10(tenth) : std::log10(span) - 1.0));
    if (wholeNumbers && exponent < 0) exponent = 0;
    for (int tries = 0; tries < 40; ++tries, ++exponent) {
        const double magnitude = std::pow(10.0, exponent);
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double step = mantissa * magnitude;
            if (wholeNumbers && std::floor(step) != step) continue;
            const double below = std::floor(min / step) * step;
            const double above = std::ceil(max / step) * step;
            // Half a step, and a hair more for the rounding of the products above.
            const double reach = step * (0.5 + 1e-9);
            const double low = min - below <= reach ? std::min(below, min) : min;
            const double high = above - max <= reach ? std::max(above, max) : max;
            // Marks are whole multiples of the step, so that 0 is marked exactly; the small
            // allowance keeps a mark that rounding put a hair outside an end.
            const double first = std::ceil(low / step - 1e-9);
            const double last = std::floor(high / step + 1e-9);
            if (!std::isfinite(first) || !std::isfinite(last)) return {min, max, {}};
            const double count = last - first + 1.0;
            if (count > kMostMarks) continue;

            const int decimals =
                wholeNumbers ? 0 : std::max(0, -exponent + (mantissa == 2.5 ? 1 : 0));
            const bool plain = decimals <= kMostDecimals &&
                               std::fabs(first * step) < kLargestPlain &&
                               std::fabs(last * step) < kLargestPlain;
            AxisScale scale{low, high, {}};
            // Counted by an integer: the marks are few, and their numbers k stay far below
            // where adding 1 to a double stops changing it.
            for (int i = 0; i < static_cast<int>(count); ++i) {
                // + 0.0 turns a negative zero into zero, which is written without a sign.
                const double value = (first + i) * step + 0.0;
                scale.marks.push_back(
                    {value, plain ? formatPattern(value, markPattern(decimals), locale)
                                  : formatGeneral(value, locale)});
            }
            return scale;
        }
    }
    return {min, max, {}};
}

}  // namespace thalmuro
