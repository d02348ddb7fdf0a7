// The problem as typed in the main window: the texts of its boxes and section rows, the fitting,
// the flow mode, the answer to the ratio question and the project's details.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "thalmuro/constants.h"
#include "thalmuro/numbers.h"

namespace thalmuro {

// ---- The problem -----------------------------------------------------------------------------

// The riser entrance fitting: a sharp-edged or a bell-mouthed riser inlet.
enum class FittingType { Sharp, Bell };

// How the discharge of riser 1 is chosen (the check marks of the menu "Παροχή Υπολογισμού").
enum class FlowMode {
    none,       // no mark: qc = 0.95 Q / N, one pass
    standard,   // paroxi_me_stantar: the same as no mark
    optimised,  // paroxi_beltisti: lower qc in steps of 0.0001 until the risers pass no more than Q
    user,       // paroxi_kathorismeni: qc = x Q / N with x given by the user
};

// The names under which problem files and reports write fittings ("Sharp", "Bell") and flow
// modes ("none", "standard", "optimised", "user"), and the way back.
std::string_view nameOf(FittingType fitting);
std::string_view nameOf(FlowMode mode);
std::optional<FittingType> fittingNamed(std::string_view name);
std::optional<FlowMode> flowModeNamed(std::string_view name);

// One row of the section table, each cell exactly as typed.
struct SectionRow {
    std::string first_riser;     // textfn
    std::string last_riser;      // textln
    std::string pipe_diameter;   // textdr_thalmuro, D in m
    std::string spacing;         // textdxanipsotiror, riser spacing Δl in m
    std::string elevation_step;  // textdz_anipsotiron, elevation step Δz in m
    std::string riser_diameter;  // textdr_anipsotiron, d in m
};

// The cells of a row in the order of the table's columns.
inline constexpr std::array<std::string SectionRow::*, 6> kRowCells{
    &SectionRow::first_riser, &SectionRow::last_riser,     &SectionRow::pipe_diameter,
    &SectionRow::spacing,     &SectionRow::elevation_step, &SectionRow::riser_diameter,
};

// Who and what a design is for, as the engineer wrote it: the project's title, the engineer,
// the client and free notes (any text, line feeds included). Solve and the report do not read
// them; problem files keep them with the design.
struct ProjectDetails {
    std::string title;
    std::string engineer;
    std::string client;
    std::string notes;
};

// The texts of the details in the order of the problem file's keys.
inline constexpr std::array<std::string ProjectDetails::*, 4> kProjectDetailTexts{
    &ProjectDetails::title,
    &ProjectDetails::engineer,
    &ProjectDetails::client,
    &ProjectDetails::notes,
};

// The longest project texts the program takes as typed, in characters: the title, the engineer
// and the client, and the notes. Enough for any real project, and few enough that the
// calculation report lays them out at once. A longer text of an older file is kept whole, and
// the report shows its beginning.
inline constexpr std::size_t kMaxDetailLength = 200;
inline constexpr std::size_t kMaxNotesLength = 32767;

bool operator==(const ProjectDetails& a, const ProjectDetails& b);
inline bool operator!=(const ProjectDetails& a, const ProjectDetails& b) {
    return !(a == b);
}

// Everything Solve takes: the texts of the boxes, the fitting, the flow mode and, in the user
// flow mode, the answer to the ratio question; and the project's details, which it does not.
struct DiffuserInput {
    std::string risers;           // Text1, number of risers N
    std::string sections;         // Text2, number of sections
    std::string drho;             // Text4, relative density difference Δρ/ρ
    std::string total_discharge;  // Text5, Q in m^3/s
    std::string manning;          // Text6, Manning number n
    std::array<SectionRow, kSectionRows> rows{};
    FlowMode flow_mode = FlowMode::none;
    FittingType fitting = FittingType::Sharp;
    // The ratio x of qc = x Q / N as typed at the question of the user flow mode; nothing when
    // the question was cancelled. Cancel, an empty or an unreadable answer give x = 0. Other
    // flow modes do not read it.
    std::optional<std::string> ratio;
    // The decimal separator ("," or ".") of the regional format the texts were typed in, when
    // known: a problem file records it so that another program or another system reads the
    // numbers as they were meant. Solve does not read it; the host picks the NumberLocale.
    std::optional<std::string> decimal_separator;
    ProjectDetails details;
};

bool operator==(const SectionRow& a, const SectionRow& b);
bool operator==(const DiffuserInput& a, const DiffuserInput& b);
inline bool operator!=(const SectionRow& a, const SectionRow& b) {
    return !(a == b);
}
inline bool operator!=(const DiffuserInput& a, const DiffuserInput& b) {
    return !(a == b);
}

// The worked example: 14 risers in 5 sections, the numbers written in `locale`'s general format
// (0,0307 with a decimal comma) and the counts as plain digits. Sharp fitting, no flow mark.
DiffuserInput workedExample(const NumberLocale& locale);

}  // namespace thalmuro
