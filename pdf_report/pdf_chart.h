// A chart of the calculation report as it is drawn on a page: the title, the plot in its frame
// with the grid, the axes' marks and titles, and the legend below, which wraps its entries.
#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

#include "axis_scale.h"
#include "pdf_text.h"
#include "report_document.h"

class QPainter;
class QPaintDevice;

namespace thalmuro {

class ChartDrawing {
  public:
    // Lays `chart` out `width` wide, its marks written in `locale`. The chart must outlive the
    // drawing.
    ChartDrawing(const ReportChart& chart, const NumberLocale& locale, const QPaintDevice* device,
                 double width);

    double height() const { return height_; }
    void draw(QPainter& painter, QPointF topLeft) const;

  private:
    struct Label {
        TextBlock text;
        QPointF at;  // its top-left corner, from the chart's
    };
    struct LegendEntry {
        const ReportSeries* series = nullptr;
        TextBlock text;
        QPointF at;  // the sample's left end, level with the middle of the first line
        QPointF textAt;
    };

    void drawSeries(QPainter& painter, const ReportSeries& series) const;
    void drawSample(QPainter& painter, const ReportSeries& series, QPointF left) const;
    QPointF map(double x, double y) const;

    const ReportChart& chart_;
    AxisScale xScale_;
    AxisScale yScale_;
    QRectF plot_;
    std::vector<Label> labels_;  // the title, the axes' titles but the vertical one, the marks
    TextBlock yTitle_;           // set along the plot's height at the chart's left edge, turned
                                 // upright when drawn
    std::vector<LegendEntry> legend_;
    double height_ = 0.0;
};

}  // namespace thalmuro
