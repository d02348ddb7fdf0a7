// The calculation report's texts in English: the document an engineer hands in to a client or a
// permitting authority.

#include "catalogues.h"

namespace thalmuro::english {

std::string_view reportText(ReportText text) {
    switch (text) {
        case ReportText::generic_title:
            return "Hydraulic calculation report of the diffuser";
        case ReportText::page_label:
            return "Page %1 of %2";
        case ReportText::label_project:
            return "Project";
        case ReportText::label_engineer:
            return "Engineer";
        case ReportText::label_client:
            return "Client";
        case ReportText::label_problem_file:
            return "Problem file";
        case ReportText::label_program:
            return "Program";
        case ReportText::label_date:
            return "Date";
        case ReportText::label_notes:
            return "Notes";
        case ReportText::overall_verdict:
            return "Overall verdict of the design checks: %1.";
        case ReportText::remedies:
            return "Remedy:";
        case ReportText::heading_inputs:
            return "Design data";
        case ReportText::heading_general_data:
            return "General data";
        case ReportText::heading_section_table:
            return "Section table";
        case ReportText::heading_method:
            return "Method of calculation";
        case ReportText::heading_results:
            return "Results for each riser (%1)";
        case ReportText::heading_charts:
            return "Charts (%1)";
        case ReportText::heading_shaft:
            return "Loading shaft";
        case ReportText::heading_checks:
            return "Design checks";
        case ReportText::heading_skipped:
            return "Skipped steps";
        case ReportText::heading_cross_check:
            return "Figures on each basis and the classical cross-check";
        case ReportText::heading_conditions:
            return "Operating conditions";
        case ReportText::column_quantity:
            return "Quantity";
        case ReportText::column_symbol:
            return "Symbol";
        case ReportText::column_value:
            return "Value";
        case ReportText::column_unit:
            return "Unit";
        case ReportText::input_risers:
            return "Number of risers";
        case ReportText::input_sections:
            return "Number of sections";
        case ReportText::input_drho:
            return "Relative density difference";
        case ReportText::input_total_discharge:
            return "Total discharge";
        case ReportText::input_manning:
            return "Manning number";
        case ReportText::input_fitting:
            return "Fitting type";
        case ReportText::input_flow_mode:
            return "Calculation discharge";
        case ReportText::input_ratio:
            return "Ratio of qc to Q/N";
        case ReportText::fitting_sharp:
            return "Abrupt entrance (Sharp)";
        case ReportText::fitting_bell:
            return "Smooth bell-mouthed entrance (Bell)";
        case ReportText::flow_none:
            return "No mark: qc = %1 Q/N";
        case ReportText::flow_standard:
            return "Calculation with qc = %1 Q/N";
        case ReportText::flow_optimised:
            return "Calculation with the discharge optimised";
        case ReportText::flow_user:
            return "Calculation with qc = x Q/N, x set by the user";
        case ReportText::ratio_cancelled:
            return "question cancelled (x = 0)";
        case ReportText::text_empty:
            return "(empty)";
        case ReportText::column_section:
            return "Section";
        case ReportText::column_first_riser:
            return "First riser";
        case ReportText::column_last_riser:
            return "Last riser";
        case ReportText::column_pipe_diameter:
            return "Pipe diameter D\n(m)";
        case ReportText::column_spacing:
            return "Riser spacing Δl\n(m)";
        case ReportText::column_elevation_step:
            return "Elevation step Δz\n(m)";
        case ReportText::column_riser_diameter:
            return "Riser diameter d\n(m)";
        case ReportText::sections_unread:
            return "The number of sections \"%1\" gives no row of the section table.";
        case ReportText::sections_beyond_table:
            return "The section table has 30 rows; sections 31 to %1 have no data.";
        case ReportText::method_march:
            return "The calculation proceeds riser by riser from the seaward end, riser 1, the "
                   "farthest from the loading shaft, to the landward end, riser N. The specific "
                   "energy at each riser follows from that at the previous one by the energy "
                   "balance %1, where V is the velocity and D the diameter of the pipe, Δl the "
                   "spacing and Δz the elevation step of the two risers, taken from the section "
                   "of the seaward one, and f the Darcy friction factor of the section, %2, with "
                   "n the Manning number.";
        case ReportText::method_discharge:
            return "The discharge of each riser follows the outflow law %1, where Cd is the "
                   "discharge coefficient, d the riser diameter and E the specific energy at the "
                   "riser; since Cd depends on the discharge, the equation is solved by successive "
                   "substitutions.";
        case ReportText::method_cd_sharp:
            return "For an abrupt entrance (Sharp) the discharge coefficient is %1, where %2 is "
                   "the ratio of the velocity head in the pipe to the specific energy.";
        case ReportText::method_cd_bell:
            return "For a smooth bell-mouthed entrance (Bell) the discharge coefficient is %1, "
                   "where %2 is the ratio of the velocity head in the pipe to the specific energy.";
        case ReportText::method_froude:
            return "The densimetric Froude number of each riser is %1, with v the outflow "
                   "velocity in the riser.";
        case ReportText::method_constants:
            return "The calculation takes g = %1 m/s² and π = %2.";
        case ReportText::method_flow_fixed:
            return "The discharge of riser 1 is taken as %1 and the calculation is run once; the "
                   "riser discharges add up to Qcalc, which is compared with the total discharge "
                   "Q.";
        case ReportText::method_flow_optimised:
            return "The discharge is optimised: the calculation starts with %1 and is repeated, "
                   "with qc lowered by %2 m³/s each time, until the sum Qcalc of the riser "
                   "discharges no longer exceeds the total discharge Q.";
        case ReportText::method_flow_user:
            return "The discharge of riser 1 is set by the user as qc = x Q/N; the ratio x was "
                   "answered \"%1\". The calculation is run once.";
        case ReportText::method_flow_cancelled:
            return "The discharge of riser 1 is set by the user as qc = x Q/N, but the question "
                   "for the ratio x was cancelled: x is taken as 0 and riser 1 gets no discharge.";
        case ReportText::method_passes_one:
            return "The calculation was run once.";
        case ReportText::method_passes_many:
            return "The calculation was run %1 times until the discharge was balanced.";
        case ReportText::method_stopped:
            return "The balancing was stopped by the user after %1 runs of the calculation; the "
                   "results are those of the last run.";
        case ReportText::method_first_discharge:
            return "Final discharge of riser 1: qc = %1 m³/s, that is x = qc N / Q = %2.";
        case ReportText::method_error:
            return "The riser discharges add up to Qcalc = %1 m³/s against the total discharge "
                   "Q = %2 m³/s; the final error is e = (Qcalc − Q) / Qcalc = %3 %.";
        case ReportText::method_error_reported:
            return "The results report file writes this error as e= %1 %, rounded and without "
                   "its sign.";
        case ReportText::method_q_unreached:
            return "The risers pass %1 % less than Q: the figures as solved are those of a "
                   "smaller flow than the design's. The figures of the march balanced to Q are "
                   "given beside them in \"Figures on each basis\".";
        case ReportText::method_error_unknown:
            return "The final error e = (Qcalc − Q) / Qcalc cannot be computed: %1.";
        case ReportText::column_riser:
            return "Riser";
        case ReportText::column_energy:
            return "Specific energy E\n(m)";
        case ReportText::column_cd:
            return "Discharge coefficient Cd";
        case ReportText::column_pipe_velocity:
            return "Pipe velocity\n(m/s)";
        case ReportText::column_riser_velocity:
            return "Riser velocity\n(m/s)";
        case ReportText::column_discharge:
            return "Riser discharge\n(m³/s)";
        case ReportText::column_froude:
            return "Densimetric Froude number";
        case ReportText::results_none:
            return "No results are given for each riser: %1.";
        case ReportText::results_unreliable:
            return "The Solve skipped steps (see \"Skipped steps\"). What could not be computed "
                   "kept the value of the previous Solve, and the steps after it built on those "
                   "values: the figures below are not reliable, and the checks that need them are "
                   "not judged.";
        case ReportText::results_left_out:
            return "The figures of risers %1 that were not computed in this Solve are not given "
                   "(—).";
        case ReportText::charts_orientation:
            return "In the charts the seaward end (riser 1) lies on the right and the landward "
                   "end, towards the loading shaft, on the left, as in the graph window.";
        case ReportText::charts_none:
            return "The charts are not drawn: %1.";
        case ReportText::chart_energy:
            return "Specific energy by riser";
        case ReportText::chart_cd:
            return "Discharge coefficient by riser";
        case ReportText::chart_pipe_velocity:
            return "Diffuser velocity by riser";
        case ReportText::chart_riser_velocity:
            return "Riser velocity by riser";
        case ReportText::chart_discharge:
            return "Riser discharge by riser";
        case ReportText::chart_froude:
            return "Densimetric Froude number by riser";
        case ReportText::chart_profile:
            return "Hydraulic profile of the diffuser";
        case ReportText::axis_riser:
            return "Riser";
        case ReportText::axis_energy:
            return "Specific energy E (m)";
        case ReportText::axis_cd:
            return "Discharge coefficient Cd";
        case ReportText::axis_pipe_velocity:
            return "Diffuser velocity (m/s)";
        case ReportText::axis_riser_velocity:
            return "Riser velocity (m/s)";
        case ReportText::axis_discharge:
            return "Riser discharge (m³/s)";
        case ReportText::axis_froude:
            return "Densimetric Froude number";
        case ReportText::axis_distance:
            return "Distance from the seaward end (m)";
        case ReportText::axis_head:
            return "Head (m)";
        case ReportText::series_mean:
            return "Discharge equal to Q/N = %1 m³/s";
        case ReportText::series_band_upper:
            return "Q/N 10 % higher";
        case ReportText::series_band_lower:
            return "Q/N 10 % lower";
        case ReportText::series_froude_max:
            return "Maximum allowed (10)";
        case ReportText::series_froude_min:
            return "Minimum allowed (1)";
        case ReportText::series_energy_line:
            return "Energy line (E)";
        case ReportText::series_piezometric_line:
            return "Piezometric line (E − V²/2g)";
        case ReportText::series_risers:
            return "Riser positions";
        case ReportText::series_landward_head:
            return "Head at the landward end (riser %1): %2 m";
        case ReportText::series_landward_head_unknown:
            return "Head at the landward end";
        case ReportText::shaft_landward_head:
            return "At its landward end, riser N = %1, the diffuser needs, as solved, the "
                   "specific energy E(N) = %2 m: the energy of riser 1, %3 m, plus the friction "
                   "losses of the pipe "
                   "from riser 1 to riser N, %4 m, and the density terms Δρ/ρ Δz, %5 m.";
        case ReportText::shaft_landward_unknown:
            return "The specific energy at the landward end of the diffuser cannot be computed: "
                   "%1.";
        case ReportText::shaft_formula:
            return "The loading shaft must add the buoyancy head over its depth and the friction "
                   "loss of the pipe from the shaft to the diffuser, increased by 10 %: "
                   "H = %1 V² L f / (%2 D) + Zt Δρ/ρ + E(N), where L is the diffuser length, the "
                   "length of that pipe, over which the friction loss is taken at the pipe "
                   "velocity of riser N, Zt the depth at the outlet of the last (landward) riser, "
                   "and V, f and D the velocity, the friction factor and the diameter of the pipe "
                   "at riser N.";
        case ReportText::shaft_pipe:
            return "At riser N = %1: V = %2 m/s, f = %3, D = %4 m.";
        case ReportText::shaft_head:
            return "With the diffuser length L = %1 m and the depth Zt = %2 m, the head needed to "
                   "operate the diffuser is H = %3 m, %4.";
        case ReportText::shaft_head_balanced:
            return "The same formula on the figures of the march balanced to Q gives H = %1 m, "
                   "%2.";
        case ReportText::shaft_head_balanced_unknown:
            return "The head on the march balanced to Q cannot be given: %1.";
        case ReportText::shaft_heads_differ:
            return "The two heads differ: (H balanced − H as solved) / H as solved = %1 %.";
        case ReportText::shaft_q_unreached:
            return "The Solve left Q unreached: its risers pass Qcalc = %1 m³/s, %2 % less than "
                   "Q = %3 m³/s, so the head as solved is that of a smaller flow; the balanced "
                   "head is that of Q.";
        case ReportText::shaft_head_unknown:
            return "With L = \"%1\" and Zt = \"%2\" the head H cannot be computed: one of them "
                   "does not read as a number, or riser N was not computed.";
        case ReportText::shaft_not_given:
            return "The diffuser length L and the depth Zt were not given in the loading-shaft "
                   "window; the head H was not computed.";
        case ReportText::column_check:
            return "Check";
        case ReportText::column_rule:
            return "Rule – limit";
        case ReportText::column_source:
            return "Source";
        case ReportText::column_result:
            return "Result (%1)";
        case ReportText::checks_none:
            return "The design checks were not run.";
        case ReportText::concerned_riser:
            return "Riser %1";
        case ReportText::concerned_risers:
            return "Risers %1";
        case ReportText::concerned_section:
            return "Section %1";
        case ReportText::concerned_sections:
            return "Sections %1";
        case ReportText::skipped_none:
            return "No step was skipped.";
        case ReportText::skipped_one:
            return "The Solve skipped 1 step, which kept the value of the previous Solve. Its "
                   "cause:";
        case ReportText::skipped_many:
            return "The Solve skipped %1 steps (each repeat counted), which kept the values of "
                   "the previous Solve. Their causes:";
        case ReportText::cross_check_method:
            return "The figures as solved are those of the Solve, with the discharge of riser 1 "
                   "that its flow mode chose; its risers pass Qcalc, which may differ from Q. The "
                   "diffuser is then computed twice more, each time with the discharge of riser 1 "
                   "for which the riser discharges add up to the total discharge Q: balanced, as "
                   "the program computes it (the ratio X from the riser's own discharge), and by "
                   "the classical port formulation (X from the pipe discharge at the riser), the "
                   "classical cross-check. The cross-check compares these two; it tests the method "
                   "of calculation and does not change the overall verdict of the checks.";
        case ReportText::cross_head:
            return "Energy at the landward end, E of riser N (m)";
        case ReportText::cross_qc:
            return "Discharge of riser 1, qc (m³/s)";
        case ReportText::cross_q_sum:
            return "Risers' discharges added up (m³/s)";
        case ReportText::cross_q_max:
            return "Largest riser discharge (m³/s)";
        case ReportText::cross_q_min:
            return "Smallest riser discharge (m³/s)";
        case ReportText::cross_froude_min:
            return "Smallest densimetric Froude number";
        case ReportText::cross_froude_max:
            return "Largest densimetric Froude number";
        case ReportText::at_riser:
            return "%1 (riser %2)";
        case ReportText::not_balanced:
            return "Not balanced";
        case ReportText::cross_difference:
            return "Difference of the energy at the landward end, (classical cross-check − "
                   "balanced) / balanced: %1 % (limit %2 %).";
        case ReportText::cross_reason:
            return "%1: not balanced, %2.";
        case ReportText::conditions_intro_one:
            return "The design was solved at 1 operating condition, with its own total discharge "
                   "Q and relative density difference Δρ/ρ, and with the same design, fitting and "
                   "calculation discharge.";
        case ReportText::conditions_intro:
            return "The design was solved at %1 operating conditions, each with its own total "
                   "discharge Q and relative density difference Δρ/ρ, and with the same design, "
                   "fitting and calculation discharge.";
        case ReportText::conditions_unsolved:
            return "%1 of the %2 conditions were not solved, because the run was stopped.";
        case ReportText::heading_condition_figures:
            return "Figures of each condition (%1)";
        case ReportText::heading_condition_verdicts:
            return "Verdicts of the checks at each condition";
        case ReportText::column_condition:
            return "No.";
    }
    return {};
}

}  // namespace thalmuro::english
