// The calculation report's texts in Greek: the document an engineer hands in to a client or a
// permitting authority, in the program's own terms (ανυψωτήρας, ειδική ενέργεια, συντελεστής
// παροχής, πυκνομετρικός αριθμός Froude).

#include "catalogues.h"

namespace thalmuro::greek {

std::string_view reportText(ReportText text) {
    switch (text) {
        case ReportText::generic_title:
            return "Τεχνική έκθεση υδραυλικού υπολογισμού διαχυτήρα";
        case ReportText::page_label:
            return "Σελίδα %1 από %2";
        case ReportText::label_project:
            return "Έργο";
        case ReportText::label_engineer:
            return "Μηχανικός";
        case ReportText::label_client:
            return "Πελάτης";
        case ReportText::label_problem_file:
            return "Αρχείο προβλήματος";
        case ReportText::label_program:
            return "Πρόγραμμα";
        case ReportText::label_date:
            return "Ημερομηνία";
        case ReportText::label_notes:
            return "Σημειώσεις";
        case ReportText::overall_verdict:
            return "Συνολική κρίση των ελέγχων σχεδιασμού: %1.";
        case ReportText::remedies:
            return "Αντιμετώπιση:";
        case ReportText::heading_inputs:
            return "Δεδομένα σχεδιασμού";
        case ReportText::heading_general_data:
            return "Γενικά δεδομένα";
        case ReportText::heading_section_table:
            return "Πίνακας τμημάτων";
        case ReportText::heading_method:
            return "Μέθοδος υπολογισμού";
        case ReportText::heading_results:
            return "Αποτελέσματα ανά ανυψωτήρα (%1)";
        case ReportText::heading_charts:
            return "Διαγράμματα (%1)";
        case ReportText::heading_shaft:
            return "Φρεάτιο φόρτισης";
        case ReportText::heading_checks:
            return "Έλεγχοι σχεδιασμού";
        case ReportText::heading_skipped:
            return "Βήματα που παραλείφθηκαν";
        case ReportText::heading_cross_check:
            return "Τιμές σε κάθε βάση και κλασική διασταύρωση";
        case ReportText::heading_conditions:
            return "Συνθήκες λειτουργίας";
        case ReportText::column_quantity:
            return "Μέγεθος";
        case ReportText::column_symbol:
            return "Σύμβολο";
        case ReportText::column_value:
            return "Τιμή";
        case ReportText::column_unit:
            return "Μονάδα";
        case ReportText::input_risers:
            return "Πλήθος ανυψωτήρων";
        case ReportText::input_sections:
            return "Τμήματα διαχυτήρα";
        case ReportText::input_drho:
            return "Σχετική διαφορά πυκνότητας";
        case ReportText::input_total_discharge:
            return "Ολική παροχή";
        case ReportText::input_manning:
            return "Αριθμός Manning";
        case ReportText::input_fitting:
            return "Τύπος συναρμογής";
        case ReportText::input_flow_mode:
            return "Παροχή υπολογισμού";
        case ReportText::input_ratio:
            return "Λόγος της qc προς Q/N";
        case ReportText::fitting_sharp:
            return "Απότομη είσοδος (Sharp)";
        case ReportText::fitting_bell:
            return "Ομαλή είσοδος σε σχήμα καμπάνας (Bell)";
        case ReportText::flow_none:
            return "Χωρίς επιλογή: qc = %1 Q/N";
        case ReportText::flow_standard:
            return "Υπολογισμός με qc = %1 Q/N";
        case ReportText::flow_optimised:
            return "Υπολογισμός με βελτιστοποίηση της παροχής";
        case ReportText::flow_user:
            return "Υπολογισμός με qc = x Q/N, με x που ορίζει ο χρήστης";
        case ReportText::ratio_cancelled:
            return "η ερώτηση ακυρώθηκε (x = 0)";
        case ReportText::text_empty:
            return "(κενό)";
        case ReportText::column_section:
            return "Τμήμα";
        case ReportText::column_first_riser:
            return "Πρώτος ανυψωτήρας";
        case ReportText::column_last_riser:
            return "Τελευταίος ανυψωτήρας";
        case ReportText::column_pipe_diameter:
            return "Διάμετρος αγωγού D\n(m)";
        case ReportText::column_spacing:
            return "Απόσταση ανυψωτήρων Δl\n(m)";
        case ReportText::column_elevation_step:
            return "Υψομετρική διαφορά Δz\n(m)";
        case ReportText::column_riser_diameter:
            return "Διάμετρος ανυψωτήρα d\n(m)";
        case ReportText::sections_unread:
            return "Το πλήθος τμημάτων «%1» δεν δίνει καμία γραμμή του πίνακα τμημάτων.";
        case ReportText::sections_beyond_table:
            return "Ο πίνακας τμημάτων έχει 30 γραμμές· τα τμήματα 31 έως %1 δεν έχουν δεδομένα.";
        case ReportText::method_march:
            return "Ο υπολογισμός προχωρά ανυψωτήρα προς ανυψωτήρα από το θαλάσσιο άκρο, τον "
                   "ανυψωτήρα 1 που απέχει περισσότερο από το φρεάτιο φόρτισης, προς το χερσαίο "
                   "άκρο, τον ανυψωτήρα N. Η ειδική ενέργεια κάθε ανυψωτήρα προκύπτει από εκείνη "
                   "του προηγούμενου με το ισοζύγιο ενέργειας %1, όπου V η ταχύτητα και D η "
                   "διάμετρος του αγωγού, Δl η απόσταση και Δz η υψομετρική διαφορά των δύο "
                   "ανυψωτήρων, με τα δεδομένα του τμήματος του θαλάσσιου από τους δύο, και f ο "
                   "συντελεστής τριβής Darcy του τμήματος, %2, με n τον αριθμό Manning.";
        case ReportText::method_discharge:
            return "Η παροχή κάθε ανυψωτήρα δίνεται από τον νόμο εκροής %1, όπου Cd ο συντελεστής "
                   "παροχής, d η διάμετρος του ανυψωτήρα και E η ειδική ενέργεια στη θέση του· "
                   "επειδή ο Cd εξαρτάται από την παροχή, η εξίσωση λύνεται με διαδοχικές "
                   "αντικαταστάσεις.";
        case ReportText::method_cd_sharp:
            return "Για απότομη είσοδο (Sharp) ο συντελεστής παροχής είναι %1, όπου %2 ο λόγος "
                   "του ύψους ταχύτητας στον αγωγό προς την ειδική ενέργεια.";
        case ReportText::method_cd_bell:
            return "Για ομαλή είσοδο σε σχήμα καμπάνας (Bell) ο συντελεστής παροχής είναι %1, "
                   "όπου %2 ο λόγος του ύψους ταχύτητας στον αγωγό προς την ειδική ενέργεια.";
        case ReportText::method_froude:
            return "Ο πυκνομετρικός αριθμός Froude κάθε ανυψωτήρα είναι %1, με v την ταχύτητα "
                   "εκροής στον ανυψωτήρα.";
        case ReportText::method_constants:
            return "Ο υπολογισμός λαμβάνει g = %1 m/s² και π = %2.";
        case ReportText::method_flow_fixed:
            return "Η παροχή του ανυψωτήρα 1 λαμβάνεται %1 και ο υπολογισμός γίνεται μία φορά· "
                   "οι παροχές των ανυψωτήρων αθροίζονται στην Qcalc, που συγκρίνεται με την "
                   "ολική παροχή Q.";
        case ReportText::method_flow_optimised:
            return "Η παροχή υπολογίζεται με βελτιστοποίηση: ο υπολογισμός ξεκινά με %1 και "
                   "επαναλαμβάνεται, με την qc μειωμένη κατά %2 m³/s κάθε φορά, ώσπου το άθροισμα "
                   "Qcalc των παροχών των ανυψωτήρων να μην υπερβαίνει την ολική παροχή Q.";
        case ReportText::method_flow_user:
            return "Η παροχή του ανυψωτήρα 1 ορίζεται από τον χρήστη ως qc = x Q/N· στην ερώτηση "
                   "για τον λόγο x δόθηκε «%1». Ο υπολογισμός γίνεται μία φορά.";
        case ReportText::method_flow_cancelled:
            return "Η παροχή του ανυψωτήρα 1 ορίζεται από τον χρήστη ως qc = x Q/N, αλλά η "
                   "ερώτηση για τον λόγο x ακυρώθηκε: το x λαμβάνεται 0 και ο ανυψωτήρας 1 δεν "
                   "παίρνει παροχή.";
        case ReportText::method_passes_one:
            return "Ο υπολογισμός εκτελέστηκε μία φορά.";
        case ReportText::method_passes_many:
            return "Ο υπολογισμός εκτελέστηκε %1 φορές ώσπου να εξισορροπηθεί η παροχή.";
        case ReportText::method_stopped:
            return "Η εξισορρόπηση διακόπηκε από τον χρήστη μετά από %1 εκτελέσεις του "
                   "υπολογισμού· τα αποτελέσματα είναι της τελευταίας.";
        case ReportText::method_first_discharge:
            return "Τελική παροχή του ανυψωτήρα 1: qc = %1 m³/s, δηλαδή x = qc N / Q = %2.";
        case ReportText::method_error:
            return "Οι παροχές των ανυψωτήρων αθροίζονται σε Qcalc = %1 m³/s έναντι ολικής "
                   "παροχής Q = %2 m³/s· το τελικό σφάλμα είναι e = (Qcalc − Q) / Qcalc = %3 %.";
        case ReportText::method_error_reported:
            return "Το αρχείο αποτελεσμάτων γράφει το σφάλμα αυτό ως e= %1 %, στρογγυλευμένο και "
                   "χωρίς πρόσημο.";
        case ReportText::method_q_unreached:
            return "Οι ανυψωτήρες δίνουν %1 % λιγότερο από την Q: οι τιμές ως επιλύθηκε αφορούν "
                   "μικρότερη παροχή από του σχεδιασμού. Οι τιμές του υπολογισμού που "
                   "εξισορροπείται στην Q δίνονται δίπλα τους στις «Τιμές σε κάθε βάση».";
        case ReportText::method_error_unknown:
            return "Το τελικό σφάλμα e = (Qcalc − Q) / Qcalc δεν υπολογίζεται: %1.";
        case ReportText::column_riser:
            return "Ανυψωτήρας";
        case ReportText::column_energy:
            return "Ειδική ενέργεια E\n(m)";
        case ReportText::column_cd:
            return "Συντελεστής παροχής Cd";
        case ReportText::column_pipe_velocity:
            return "Ταχύτητα αγωγού\n(m/s)";
        case ReportText::column_riser_velocity:
            return "Ταχύτητα ανυψωτήρα\n(m/s)";
        case ReportText::column_discharge:
            return "Παροχή ανυψωτήρα\n(m³/s)";
        case ReportText::column_froude:
            return "Πυκνομετρικός αριθμός Froude";
        case ReportText::results_none:
            return "Δεν δίνονται αποτελέσματα ανά ανυψωτήρα: %1.";
        case ReportText::results_unreliable:
            return "Η επίλυση παρέλειψε βήματα (βλ. «Βήματα που παραλείφθηκαν»). Όσα δεν "
                   "υπολογίστηκαν κράτησαν την τιμή της προηγούμενης επίλυσης και οι επόμενοι "
                   "υπολογισμοί στηρίχθηκαν σε αυτές: οι τιμές που ακολουθούν δεν είναι "
                   "αξιόπιστες και οι έλεγχοι που τις χρειάζονται δεν κρίνονται.";
        case ReportText::results_left_out:
            return "Οι τιμές των ανυψωτήρων %1 που δεν υπολογίστηκαν σε αυτή την επίλυση δεν "
                   "δίνονται (—).";
        case ReportText::charts_orientation:
            return "Στα διαγράμματα το θαλάσσιο άκρο (ανυψωτήρας 1) βρίσκεται δεξιά και το "
                   "χερσαίο άκρο, προς το φρεάτιο φόρτισης, αριστερά, όπως στο παράθυρο των "
                   "γραφικών παραστάσεων.";
        case ReportText::charts_none:
            return "Τα διαγράμματα δεν σχεδιάζονται: %1.";
        case ReportText::chart_energy:
            return "Ειδική ενέργεια ανά ανυψωτήρα";
        case ReportText::chart_cd:
            return "Συντελεστής παροχής ανά ανυψωτήρα";
        case ReportText::chart_pipe_velocity:
            return "Ταχύτητα διαχυτήρα ανά ανυψωτήρα";
        case ReportText::chart_riser_velocity:
            return "Ταχύτητα εκροής των ανυψωτήρων";
        case ReportText::chart_discharge:
            return "Παροχή των ανυψωτήρων";
        case ReportText::chart_froude:
            return "Πυκνομετρικός αριθμός Froude ανά ανυψωτήρα";
        case ReportText::chart_profile:
            return "Υδραυλική μηκοτομή διαχυτήρα";
        case ReportText::axis_riser:
            return "Ανυψωτήρας";
        case ReportText::axis_energy:
            return "Ειδική ενέργεια E (m)";
        case ReportText::axis_cd:
            return "Συντελεστής παροχής Cd";
        case ReportText::axis_pipe_velocity:
            return "Ταχύτητα διαχυτήρα (m/s)";
        case ReportText::axis_riser_velocity:
            return "Ταχύτητα ανυψωτήρα (m/s)";
        case ReportText::axis_discharge:
            return "Παροχή ανυψωτήρα (m³/s)";
        case ReportText::axis_froude:
            return "Πυκνομετρικός αριθμός Froude";
        case ReportText::axis_distance:
            return "Απόσταση από το θαλάσσιο άκρο (m)";
        case ReportText::axis_head:
            return "Φορτίο (m)";
        case ReportText::series_mean:
            return "Παροχή ίση με Q/N = %1 m³/s";
        case ReportText::series_band_upper:
            return "Q/N αυξημένη κατά 10 %";
        case ReportText::series_band_lower:
            return "Q/N μειωμένη κατά 10 %";
        case ReportText::series_froude_max:
            return "Μέγιστος επιτρεπόμενος (10)";
        case ReportText::series_froude_min:
            return "Ελάχιστος επιτρεπόμενος (1)";
        case ReportText::series_energy_line:
            return "Γραμμή ενέργειας (E)";
        case ReportText::series_piezometric_line:
            return "Πιεζομετρική γραμμή (E − V²/2g)";
        case ReportText::series_risers:
            return "Θέσεις ανυψωτήρων";
        case ReportText::series_landward_head:
            return "Φορτίο στο ανάντη άκρο (ανυψωτήρας %1): %2 m";
        case ReportText::series_landward_head_unknown:
            return "Φορτίο στο ανάντη άκρο";
        case ReportText::shaft_landward_head:
            return "Στο χερσαίο άκρο του, τον ανυψωτήρα N = %1, ο διαχυτήρας χρειάζεται, ως "
                   "επιλύθηκε, ειδική ενέργεια E(N) = %2 m: την ενέργεια του ανυψωτήρα 1, %3 m, "
                   "συν τις απώλειες "
                   "τριβής του αγωγού από τον ανυψωτήρα 1 ως τον N, %4 m, και τους όρους "
                   "πυκνότητας Δρ/ρ Δz, %5 m.";
        case ReportText::shaft_landward_unknown:
            return "Η ειδική ενέργεια στο χερσαίο άκρο του διαχυτήρα δεν υπολογίζεται: %1.";
        case ReportText::shaft_formula:
            return "Το φρεάτιο φόρτισης πρέπει να δίνει επιπλέον την άνωση στο βάθος του και τις "
                   "απώλειες τριβής του αγωγού από το φρεάτιο ως τον διαχυτήρα, αυξημένες κατά "
                   "10 %: H = %1 V² L f / (%2 D) + Ζτ Δρ/ρ + E(N), όπου L το μήκος διαχυτήρα, το "
                   "μήκος αυτού του αγωγού, στο οποίο λαμβάνονται οι απώλειες τριβής με την "
                   "ταχύτητα του αγωγού στον ανυψωτήρα N, Ζτ το βάθος στην έξοδο του τελευταίου "
                   "(ανάντη) ανυψωτήρα και V, f, D η ταχύτητα, ο συντελεστής τριβής και η "
                   "διάμετρος του αγωγού στον ανυψωτήρα N.";
        case ReportText::shaft_pipe:
            return "Στον ανυψωτήρα N = %1: V = %2 m/s, f = %3, D = %4 m.";
        case ReportText::shaft_head:
            return "Με μήκος διαχυτήρα L = %1 m και βάθος Ζτ = %2 m, το αναγκαίο φορτίο για τη "
                   "λειτουργία του διαχυτήρα είναι H = %3 m, %4.";
        case ReportText::shaft_head_balanced:
            return "Ο ίδιος τύπος με τις τιμές του υπολογισμού που εξισορροπείται στην Q δίνει "
                   "H = %1 m, %2.";
        case ReportText::shaft_head_balanced_unknown:
            return "Το φορτίο του υπολογισμού που εξισορροπείται στην Q δεν δίνεται: %1.";
        case ReportText::shaft_heads_differ:
            return "Τα δύο φορτία διαφέρουν: (H εξισορροπημένο − H ως επιλύθηκε) / H ως επιλύθηκε "
                   "= %1 %.";
        case ReportText::shaft_q_unreached:
            return "Η Επίλυση δεν έφτασε την Q: οι ανυψωτήρες της δίνουν Qcalc = %1 m³/s, %2 % "
                   "λιγότερο από την Q = %3 m³/s, οπότε το φορτίο ως επιλύθηκε αφορά μικρότερη "
                   "παροχή· το εξισορροπημένο αφορά την Q.";
        case ReportText::shaft_head_unknown:
            return "Με L = «%1» και Ζτ = «%2» το φορτίο H δεν υπολογίζεται: κάποιο από τα δύο "
                   "δεν διαβάζεται ως αριθμός, ή ο ανυψωτήρας N δεν υπολογίστηκε.";
        case ReportText::shaft_not_given:
            return "Το μήκος διαχυτήρα L και το βάθος Ζτ δεν δόθηκαν στο παράθυρο του φρεατίου "
                   "φόρτισης· το φορτίο H δεν υπολογίστηκε.";
        case ReportText::column_check:
            return "Έλεγχος";
        case ReportText::column_rule:
            return "Κανόνας – όριο";
        case ReportText::column_source:
            return "Πηγή";
        case ReportText::column_result:
            return "Αποτέλεσμα (%1)";
        case ReportText::checks_none:
            return "Οι έλεγχοι σχεδιασμού δεν εκτελέστηκαν.";
        case ReportText::concerned_riser:
            return "Ανυψωτήρας %1";
        case ReportText::concerned_risers:
            return "Ανυψωτήρες %1";
        case ReportText::concerned_section:
            return "Τμήμα %1";
        case ReportText::concerned_sections:
            return "Τμήματα %1";
        case ReportText::skipped_none:
            return "Κανένα βήμα δεν παραλείφθηκε.";
        case ReportText::skipped_one:
            return "Η επίλυση παρέλειψε 1 βήμα, που κράτησε την τιμή της προηγούμενης επίλυσης. "
                   "Η αιτία:";
        case ReportText::skipped_many:
            return "Η επίλυση παρέλειψε %1 βήματα (μετρώντας κάθε επανάληψη), που κράτησαν τις "
                   "τιμές της προηγούμενης επίλυσης. Οι αιτίες τους:";
        case ReportText::cross_check_method:
            return "Οι τιμές ως επιλύθηκε είναι της Επίλυσης, με την παροχή του ανυψωτήρα 1 που "
                   "επέλεξε ο τρόπος υπολογισμού της παροχής· οι ανυψωτήρες της δίνουν Qcalc, που "
                   "μπορεί να διαφέρει από την Q. Ο διαχυτήρας υπολογίζεται έπειτα δύο ακόμη "
                   "φορές, κάθε φορά με την παροχή του ανυψωτήρα 1 για την οποία οι παροχές των "
                   "ανυψωτήρων αθροίζονται στην ολική παροχή Q: εξισορροπημένος, όπως στο "
                   "πρόγραμμα (ο λόγος X από την παροχή του ίδιου του ανυψωτήρα), και με την "
                   "κλασική μέθοδο στομίων (X από την παροχή του αγωγού στη θέση του ανυψωτήρα), "
                   "η κλασική διασταύρωση. Η διασταύρωση συγκρίνει τα δύο αυτά· ελέγχει τη μέθοδο "
                   "του υπολογισμού και δεν αλλάζει τη συνολική κρίση των ελέγχων.";
        case ReportText::cross_head:
            return "Ενέργεια στο χερσαίο άκρο, E ανυψωτήρα N (m)";
        case ReportText::cross_qc:
            return "Παροχή ανυψωτήρα 1, qc (m³/s)";
        case ReportText::cross_q_sum:
            return "Άθροισμα παροχών ανυψωτήρων (m³/s)";
        case ReportText::cross_q_max:
            return "Μέγιστη παροχή ανυψωτήρα (m³/s)";
        case ReportText::cross_q_min:
            return "Ελάχιστη παροχή ανυψωτήρα (m³/s)";
        case ReportText::cross_froude_min:
            return "Ελάχιστος πυκνομετρικός αριθμός Froude";
        case ReportText::cross_froude_max:
            return "Μέγιστος πυκνομετρικός αριθμός Froude";
        case ReportText::at_riser:
            return "%1 (ανυψωτήρας %2)";
        case ReportText::not_balanced:
            return "Δεν εξισορροπήθηκε";
        case ReportText::cross_difference:
            return "Διαφορά ενέργειας στο χερσαίο άκρο, (κλασική διασταύρωση − εξισορροπημένη) / "
                   "εξισορροπημένη: %1 % (όριο %2 %).";
        case ReportText::cross_reason:
            return "%1: δεν εξισορροπήθηκε, %2.";
        case ReportText::conditions_intro_one:
            return "Ο σχεδιασμός επιλύθηκε σε 1 συνθήκη λειτουργίας, με τη δική της ολική παροχή "
                   "Q και σχετική διαφορά πυκνότητας Δρ/ρ και με τον ίδιο σχεδιασμό, συναρμογή "
                   "και παροχή υπολογισμού.";
        case ReportText::conditions_intro:
            return "Ο σχεδιασμός επιλύθηκε σε %1 συνθήκες λειτουργίας, καθεμία με τη δική της "
                   "ολική παροχή Q και σχετική διαφορά πυκνότητας Δρ/ρ και με τον ίδιο σχεδιασμό, "
                   "συναρμογή και παροχή υπολογισμού.";
        case ReportText::conditions_unsolved:
            return "Από τις %2 συνθήκες δεν επιλύθηκαν %1, επειδή η εκτέλεση διακόπηκε.";
        case ReportText::heading_condition_figures:
            return "Μεγέθη ανά συνθήκη (%1)";
        case ReportText::heading_condition_verdicts:
            return "Κρίσεις των ελέγχων ανά συνθήκη";
        case ReportText::column_condition:
            return "Α/Α";
    }
    return {};
}

}  // namespace thalmuro::greek
