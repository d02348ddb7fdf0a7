#include "calculation_report.h"

namespace thalmuro {

CalculationReport calculationReport(const ReportSources& sources) {
    CalculationReport report;
    report.locale = sources.locale;
    return report;
}

}  // namespace thalmuro
