#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "thalmuro/engine.h"

namespace thalmuro {
namespace {

const NumberLocale kGreek = NumberLocale::greek();
const NumberLocale kEnglish = NumberLocale::english();

// The worked example with one text replaced: a general box, or a cell of row 1.
DiffuserInput withText(const NumberLocale& locale, InputQuantity quantity,
                       const std::string& text) {
    DiffuserInput in = workedExample(locale);
    switch (quantity) {
        case InputQuantity::risers:
            in.risers = text;
            break;
        case InputQuantity::sections:
            in.sections = text;
            break;
        case InputQuantity::drho:
            in.drho = text;
            break;
        case InputQuantity::total_discharge:
            in.total_discharge = text;
            break;
        case InputQuantity::manning:
            in.manning = text;
            break;
        default:
            in.rows[0].*kRowCells[static_cast<std::size_t>(quantity) -
                                  static_cast<std::size_t>(InputQuantity::first_riser)] = text;
            break;
    }
    return in;
}

struct TextCase {
    const char* name;
    std::string text;
    NumberLocale locale;
    InputQuantity quantity;
    std::optional<InputFindingKind> kind;  // none: no finding
    double value;
    std::optional<double> alternative;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class NumberSlips : public ::testing::TestWithParam<TextCase> {};

// One text typed into the worked example gives its finding, or none, and nothing else does.
TEST_P(NumberSlips, GiveTheirFindingOrNone) {
    const TextCase& c = GetParam();
    const std::vector<InputFinding> findings =
        findDoubtfulInputs(withText(c.locale, c.quantity, c.text), c.locale);
    if (!c.kind) {
        EXPECT_TRUE(findings.empty()) << "a finding for " << c.text;
        return;
    }
    ASSERT_EQ(findings.size(), 1u);
    const InputFinding& f = findings[0];
    EXPECT_EQ(f.kind, *c.kind);
    EXPECT_EQ(f.quantity, c.quantity);
    EXPECT_EQ(f.row, c.quantity >= InputQuantity::first_riser ? 1 : 0);
    EXPECT_EQ(f.text, c.text);
    EXPECT_DOUBLE_EQ(f.value, c.value);
    EXPECT_EQ(f.alternative.has_value(), c.alternative.has_value());
    if (f.alternative && c.alternative) {
        EXPECT_DOUBLE_EQ(*f.alternative, *c.alternative);
    }
}

using K = InputFindingKind;
using Q = InputQuantity;
constexpr std::nullopt_t kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    TextsAndFormats, NumberSlips,
    ::testing::Values(
        // Grouping characters where no thousands grouping stands.
        TextCase{"LeadingZeroGroupGreek", "0.105", kGreek, Q::total_discharge, K::grouping_slip,
                 105, 0.105},
        TextCase{"OneDigitGroupGreek", "1.5", kGreek, Q::spacing, K::grouping_slip, 15, 1.5},
        TextCase{"TwoDigitGroupGreek", "12.34", kGreek, Q::pipe_diameter, K::grouping_slip, 1234,
                 12.34},
        TextCase{"DrhoWithAPointGreek", "0.0307", kGreek, Q::drho, K::grouping_slip, 307, 0.0307},
        TextCase{"NegativeStepGreek", "-0.2", kGreek, Q::elevation_step, K::grouping_slip, -2,
                 -0.2},
        TextCase{"TwoPointsGreek", "1.5.3", kGreek, Q::spacing, K::grouping_slip, 153, kNone},
        TextCase{"FirstGroupTooLongGreek", "1234.567", kGreek, Q::spacing, K::grouping_slip,
                 1234567, 1234.567},
        TextCase{"LeadingZeroGroupEnglish", "0,2", kEnglish, Q::riser_diameter, K::grouping_slip, 2,
                 0.2},
        TextCase{"ManningWithACommaEnglish", "0,013", kEnglish, Q::manning, K::grouping_slip, 13,
                 0.013},
        // Real thousands groupings: no slip, though the value may be out of range, and then
        // the other separator's reading is offered when it fits.
        TextCase{"ThousandsGreek", "1.234", kGreek, Q::total_discharge, K::implausible, 1234,
                 1.234},
        TextCase{"ThousandsWithDecimalsGreek", "1.234,5", kGreek, Q::total_discharge,
                 K::implausible, 1234.5, kNone},
        TextCase{"ThousandsEnglish", "2,000", kEnglish, Q::total_discharge, K::implausible, 2000,
                 2},
        TextCase{"ThousandsSpacingGreek", "1.500", kGreek, Q::spacing, K::implausible, 1500, 1.5},
        // Values of the wrong order without any grouping.
        TextCase{"ManningOfFifteen", "15", kGreek, Q::manning, K::implausible, 15, kNone},
        TextCase{"ThirtyCubicMetres", "30", kGreek, Q::total_discharge, K::implausible, 30, kNone},
        TextCase{"NoDensityDifference", "0", kGreek, Q::drho, K::implausible, 0, kNone},
        TextCase{"NegativeDischarge", "-0,3", kGreek, Q::total_discharge, K::implausible, -0.3,
                 kNone},
        TextCase{"RiserBeyondTheStore", "102", kGreek, Q::last_riser, K::implausible, 102, kNone},
        TextCase{"TooManyRisers", "120", kGreek, Q::risers, K::implausible, 120, kNone},
        TextCase{"NoRisers", "0", kGreek, Q::risers, K::implausible, 0, kNone},
        TextCase{"HalfARiserRoundsToNone", "0.4", kGreek, Q::risers, K::implausible, 0, kNone},
        // What reads as meant, what is empty and what cannot be read at all.
        TextCase{"DecimalCommaGreek", "0,105", kGreek, Q::total_discharge, kNone, 0, kNone},
        TextCase{"DecimalPointEnglish", "0.105", kEnglish, Q::total_discharge, kNone, 0, kNone},
        TextCase{"CountsReadThePointAsDecimal", "14.0", kGreek, Q::risers, kNone, 0, kNone},
        TextCase{"SeabedFallingGreek", "-2,5", kGreek, Q::elevation_step, kNone, 0, kNone},
        TextCase{"BlankBox", "  ", kGreek, Q::manning, K::empty, 0, kNone},
        TextCase{"BlankCount", "", kGreek, Q::risers, K::empty, 0, kNone},
        TextCase{"Unreadable", "0,1m3/s", kGreek, Q::total_discharge, K::unreadable, 0, kNone},
        TextCase{"CountWithoutANumber", "abc", kGreek, Q::risers, K::unreadable, 0, kNone},
        TextCase{"CountTooLargeToRead", "1E400", kGreek, Q::risers, kNone, 0, kNone},
        TextCase{"CountWithTextAfterIt", "14 ανυψωτήρες", kGreek, Q::risers, kNone, 0, kNone},
        TextCase{"UnreadableThatReadsInTheOtherFormat", "1,5.3", kGreek, Q::spacing, K::unreadable,
                 0, 15.3},
        TextCase{"UnreadableCell", "ο,1", kGreek, Q::elevation_step, K::unreadable, 0, kNone}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Only the rows that Solve reads count: rows 1..S, S the sections as Solve reads them.
TEST(NumberSlips, OnlyTheRowsOfTheSectionsCount) {
    DiffuserInput in = workedExample(kGreek);
    in.rows[5] = {"15", "16", "0.5", "8", "0,2", "0,1144"};
    EXPECT_TRUE(findDoubtfulInputs(in, kGreek).empty());
    in.sections = "6";
    in.risers = "16";
    const std::vector<InputFinding> findings = findDoubtfulInputs(in, kGreek);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].row, 6);
    EXPECT_EQ(findings[0].quantity, InputQuantity::pipe_diameter);
    EXPECT_EQ(findings[0].kind, InputFindingKind::grouping_slip);
}

// The worked example in its own format says nothing; typed with commas and read with a decimal
// point, every number with a decimal part is a slip, in the order of the boxes and the rows.
TEST(NumberSlips, TheWorkedExampleInTheOtherFormat) {
    EXPECT_TRUE(findDoubtfulInputs(workedExample(kGreek), kGreek).empty());
    EXPECT_TRUE(findDoubtfulInputs(workedExample(kEnglish), kEnglish).empty());

    const std::vector<InputFinding> findings = findDoubtfulInputs(workedExample(kGreek), kEnglish);
    // Δρ/ρ, Q, n, and the three cells with decimals (D, Δz, d) in each of the five rows.
    ASSERT_EQ(findings.size(), 3u + 5u * 3u);
    EXPECT_EQ(findings[0].quantity, InputQuantity::drho);
    EXPECT_DOUBLE_EQ(findings[0].value, 307);
    EXPECT_DOUBLE_EQ(*findings[0].alternative, 0.0307);
    EXPECT_EQ(findings[3].quantity, InputQuantity::pipe_diameter);
    EXPECT_EQ(findings[3].row, 1);
    EXPECT_EQ(findings.back().quantity, InputQuantity::riser_diameter);
    EXPECT_EQ(findings.back().row, 5);
    for (const InputFinding& f : findings)
        EXPECT_EQ(f.kind, InputFindingKind::grouping_slip) << f.text;
}

// Every quantity has one row of the table, in the order of InputQuantity, with sound bounds; the
// help pages' examples of the wrong order lie outside. (The catalogues' test words each row.)
TEST(PlausibleRanges, OneSoundRowPerQuantity) {
    for (std::size_t i = 0; i < kInputQuantityCount; ++i) {
        const PlausibleRange& range = plausibleRanges()[i];
        EXPECT_EQ(static_cast<std::size_t>(range.quantity), i);
        EXPECT_LT(range.lower, range.upper) << range.name;
    }
    EXPECT_GT(15, plausibleRange(InputQuantity::manning).upper);
    EXPECT_GT(30, plausibleRange(InputQuantity::total_discharge).upper);
}

// ---- Designs that cannot be built, or boxes that hold nothing Solve can use -----------------

// A finding as a table states it: everything but the text's reading, which the kind implies.
struct Expected {
    K kind;
    Q quantity;
    int row;
    std::string text;
    double value;
    std::optional<double> alternative = std::nullopt;
    double against = 0;
    int otherRow = 0;
    int firstRiser = 0;
    int lastRiser = 0;
};

std::string shown(const InputFinding& f) {
    return "kind " + std::to_string(static_cast<int>(f.kind)) + ", quantity " +
           std::to_string(static_cast<int>(f.quantity)) + ", row " + std::to_string(f.row) +
           ", \"" + f.text + "\"";
}

void expectFindings(const std::vector<InputFinding>& got, const std::vector<Expected>& expected) {
    std::string all;
    for (const InputFinding& f : got)
        all += "\n  " + shown(f);
    ASSERT_EQ(got.size(), expected.size()) << "findings:" << all;
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("finding " + std::to_string(i) + ": " + shown(got[i]));
        const InputFinding& f = got[i];
        const Expected& e = expected[i];
        EXPECT_EQ(f.kind, e.kind);
        EXPECT_EQ(f.quantity, e.quantity);
        EXPECT_EQ(f.row, e.row);
        EXPECT_EQ(f.text, e.text);
        EXPECT_DOUBLE_EQ(f.value, e.value);
        EXPECT_EQ(f.alternative, e.alternative);
        EXPECT_DOUBLE_EQ(f.against, e.against);
        EXPECT_EQ(f.other_row, e.otherRow);
        EXPECT_EQ(f.first_riser, e.firstRiser);
        EXPECT_EQ(f.last_riser, e.lastRiser);
    }
}

struct DesignCase {
    const char* name;
    DiffuserInput input;  // typed in the Greek format
    std::vector<Expected> findings;
};

void PrintTo(const DesignCase& c, std::ostream* out) {
    *out << c.name;
}

// The worked example (14 risers in rows 1-2, 3-5, 6-8, 9-11, 12-14) with a change.
template <class Change>
DiffuserInput example(Change change) {
    DiffuserInput in = workedExample(kGreek);
    change(in);
    return in;
}

class DoubtfulDesigns : public ::testing::TestWithParam<DesignCase> {};

// Each design gives its findings, one per cause, in the order of the form.
TEST_P(DoubtfulDesigns, GiveOneFindingPerCause) {
    expectFindings(findDoubtfulInputs(GetParam().input, kGreek), GetParam().findings);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DoubtfulDesigns,
    ::testing::Values(
        DesignCase{"WorkedExample", workedExample(kGreek), {}},
        // An empty form: one finding per general box; with no sections no row is read.
        DesignCase{"EmptyForm",
                   DiffuserInput{},
                   {{K::empty, Q::risers, 0, "", 0},
                    {K::empty, Q::sections, 0, "", 0},
                    {K::empty, Q::drho, 0, "", 0},
                    {K::empty, Q::total_discharge, 0, "", 0},
                    {K::empty, Q::manning, 0, "", 0}}},
        // The general boxes filled, the table left empty: its rows make one finding.
        DesignCase{"EmptyTable",
                   example([](DiffuserInput& in) { in.rows = {}; }),
                   {{K::rows_empty, Q::first_riser, 1, "", 0, kNone, 5, 5}}},
        DesignCase{"TwoRowsLeftEmpty",
                   example([](DiffuserInput& in) { in.sections = "7"; }),
                   {{K::rows_empty, Q::first_riser, 6, "", 0, kNone, 7, 7}}},
        DesignCase{"OneCellLeftEmpty",
                   example([](DiffuserInput& in) { in.rows[1].pipe_diameter = " "; }),
                   {{K::empty, Q::pipe_diameter, 2, " ", 0}}},
        DesignCase{"LettersAsQ",
                   example([](DiffuserInput& in) { in.total_discharge = "abc"; }),
                   {{K::unreadable, Q::total_discharge, 0, "abc", 0}}},
        DesignCase{"RiserWiderThanItsPipe",
                   example([](DiffuserInput& in) {
                       in.rows[0].pipe_diameter = "0,5";
                       in.rows[0].riser_diameter = "0,7";
                   }),
                   {{K::riser_not_narrower, Q::riser_diameter, 1, "0,7", 0.7, kNone, 0.5}}},
        DesignCase{
            "RiserAsWideAsItsPipe",
            example([](DiffuserInput& in) { in.rows[2].riser_diameter = "0,4152"; }),
            {{K::riser_not_narrower, Q::riser_diameter, 3, "0,4152", 0.4152, kNone, 0.4152}}},
        DesignCase{"ThreeSectionsForTwoRisers",
                   [] {
                       DiffuserInput in = workedExample(kGreek);
                       in.risers = "2";
                       in.sections = "3";
                       in.rows[0].first_riser = "1";
                       in.rows[0].last_riser = "1";
                       in.rows[1].first_riser = "2";
                       in.rows[1].last_riser = "2";
                       in.rows[2].first_riser = "3";
                       in.rows[2].last_riser = "3";
                       return in;
                   }(),
                   {{K::more_sections_than_risers, Q::sections, 0, "3", 3, kNone, 2},
                    {K::risers_beyond_n, Q::first_riser, 3, "3", 3, kNone, 2, 0, 3, 3}}},
        DesignCase{"NotStartingAtRiserOne",
                   example([](DiffuserInput& in) { in.rows[0].first_riser = "2"; }),
                   {{K::risers_uncovered, Q::first_riser, 1, "2", 2, 1.0, 14, 0, 1, 1}}},
        DesignCase{"GapBetweenTwoRows",
                   example([](DiffuserInput& in) { in.rows[2].first_riser = "8"; }),
                   {{K::risers_uncovered, Q::first_riser, 3, "8", 8, kNone, 14, 0, 6, 7}}},
        DesignCase{"EndingBeforeN",
                   example([](DiffuserInput& in) { in.risers = "16"; }),
                   {{K::risers_uncovered, Q::last_riser, 5, "14", 14, 16.0, 16, 0, 15, 16}}},
        DesignCase{"EndingBeyondN",
                   example([](DiffuserInput& in) { in.rows[4].last_riser = "15"; }),
                   {{K::risers_beyond_n, Q::last_riser, 5, "15", 15, kNone, 14, 0, 15, 15}}},
        // Rows typed by their boundaries: riser 3 in rows 1 and 2, and so on.
        DesignCase{"RowsThatOverlap",
                   example(
                       [](DiffuserInput& in) {
                           in.rows[1].first_riser = "2";
                           in.rows[2].first_riser = "4";
                       }),
                   {{K::risers_named_twice, Q::first_riser, 2, "2", 2, kNone, 0, 1, 2, 2},
                    {K::risers_named_twice, Q::first_riser, 3, "4", 4, kNone, 0, 2, 4, 5}}},
        // A row typed backwards holds no riser and leaves its risers to no row.
        DesignCase{"RowTypedBackwards",
                   example(
                       [](DiffuserInput& in) {
                           in.rows[1].first_riser = "5";
                           in.rows[1].last_riser = "3";
                       }),
                   {{K::row_without_risers, Q::last_riser, 2, "3", 3, kNone, 5},
                    {K::risers_uncovered, Q::first_riser, 3, "6", 6, kNone, 14, 0, 3, 5}}},
        DesignCase{"SpacingZero",
                   example([](DiffuserInput& in) { in.rows[1].spacing = "0"; }),
                   {{K::implausible, Q::spacing, 2, "0", 0}}},
        DesignCase{"NegativePipeDiameter",
                   example([](DiffuserInput& in) { in.rows[3].pipe_diameter = "-0,4614"; }),
                   {{K::implausible, Q::pipe_diameter, 4, "-0,4614", -0.4614}}},
        DesignCase{"NoDischarge",
                   example([](DiffuserInput& in) { in.total_discharge = "0"; }),
                   {{K::implausible, Q::total_discharge, 0, "0", 0}}},
        // Counts the program cannot hold are told once; the rows are not weighed against them.
        DesignCase{"MoreRisersThanTheProgramHolds",
                   example([](DiffuserInput& in) { in.risers = "102"; }),
                   {{K::implausible, Q::risers, 0, "102", 102}}},
        DesignCase{"MoreSectionsThanTheTableHolds",
                   example([](DiffuserInput& in) { in.sections = "31"; }),
                   {{K::implausible, Q::sections, 0, "31", 31},
                    {K::rows_empty, Q::first_riser, 6, "", 0, kNone, 30, 30}}},
        // A slip in a row's bound is told as such; the coverage it would spoil is not weighed.
        DesignCase{"SlipInARowsBound",
                   example([](DiffuserInput& in) { in.rows[1].last_riser = "5.0"; }),
                   {{K::grouping_slip, Q::last_riser, 2, "5.0", 50, 5.0}}},
        DesignCase{"SeveralCausesInTheOrderOfTheForm",
                   example(
                       [](DiffuserInput& in) {
                           in.rows[3].riser_diameter = "0,5";
                           in.manning = "";
                           in.rows[0].first_riser = "2";
                           in.drho = "0,03 ";
                       }),
                   {{K::empty, Q::manning, 0, "", 0},
                    {K::risers_uncovered, Q::first_riser, 1, "2", 2, 1.0, 14, 0, 1, 1},
                    {K::riser_not_narrower, Q::riser_diameter, 4, "0,5", 0.5, kNone, 0.4614}}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// Every regression case gives the findings stated here, and a case not named here none: the
// cases that keep their reports for a doubtful design are told before they solve.
TEST(DoubtfulDesigns, OfTheRegressionCases) {
    const std::map<std::string, std::vector<Expected>> expected{
        {"bell_start_up_flow",
         {{K::risers_beyond_n, Q::last_riser, 4, "11", 11, kNone, 10, 0, 11, 11}}},
        {"riser_in_no_section",
         {{K::risers_uncovered, Q::first_riser, 2, "6", 6, kNone, 8, 0, 5, 5}}},
        {"risers_120",
         {{K::implausible, Q::risers, 0, "120", 120},
          {K::implausible, Q::last_riser, 4, "120", 120}}},
        {"unreadable_cell", {{K::unreadable, Q::elevation_step, 2, "ο,1", 0}}},
        {"unreadable_manning", {{K::unreadable, Q::manning, 0, "0,0l3", 0}}},
        {"unreadable_total_discharge", {{K::unreadable, Q::total_discharge, 0, "0,1 m3/s", 0}}},
        {"zero_drho", {{K::implausible, Q::drho, 0, "0", 0}}},
    };
    const std::filesystem::path folder = std::filesystem::path(THALMURO_TEST_DATA) / "cases";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name.find('.') != std::string::npos) continue;
        SCOPED_TRACE(name);
        const auto read = readProblemFile(entry.path().string());
        ASSERT_TRUE(std::holds_alternative<DiffuserInput>(read));
        const bool english = name.size() > 3 && name.compare(name.size() - 3, 3, "_en") == 0;
        const auto found = expected.find(name);
        expectFindings(
            findDoubtfulInputs(std::get<DiffuserInput>(read), english ? kEnglish : kGreek),
            found == expected.end() ? std::vector<Expected>{} : found->second);
    }
}

struct FormatCase {
    const char* name;
    DiffuserInput input;
    NumberLocale user;
    std::optional<std::string> meant;  // the decimal separator of the format meant
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

DiffuserInput recorded(DiffuserInput in, const char* separator) {
    in.decimal_separator = separator;
    return in;
}

DiffuserInput withManning(DiffuserInput in, const char* manning) {
    in.manning = manning;
    return in;
}

DiffuserInput withCell(DiffuserInput in, const char* spacing) {
    in.rows[1].spacing = spacing;
    return in;
}

class MeantFormat : public ::testing::TestWithParam<FormatCase> {};

// A problem without a recorded format is taken in the other one only when every number reads
// sensibly there and some do not in the user's.
TEST_P(MeantFormat, IsTheOtherOnlyWhenItAloneReadsSensibly) {
    const FormatCase& c = GetParam();
    const std::optional<NumberLocale> meant = meantNumberLocale(c.input, c.user);
    ASSERT_EQ(meant.has_value(), c.meant.has_value());
    if (meant) {
        EXPECT_EQ(meant->decimal_separator, *c.meant);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, MeantFormat,
    ::testing::Values(
        FormatCase{"PointsOnAGreekSystem", workedExample(kEnglish), kGreek, "."},
        FormatCase{"CommasOnAnEnglishSystem", workedExample(kGreek), kEnglish, ","},
        FormatCase{"CommasOnAGreekSystem", workedExample(kGreek), kGreek, kNone},
        FormatCase{"RecordedFormatStands", recorded(workedExample(kEnglish), ","), kGreek, kNone},
        FormatCase{"WrongEitherWay", withManning(workedExample(kEnglish), "15"), kGreek, kNone},
        FormatCase{"MixedSeparators", withCell(workedExample(kEnglish), "8,5"), kGreek, kNone},
        FormatCase{"WholeNumbersReadAlike",
                   [] {
                       DiffuserInput in = workedExample(kEnglish);
                       in.drho = "";
                       in.total_discharge = "";
                       in.manning = "";
                       for (SectionRow& row : in.rows)
                           row = {row.first_riser, row.last_riser, "", "", "", ""};
                       return in;
                   }(),
                   kGreek, kNone}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thalmuro
