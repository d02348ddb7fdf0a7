#include "pdf_chart.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace thalmuro {
namespace {

// Type sizes, in points.
constexpr double kTitleSize = 10.0;
constexpr double kAxisTitleSize = 8.5;
constexpr double kMarkSize = 8.0;
constexpr double kLegendSize = 8.5;

// The plot's height and the spaces around its parts, in points: the whole chart takes about
// half the height of a page.
constexpr double kPlotHeight = 230.0;
constexpr double kTitleGap = 6.0;
constexpr double kTickLength = 3.0;
constexpr double kMarkGap = 2.0;
constexpr double kAxisTitleGap = 4.0;
constexpr double kRightMargin = 6.0;
constexpr double kLegendGap = 8.0;
constexpr double kSampleLength = 22.0;
constexpr double kSampleGap = 4.0;
constexpr double kEntryGap = 14.0;
constexpr double kRowGap = 2.0;
constexpr double kBottomMargin = 2.0;

// The share of the values' span left free above and below them.
constexpr double kValueMargin = 0.05;

// A dash and the gap after it, in points, whatever the width of the line.
constexpr double kDash = 4.5;
constexpr double kDashGap = 2.5;
// The radius of a mark, in points, beside half the width of its outline.
constexpr double kMarkRadius = 2.2;
// The widest line drawn, in points: a wider one would hide the others.
constexpr double kWidestLine = 6.0;

const QColor kGridColour(0xD4, 0xD4, 0xD4);
const QColor kFrameColour(0x40, 0x40, 0x40);

double lineWidth(const ReportSeries& series) {
    return std::isfinite(series.width) && series.width > 0.0 ? std::min(series.width, kWidestLine)
                                                             : 1.0;
}

QPen seriesPen(const ReportSeries& series) {
    const double width = lineWidth(series);
    QPen pen(QColor(series.colour.red, series.colour.green, series.colour.blue), points(width));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    if (series.style == ReportSeries::Style::dashed) {
        // The pattern is counted in widths of the line.
        pen.setDashPattern({kDash / width, kDashGap / width});
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

double markRadius(const ReportSeries& series) {
    return points(kMarkRadius + lineWidth(series) / 2.0);
}

bool finite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

}  // namespace

ChartDrawing::ChartDrawing(const ReportChart& chart, const NumberLocale& locale,
                           const QPaintDevice* device, double width)
    : chart_(chart) {
    // The axes span the points that are drawn: those with both coordinates finite.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    double xMin = kInfinity, xMax = -kInfinity, yMin = kInfinity, yMax = -kInfinity;
    for (const ReportSeries& series : chart.series) {
        const std::size_t count = std::min(series.x.size(), series.y.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isfinite(series.x[i]) || !std::isfinite(series.y[i])) continue;
            xMin = std::min(xMin, series.x[i]);
            xMax = std::max(xMax, series.x[i]);
            yMin = std::min(yMin, series.y[i]);
            yMax = std::max(yMax, series.y[i]);
        }
    }
    xScale_ = axisScale(xMin, xMax, chart.whole_x, locale);
    // The vertical axis leaves a twentieth of the values' span free above and below them, so
    // that a limit line or a mark at the largest or smallest value is not lost in the frame; not
    // past zero, though, for values of one sign, where zero is the natural end.
    const double margin = yMin < yMax ? (yMax - yMin) * kValueMargin : 0.0;
    double yLow = yMin - margin;
    double yHigh = yMax + margin;
    if (yMin >= 0.0 && yLow < 0.0) yLow = 0.0;
    if (yMax <= 0.0 && yHigh > 0.0) yHigh = 0.0;
    yScale_ = axisScale(yLow, yHigh, false, locale);

    const QFont titleFont = reportFont(kTitleSize, true);
    const QFont axisFont = reportFont(kAxisTitleSize);
    const QFont markFont = reportFont(kMarkSize);
    const QFont legendFont = reportFont(kLegendSize);

    double top = 0.0;
    if (!chart.title.empty()) {
        TextBlock title(layoutText(chart.title), titleFont, device, width, Qt::AlignHCenter);
        top = title.height() + points(kTitleGap);
        labels_.push_back({title, QPointF(0.0, 0.0)});
    }

    std::vector<TextBlock> xMarks;
    std::vector<TextBlock> yMarks;
    double xMarkWidth = 0.0;
    double yMarkWidth = 0.0;
    for (const AxisMark& mark : xScale_.marks) {
        xMarks.emplace_back(QString::fromStdString(mark.text), markFont, device, width);
        xMarkWidth = std::max(xMarkWidth, xMarks.back().naturalWidth());
    }
    for (const AxisMark& mark : yScale_.marks) {
        yMarks.emplace_back(QString::fromStdString(mark.text), markFont, device, width);
        yMarkWidth = std::max(yMarkWidth, yMarks.back().naturalWidth());
    }
    const double markHeight = QFontMetricsF(markFont, device).lineSpacing();

    // Left of the plot: the vertical axis's title, turned upright, then the marks' texts.
    yTitle_ = TextBlock(layoutText(chart.y_axis), axisFont, device, points(kPlotHeight),
                        Qt::AlignHCenter);
    double left = yMarkWidth + points(kMarkGap + kTickLength);
    if (yTitle_.lineCount() > 0) left += yTitle_.height() + points(kAxisTitleGap);
    // Right of it, room for half the text of a mark at the plot's right edge.
    const double right = width - std::max(points(kRightMargin), xMarkWidth / 2.0);
    // Above it, room for half the text of a mark at its top.
    const double plotTop = top + markHeight / 2.0;
    plot_ = QRectF(QPointF(left, plotTop), QPointF(right, plotTop + points(kPlotHeight)));

    for (std::size_t i = 0; i < yMarks.size(); ++i) {
        const double y = map(xScale_.low, yScale_.marks[i].value).y();
        const double textLeft = left - points(kTickLength + kMarkGap) - yMarks[i].naturalWidth();
        labels_.push_back({yMarks[i], QPointF(textLeft, y - yMarks[i].height() / 2.0)});
    }
    const double marksTop = plot_.bottom() + points(kTickLength + kMarkGap);
    for (std::size_t i = 0; i < xMarks.size(); ++i) {
        const double x = map(xScale_.marks[i].value, yScale_.low).x();
        labels_.push_back({xMarks[i], QPointF(x - xMarks[i].naturalWidth() / 2.0, marksTop)});
    }
    double bottom = marksTop + markHeight;
    if (!chart.x_axis.empty()) {
        TextBlock title(layoutText(chart.x_axis), axisFont, device, plot_.width(),
                        Qt::AlignHCenter);
        labels_.push_back({title, QPointF(plot_.left(), bottom + points(kAxisTitleGap))});
        bottom += points(kAxisTitleGap) + title.height();
    }

    // The legend: the entries side by side in rows across the chart's width, each row centred;
    // an entry that does not fit in a row starts the next, and a name too long for a whole row
    // wraps within it.
    const double sample = points(kSampleLength + kSampleGap);
    double rowTop = bottom + points(kLegendGap);
    double rowWidth = 0.0;
    double rowHeight = 0.0;
    std::size_t rowStart = 0;
    const auto endRow = [&] {
        const double shift = (width - rowWidth) / 2.0;
        for (std::size_t i = rowStart; i < legend_.size(); ++i) {
            legend_[i].at.rx() += shift;
            legend_[i].textAt.rx() += shift;
        }
        rowStart = legend_.size();
        rowTop += rowHeight + points(kRowGap);
        rowWidth = 0.0;
        rowHeight = 0.0;
    };
    for (const ReportSeries& series : chart.series) {
        if (series.name.empty()) continue;
        TextBlock text(layoutText(series.name), legendFont, device, width - sample);
        const double entryWidth = sample + text.naturalWidth();
        if (legend_.size() > rowStart && rowWidth + points(kEntryGap) + entryWidth > width) {
            endRow();
        }
        const double x = legend_.size() > rowStart ? rowWidth + points(kEntryGap) : 0.0;
        const double middle = rowTop + (text.lineCount() > 0 ? text.lineHeight(0) / 2.0 : 0.0);
        legend_.push_back({&series, text, QPointF(x, middle), QPointF(x + sample, rowTop)});
        rowWidth = x + entryWidth;
        rowHeight = std::max(rowHeight, text.height());
    }
    if (legend_.size() > rowStart) endRow();
    height_ = (legend_.empty() ? bottom : rowTop - points(kRowGap)) + points(kBottomMargin);
}

QPointF ChartDrawing::map(double x, double y) const {
    const double across = (x - xScale_.low) / (xScale_.high - xScale_.low) * plot_.width();
    const double up = (y - yScale_.low) / (yScale_.high - yScale_.low) * plot_.height();
    return {chart_.x_reversed ? plot_.right() - across : plot_.left() + across,
            plot_.bottom() - up};
}

void ChartDrawing::draw(QPainter& painter, QPointF topLeft) const {
    painter.save();
    painter.translate(topLeft);
    painter.setBrush(Qt::NoBrush);

    painter.setPen(QPen(kGridColour, points(0.3)));
    for (const AxisMark& mark : xScale_.marks) {
        const double x = map(mark.value, yScale_.low).x();
        painter.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
    }
    for (const AxisMark& mark : yScale_.marks) {
        const double y = map(xScale_.low, mark.value).y();
        painter.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
    }
    painter.setPen(QPen(kFrameColour, points(0.5)));
    for (const AxisMark& mark : xScale_.marks) {
        const double x = map(mark.value, yScale_.low).x();
        painter.drawLine(QPointF(x, plot_.bottom()),
                         QPointF(x, plot_.bottom() + points(kTickLength)));
    }
    for (const AxisMark& mark : yScale_.marks) {
        const double y = map(xScale_.low, mark.value).y();
        painter.drawLine(QPointF(plot_.left() - points(kTickLength), y), QPointF(plot_.left(), y));
    }

    // Every point drawn lies within the axes' ends; the clip only keeps the marks and the ends
    // of wide lines from reaching far past the frame.
    const double overhang = points(kMarkRadius + kWidestLine / 2.0);
    painter.save();
    painter.setClipRect(plot_.adjusted(-overhang, -overhang, overhang, overhang));
    for (const ReportSeries& series : chart_.series)
        drawSeries(painter, series);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFrameColour, points(0.6)));
    painter.drawRect(plot_);

    painter.setPen(Qt::black);
    for (const Label& label : labels_)
        label.text.draw(painter, label.at);
    if (yTitle_.lineCount() > 0) {
        // Turned a quarter to the left, the text reads upwards along the plot's height.
        painter.save();
        painter.translate(0.0, plot_.bottom());
        painter.rotate(-90.0);
        yTitle_.draw(painter, QPointF(0.0, 0.0));
        painter.restore();
    }
    for (const LegendEntry& entry : legend_) {
        drawSample(painter, *entry.series, entry.at);
        painter.setPen(Qt::black);
        entry.text.draw(painter, entry.textAt);
    }
    painter.restore();
}

void ChartDrawing::drawSeries(QPainter& painter, const ReportSeries& series) const {
    const std::size_t count = std::min(series.x.size(), series.y.size());
    const QPen pen = seriesPen(series);
    painter.setBrush(Qt::NoBrush);
    if (series.style == ReportSeries::Style::marks) {
        painter.setPen(pen);
        const double radius = markRadius(series);
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF point = map(series.x[i], series.y[i]);
            if (finite(point)) painter.drawEllipse(point, radius, radius);
        }
        return;
    }
    // A coordinate that is not finite ends a run of the line; a run of a single point is drawn
    // as a dot, which a line through it alone would not show.
    QPainterPath path;
    std::vector<QPointF> dots;
    std::size_t run = 0;
    QPointF runStart;
    for (std::size_t i = 0; i <= count; ++i) {
        const QPointF point = i < count ? map(series.x[i], series.y[i]) : QPointF();
        if (i < count && finite(point)) {
            if (run == 0) {
                path.moveTo(point);
                runStart = point;
            } else {
                path.lineTo(point);
            }
            ++run;
            continue;
        }
        if (run == 1) dots.push_back(runStart);
        run = 0;
    }
    painter.strokePath(path, pen);
    if (!dots.empty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
        const double radius = pen.widthF();
        for (const QPointF& dot : dots)
            painter.drawEllipse(dot, radius, radius);
        painter.setBrush(Qt::NoBrush);
    }
}

void ChartDrawing::drawSample(QPainter& painter, const ReportSeries& series, QPointF left) const {
    painter.setPen(seriesPen(series));
    painter.setBrush(Qt::NoBrush);
    const double length = points(kSampleLength);
    if (series.style == ReportSeries::Style::marks) {
        const double radius = markRadius(series);
        painter.drawEllipse(left + QPointF(length / 2.0, 0.0), radius, radius);
    } else {
        painter.drawLine(left, left + QPointF(length, 0.0));
    }
}

}  // namespace thalmuro
