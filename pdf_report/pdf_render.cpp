#include "pdf_render.h"

namespace thalmuro {

QByteArray renderCalculationReport(const CalculationReport&) {
    return {};
}

}  // namespace thalmuro
