// The scales of the report's chart axes: round marks, few enough to read, covering the values,
// written in the report's number format.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "axis_scale.h"
#include "thalmuro/engine.h"

namespace thalmuro {
namespace {

struct ScaleCase {
    const char* name;
    double min;
    double max;
    bool whole;
    NumberLocale locale;
    double low;
    double high;
    std::vector<std::string> marks;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class AxisScales : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AxisScales, MarkRoundStepsWithinTheEnds) {
    const ScaleCase& c = GetParam();
    const AxisScale scale = axisScale(c.min, c.max, c.whole, c.locale);
    EXPECT_DOUBLE_EQ(scale.low, c.low);
    EXPECT_DOUBLE_EQ(scale.high, c.high);
    std::vector<std::string> texts;
    for (const AxisMark& mark : scale.marks)
        texts.push_back(mark.text);
    EXPECT_EQ(texts, c.marks);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
const NumberLocale kGreek = NumberLocale::greek();
const NumberLocale kEnglish = NumberLocale::english();

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisScales,
    ::testing::Values(
        // Risers 1 to 101: the axis reaches back to the mark 0 but ends at 101, not at 120.
        ScaleCase{"risers", 1, 101, true, kGreek, 0, 101, {"0", "20", "40", "60", "80", "100"}},
        // Discharges of the risers: marks with the step's two decimals, in either format.
        ScaleCase{"greek_decimals",
                  0.283,
                  0.361,
                  false,
                  kGreek,
                  0.28,
                  0.361,
                  {"0,28", "0,30", "0,32", "0,34", "0,36"}},
        ScaleCase{"english_decimals",
                  0.283,
                  0.361,
                  false,
                  kEnglish,
                  0.28,
                  0.361,
                  {"0.28", "0.30", "0.32", "0.34", "0.36"}},
        // A step of 2.5 carries one decimal more than its power of ten.
        ScaleCase{"step_two_and_a_half",
                  0,
                  17,
                  false,
                  kEnglish,
                  0,
                  17.5,
                  {"0.0", "2.5", "5.0", "7.5", "10.0", "12.5", "15.0", "17.5"}},
        // Riser numbers are never marked between whole numbers.
        ScaleCase{
            "whole_skips_two_and_a_half", 0, 17, true, kEnglish, 0, 17, {"0", "5", "10", "15"}},
        ScaleCase{
            "across_zero", -3.2, 7.9, false, kGreek, -4, 8, {"-4", "-2", "0", "2", "4", "6", "8"}},
        ScaleCase{"negative_decimals",
                  -0.9,
                  -0.1,
                  false,
                  kGreek,
                  -1,
                  0,
                  {"-1,0", "-0,8", "-0,6", "-0,4", "-0,2", "0,0"}},
        ScaleCase{"large",
                  0,
                  1850,
                  false,
                  kEnglish,
                  0,
                  1850,
                  {"0", "250", "500", "750", "1000", "1250", "1500", "1750"}},
        // A single value gets a band around it; riser 1 alone is marked 0, 1 and 2.
        ScaleCase{"single_value",
                  5,
                  5,
                  false,
                  kEnglish,
                  4.4,
                  5.6,
                  {"4.4", "4.6", "4.8", "5.0", "5.2", "5.4", "5.6"}},
        ScaleCase{"single_riser", 1, 1, true, kGreek, 0, 2, {"0", "1", "2"}},
        ScaleCase{"single_zero", 0, 0, false, kGreek, -1, 1, {"-1,0", "-0,5", "0,0", "0,5", "1,0"}},
        // Nothing finite to show: the axis runs from 0 to 1 and marks nothing.
        ScaleCase{"not_a_number", kNaN, kNaN, false, kGreek, 0, 1, {}},
        ScaleCase{"infinite", -kInfinity, kInfinity, false, kGreek, 0, 1, {}},
        ScaleCase{"reversed_range", 3, 2, false, kGreek, 0, 1, {}},
        // Values a rounding apart are one value: the band of a single value, not marks a
        // billionth apart.
        ScaleCase{"rounding_apart",
                  0.3,
                  0.30000000000000004,
                  false,
                  kEnglish,
                  0.27,
                  0.33,
                  {"0.27", "0.28", "0.29", "0.30", "0.31", "0.32", "0.33"}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// Whatever the values, an axis has finite ends in order and a handful of marks within them,
// each written once: flat and nearly flat data (all risers at one distance, discharges equal to
// the last digit), values at the ends of the doubles, riser numbers no double can count on.
TEST(AxisScaleDegenerate, FewMarksWithinFiniteEnds) {
    const double most = std::numeric_limits<double>::max();
    const double least = std::numeric_limits<double>::denorm_min();
    const struct {
        double min;
        double max;
        bool whole;
    } ranges[] = {
        {0.3, std::nextafter(0.3, 1.0), false},
        {0.3, 0.3 + 5.55e-17, false},
        {-0.0288, std::nextafter(-0.0288, 0.0), false},
        {1e15, 1e15 + 0.125, false},
        {1e15, 1e15 + 0.125, true},
        {1e17, 1e17, true},
        {1e17, 1e17 + 16.0, true},
        {9.007199254740993e15, 9.007199254740994e15, false},
        {1e300, 1e300, false},
        {most, most, false},
        {-most, most, false},
        {-most, -most, false},
        {0.0, least, false},
        {least, 2.0 * least, false},
        {0.0, 1e-300, false},
        {-1e-310, 1e-310, false},
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(formatGeneral(range.min, kEnglish) + " to " +
                     formatGeneral(range.max, kEnglish) + (range.whole ? ", whole numbers" : ""));
        const AxisScale scale = axisScale(range.min, range.max, range.whole, kEnglish);
        EXPECT_TRUE(std::isfinite(scale.low));
        EXPECT_TRUE(std::isfinite(scale.high));
        EXPECT_LT(scale.low, scale.high);
        ASSERT_LE(scale.marks.size(), 8u);
        for (std::size_t i = 0; i < scale.marks.size(); ++i) {
            EXPECT_GE(scale.marks[i].value, scale.low);
            EXPECT_LE(scale.marks[i].value, scale.high);
            if (i > 0) {
                EXPECT_LT(scale.marks[i - 1].value, scale.marks[i].value);
                EXPECT_NE(scale.marks[i - 1].text, scale.marks[i].text);
            }
        }
    }
}

// Over ranges of every size and place, the marks are whole multiples of a step of 1, 2, 2.5 or
// 5 times a power of ten (a whole number for riser numbers), no more than eight and at least
// four (two for riser numbers a few apart), and the axis shows every value.
TEST(AxisScaleSweep, RoundStepsFewMarksAllValuesShown) {
    const double starts[] = {-730.0, -12.5, -0.4, 0.0, 0.0031, 1.0, 7.0, 96.0, 12000.0};
    const double spans[] = {0.0007, 0.05, 0.9, 1.0, 3.0, 7.3, 13.0, 100.0, 999.0, 25000.0};
    for (const bool whole : {false, true}) {
        for (const double start : starts) {
            for (const double span : spans) {
                if (whole && span < 1.0) continue;
                const double min = whole ? std::round(start) : start;
                const double max = whole ? std::round(start + span) : start + span;
                SCOPED_TRACE(formatGeneral(min, kEnglish) + " to " + formatGeneral(max, kEnglish) +
                             (whole ? ", whole numbers" : ""));
                const AxisScale scale = axisScale(min, max, whole, kEnglish);
                EXPECT_LE(scale.low, min);
                EXPECT_GE(scale.high, max);
                const std::size_t count = scale.marks.size();
                ASSERT_LE(count, 8u);
                ASSERT_GE(count, whole && max - min < 5.0 ? 2u : 4u);
                // The step from the outermost marks, which holds the least rounding.
                const double step = (scale.marks.back().value - scale.marks.front().value) /
                                    static_cast<double>(count - 1);
                const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
                double round = 0.0;
                for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
                    if (std::fabs(step / power - mantissa) < 1e-6) round = mantissa * power;
                }
                ASSERT_GT(round, 0.0) << formatGeneral(step, kEnglish);
                const double multiple = scale.marks.front().value / round;
                EXPECT_NEAR(multiple, std::round(multiple), 1e-6);
                for (std::size_t i = 0; i < count; ++i) {
                    const double value = scale.marks[i].value;
                    EXPECT_NEAR(value, scale.marks.front().value + static_cast<double>(i) * step,
                                1e-6 * step);
                    EXPECT_GE(value, scale.low - 1e-6 * step);
                    EXPECT_LE(value, scale.high + 1e-6 * step);
                    if (whole) {
                        EXPECT_EQ(value, std::round(value));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace thalmuro
