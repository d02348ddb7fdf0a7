#include "pdf_render.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "pdf_chart.h"
#include "pdf_document_info.h"
#include "pdf_text.h"

namespace thalmuro {
namespace {

// An A4 page and its parts, in millimetres from its top left corner: the header's line and the
// rule below it, the body, which holds the report, and the footer's line. The pages stand
// upright; a table too wide for an upright page lies on a page turned on its side.
constexpr double kShortSide = 210.0;
constexpr double kLongSide = 297.0;
constexpr double kSideMargin = 20.0;
constexpr double kHeaderTop = 11.0;
constexpr double kHeaderRule = 16.5;
constexpr double kBodyTop = 22.0;
constexpr double kBottomMargin = 20.0;
constexpr double kFooterBottom = 16.0;

double pageWidth(bool landscape) {
    return landscape ? kLongSide : kShortSide;
}
double pageHeight(bool landscape) {
    return landscape ? kShortSide : kLongSide;
}
double bodyWidth(bool landscape) {
    return pageWidth(landscape) - 2.0 * kSideMargin;
}
double bodyBottom(bool landscape) {
    return pageHeight(landscape) - kBottomMargin;
}

// Type sizes and the spaces between blocks, in points.
constexpr double kTitleSize = 16.0;
constexpr double kHeadingSizes[] = {13.5, 11.0};
constexpr double kBodySize = 10.0;
constexpr double kTableSize = 9.0;
// The smallest size a table is set in to fit its words whole, and the steps down to it.
constexpr double kSmallestTableSize = 7.0;
constexpr double kTableSizeStep = 0.5;
constexpr double kFrameSize = 8.5;
constexpr double kAfterTitle = 10.0;
constexpr double kBeforeHeadings[] = {16.0, 11.0};
constexpr double kAfterHeadings[] = {6.0, 4.0};
constexpr double kBeforeParagraph = 5.0;
constexpr double kBeforeTable = 8.0;
constexpr double kBeforeChart = 12.0;
// The space between a table's rules and the text of its cells.
constexpr double kCellPaddingX = 4.0;
constexpr double kCellPaddingY = 2.5;
// A word is measured a little wide, so that rounding in the layout never breaks it.
constexpr double kWordAllowance = 0.5;
// A list of names and values has no rules: its rows are set a little apart instead.
constexpr double kListPaddingY = 1.5;
// The lines of a paragraph that must stand together at the foot of a page: a single line left
// there would read as a stray.
constexpr int kOpeningLines = 2;

const QColor kTextColour(0x00, 0x00, 0x00);
const QColor kHeadingColour(0x1B, 0x36, 0x5D);
const QColor kFrameTextColour(0x50, 0x50, 0x50);
const QColor kFrameRuleColour(0x9A, 0x9A, 0x9A);
const QColor kTableRuleColour(0x30, 0x30, 0x30);
const QColor kRowRuleColour(0xC4, 0xC4, 0xC4);
const QColor kHeadingRowShade(0xE6, 0xEA, 0xF0);

constexpr const char* kCreator = "Thalmuro";

// Draws a placed piece with its top left corner at the given point.
using Drawing = std::function<void(QPainter&, QPointF)>;

struct Piece {
    double top = 0.0;
    Drawing draw;
};

struct Page {
    bool landscape = false;
    std::vector<Piece> pieces;
};

// The pieces of the report placed down the bodies of the pages, one after the other.
class Flow {
  public:
    Flow() : pages_(1) {}

    bool landscape() const { return pages_.back().landscape; }
    // Goes on upright or on a page turned on its side: the page in hand when nothing stands on
    // it yet, else the next.
    void turn(bool landscape) {
        if (!atTop()) pages_.emplace_back();
        pages_.back().landscape = landscape;
        y_ = top_;
        bottom_ = millimetres(bodyBottom(landscape));
    }

    // Starts a block `space` below what stands above it, on a new page unless `keep` (the
    // block's opening, with what must stay with it) fits below that. The space is dropped at
    // the top of a page.
    void start(double space, double keep) {
        if (atTop()) return;
        if (y_ + space + keep > bottom_ + kSlack) {
            newPage();
        } else {
            y_ += space;
        }
    }
    // Whether a piece `height` high fits below the last, or stands at the top of a page, where
    // it must go whatever its height.
    bool fits(double height) const { return atTop() || y_ + height <= bottom_ + kSlack; }
    void newPage() {
        pages_.push_back({landscape(), {}});
        y_ = top_;
    }
    void place(double height, Drawing draw) {
        pages_.back().pieces.push_back({y_, std::move(draw)});
        y_ += height;
    }
    std::vector<Page> pages() && { return std::move(pages_); }

  private:
    bool atTop() const { return pages_.back().pieces.empty(); }

    // Rounding in the sums of heights must not push a piece that fits exactly to the next page.
    static constexpr double kSlack = 1e-6 * millimetres(1.0);
    double top_ = millimetres(kBodyTop);
    double bottom_ = millimetres(bodyBottom(false));
    double y_ = top_;
    std::vector<Page> pages_;
};

// A block of the report, laid out to the width of the body.
class Block {
  public:
    virtual ~Block() = default;
    virtual double spaceBefore() const = 0;
    // The part of the block that must stand on one page with a heading above it: its first
    // lines or rows, or all of it.
    virtual double opening() const = 0;
    // A heading goes to the next page with the opening of the block after it; that block then
    // starts `spaceAfter()` below it.
    virtual bool keptWithNext() const { return false; }
    virtual double spaceAfter() const { return 0.0; }
    // Whether the block lies on a page turned on its side.
    virtual bool landscape() const { return false; }
    virtual void place(Flow& flow) const = 0;
};

// A paragraph, which may run from one page onto the next between its lines, or a heading (or
// the report's title), which stays whole and with what follows.
class TextPart : public Block {
  public:
    TextPart(TextBlock text, QColor colour, double spaceBefore, std::optional<double> heading)
        : text_(std::move(text)), colour_(colour), spaceBefore_(spaceBefore), heading_(heading) {}

    double spaceBefore() const override { return spaceBefore_; }
    double opening() const override {
        const int lines = heading_ ? text_.lineCount() : std::min(text_.lineCount(), kOpeningLines);
        return lines == 0 ? 0.0 : text_.lineTop(lines - 1) + text_.lineHeight(lines - 1);
    }
    bool keptWithNext() const override { return heading_.has_value(); }
    double spaceAfter() const override { return heading_.value_or(0.0); }
    void place(Flow& flow) const override {
        for (int line = 0; line < text_.lineCount(); ++line) {
            const double height = text_.lineHeight(line);
            if (!flow.fits(height)) flow.newPage();
            flow.place(height,
                       [text = text_, colour = colour_, line](QPainter& painter, QPointF at) {
                           painter.setPen(colour);
                           text.drawLine(painter, line, at - QPointF(0.0, text.lineTop(line)));
                       });
        }
    }

  private:
    TextBlock text_;
    QColor colour_;
    double spaceBefore_;
    std::optional<double> heading_;  // the space after a heading; none for a paragraph
};

// A table laid out in its columns: each cell's text wrapped to its column.
struct TableGrid {
    struct Row {
        std::vector<TextBlock> cells;
        double height = 0.0;
    };
    std::vector<double> left;  // of each column's text
    double width = 0.0;
    double paddingY = 0.0;
    std::optional<Row> headings;
    std::vector<Row> rows;

    void drawCells(QPainter& painter, const Row& row, QPointF at) const {
        painter.setPen(kTextColour);
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            row.cells[c].draw(painter, at + QPointF(left[c], paddingY));
    }
};

void drawRule(QPainter& painter, QPointF from, double width, QColor colour, double thickness) {
    painter.setPen(QPen(colour, points(thickness), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, from + QPointF(width, 0.0));
}

// The widest word of a text laid out for Qt, and its width.
struct Word {
    QString text;
    double width = 0.0;
};

Word widestWord(const QString& text, const QFontMetricsF& metrics) {
    Word widest;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char(' ') && text[i] != QChar::LineSeparator) {
            continue;
        }
        if (i > start) {
            const QString word = text.mid(start, i - start);
            const double width = metrics.horizontalAdvance(word);
            if (width > widest.width) widest = {word, width};
        }
        start = i + 1;
    }
    return widest;
}

// The space between a column's rules and its text: in a table set smaller, less.
double paddingX(bool list, double size) {
    return points(list ? kCellPaddingX : kCellPaddingX * size / kTableSize);
}

// Widens the columns narrower than `least` (the room for their widest word) to it, taking the
// room from the others in proportion to what they have beyond their own least, so that the
// shares given are kept as far as they can be without breaking a word. When the table is too
// narrow for every column's widest word, the shares stand and long words break.
void fitWords(std::vector<double>& widths, const std::vector<double>& least) {
    double need = 0.0;
    double spare = 0.0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (widths[c] < least[c]) {
            need += least[c] - widths[c];
        } else {
            spare += widths[c] - least[c];
        }
    }
    if (need == 0.0 || need > spare) return;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] =
            widths[c] < least[c] ? least[c] : widths[c] - need * (widths[c] - least[c]) / spare;
    }
}

// A table with a heading row, which is shaded between rules and repeats at the top of every
// page the table runs onto, and light rules between the rows; or, without headings, a plain
// list of names and values. A row never splits across pages.
class TablePart : public Block {
  public:
    // A table with headings is set in the size of tables on an upright page; where its widest
    // words do not fit whole side by side, in a smaller size down to the smallest, then on a page
    // turned on its side from the size of tables down again. Only a table too wide for that
    // breaks its longest words. A list is set in the size of the text, upright.
    TablePart(const ReportTable& table, const QPaintDevice* device)
        : grid_(std::make_shared<TableGrid>()) {
        std::size_t columns = table.headings.size();
        for (const std::vector<std::string>& row : table.rows)
            columns = std::max(columns, row.size());
        std::vector<double> shares(columns, 1.0);
        const bool given = table.widths.size() == columns &&
                           std::all_of(table.widths.begin(), table.widths.end(), [](double share) {
                               return std::isfinite(share) && share > 0.0;
                           });
        if (given) shares = table.widths;
        double total = 0.0;
        for (const double share : shares)
            total += share;

        // The widest word of each column in the face of its heading and in that of its cells:
        // the same words are the widest in every size.
        const bool list = table.headings.empty();
        std::vector<QString> headingWords(columns);
        std::vector<QString> cellWords(columns);
        {
            const double size = list ? kBodySize : kTableSize;
            const QFontMetricsF metrics(reportFont(size), device);
            const QFontMetricsF headingMetrics(reportFont(size, true), device);
            for (std::size_t c = 0; c < columns; ++c) {
                if (c < table.headings.size()) {
                    headingWords[c] =
                        widestWord(layoutText(table.headings[c]), headingMetrics).text;
                }
                Word widest;
                for (const std::vector<std::string>& cells : table.rows) {
                    if (c >= cells.size()) continue;
                    const Word word = widestWord(layoutText(cells[c]), metrics);
                    if (word.width > widest.width) widest = word;
                }
                cellWords[c] = widest.text;
            }
        }
        // The room each column needs at `size` for its widest word, so that no word is broken.
        const auto leastAt = [&](double size) {
            const QFontMetricsF metrics(reportFont(size), device);
            const QFontMetricsF headingMetrics(reportFont(size, true), device);
            std::vector<double> least(columns);
            for (std::size_t c = 0; c < columns; ++c) {
                least[c] = std::max(headingMetrics.horizontalAdvance(headingWords[c]),
                                    metrics.horizontalAdvance(cellWords[c])) +
                           2.0 * paddingX(list, size) + points(kWordAllowance);
            }
            return least;
        };
        const auto fits = [](const std::vector<double>& least, bool landscape) {
            double sum = 0.0;
            for (const double width : least)
                sum += width;
            return sum <= millimetres(bodyWidth(landscape));
        };
        double size = list ? kBodySize : kTableSize;
        std::vector<double> least = leastAt(size);
        // The first size and page in which the words fit; else the smallest size on its side.
        const auto choose = [&] {
            for (const bool landscape : {false, true}) {
                for (double tried = kTableSize; tried >= kSmallestTableSize - 1e-9;
                     tried -= kTableSizeStep) {
                    least = leastAt(tried);
                    if (!fits(least, landscape)) continue;
                    size = tried;
                    landscape_ = landscape;
                    return;
                }
            }
            size = kSmallestTableSize;
            landscape_ = true;
            least = leastAt(size);
        };
        if (!list && !fits(least, false)) choose();

        const double width = millimetres(bodyWidth(landscape_));
        const QFont font = reportFont(size);
        const QFont headingFont = reportFont(size, true);
        const double padding = paddingX(list, size);
        std::vector<double> columnWidths;
        for (const double share : shares)
            columnWidths.push_back(width * share / total);
        fitWords(columnWidths, least);

        grid_->width = width;
        grid_->paddingY = points(list ? kListPaddingY : kCellPaddingY * size / kTableSize);
        double x = 0.0;
        for (const double columnWidth : columnWidths) {
            grid_->left.push_back(x + padding);
            x += columnWidth;
        }
        const auto layOutRow = [&](const std::vector<std::string>& cells, const QFont& face) {
            TableGrid::Row row;
            double tallest = 0.0;
            for (std::size_t c = 0; c < columns; ++c) {
                const bool numeric = c < table.numeric.size() && table.numeric[c];
                row.cells.emplace_back(layoutText(c < cells.size() ? cells[c] : std::string()),
                                       face, device,
                                       std::max(columnWidths[c] - 2.0 * padding, points(1.0)),
                                       numeric ? Qt::AlignRight : Qt::AlignLeft);
                tallest = std::max(tallest, row.cells.back().height());
            }
            row.height = tallest + 2.0 * grid_->paddingY;
            return row;
        };
        if (!list) grid_->headings = layOutRow(table.headings, headingFont);
        for (const std::vector<std::string>& cells : table.rows)
            grid_->rows.push_back(layOutRow(cells, font));
    }

    bool landscape() const override { return landscape_; }

    double spaceBefore() const override { return kBeforeTable; }
    double opening() const override {
        return (grid_->headings ? grid_->headings->height : 0.0) +
               (grid_->rows.empty() ? 0.0 : grid_->rows.front().height);
    }
    void place(Flow& flow) const override {
        if (columnsEmpty()) return;
        const bool list = !grid_->headings;
        placeHeadings(flow);
        bool rowOnPage = false;
        for (std::size_t i = 0; i < grid_->rows.size(); ++i) {
            const double height = grid_->rows[i].height;
            if (!flow.fits(height) && (rowOnPage || list)) {
                placeBottomRule(flow);
                flow.newPage();
                placeHeadings(flow);
            }
            flow.place(height, [grid = grid_, i, list](QPainter& painter, QPointF at) {
                const TableGrid::Row& row = grid->rows[i];
                grid->drawCells(painter, row, at);
                if (!list) {
                    drawRule(painter, at + QPointF(0.0, row.height), grid->width, kRowRuleColour,
                             0.3);
                }
            });
            rowOnPage = true;
        }
        placeBottomRule(flow);
    }

  private:
    bool columnsEmpty() const { return grid_->left.empty(); }

    void placeHeadings(Flow& flow) const {
        if (!grid_->headings) return;
        flow.place(grid_->headings->height, [grid = grid_](QPainter& painter, QPointF at) {
            const TableGrid::Row& row = *grid->headings;
            painter.fillRect(QRectF(at, QSizeF(grid->width, row.height)), kHeadingRowShade);
            drawRule(painter, at, grid->width, kTableRuleColour, 0.8);
            drawRule(painter, at + QPointF(0.0, row.height), grid->width, kTableRuleColour, 0.5);
            grid->drawCells(painter, row, at);
        });
    }
    // The rule that closes the table, or its part on a page; a list has none.
    void placeBottomRule(Flow& flow) const {
        if (!grid_->headings) return;
        flow.place(0.0, [width = grid_->width](QPainter& painter, QPointF at) {
            drawRule(painter, at, width, kTableRuleColour, 0.8);
        });
    }

    std::shared_ptr<TableGrid> grid_;
    bool landscape_ = false;
};

// A chart, kept whole on one page.
class ChartPart : public Block {
  public:
    ChartPart(const ReportChart& chart, const NumberLocale& locale, const QPaintDevice* device,
              double width)
        : chart_(std::make_shared<ChartDrawing>(chart, locale, device, width)) {}

    double spaceBefore() const override { return kBeforeChart; }
    double opening() const override { return chart_->height(); }
    void place(Flow& flow) const override {
        flow.place(chart_->height(),
                   [chart = chart_](QPainter& painter, QPointF at) { chart->draw(painter, at); });
    }

  private:
    std::shared_ptr<ChartDrawing> chart_;
};

std::unique_ptr<Block> makeBlock(const ReportBlock& block, const NumberLocale& locale,
                                 const QPaintDevice* device, double width) {
    return std::visit(
        [&](const auto& part) -> std::unique_ptr<Block> {
            using Part = std::decay_t<decltype(part)>;
            if constexpr (std::is_same_v<Part, ReportHeading>) {
                const std::size_t level = part.level <= 1 ? 0 : 1;
                return std::make_unique<TextPart>(
                    TextBlock(layoutText(part.text), reportFont(kHeadingSizes[level], true), device,
                              width),
                    kHeadingColour, kBeforeHeadings[level], kAfterHeadings[level]);
            } else if constexpr (std::is_same_v<Part, ReportParagraph>) {
                return std::make_unique<TextPart>(
                    TextBlock(layoutText(part.text), reportFont(kBodySize, part.emphasised), device,
                              width),
                    kTextColour, kBeforeParagraph, std::nullopt);
            } else if constexpr (std::is_same_v<Part, ReportTable>) {
                return std::make_unique<TablePart>(part, device);
            } else {
                return std::make_unique<ChartPart>(part, locale, device, width);
            }
        },
        block);
}

// The report's title and blocks placed on pages: a heading is never left at the foot of a
// page, but goes to the next with the opening of the block it heads. A block that lies on its
// side starts a page turned so, with the headings that head it; the block after it starts an
// upright page again.
std::vector<Page> layOut(const CalculationReport& report, const QPaintDevice* device) {
    const double width = millimetres(bodyWidth(false));
    std::vector<std::unique_ptr<Block>> blocks;
    if (!report.title.empty()) {
        blocks.push_back(std::make_unique<TextPart>(
            TextBlock(layoutText(report.title), reportFont(kTitleSize, true), device, width),
            kHeadingColour, 0.0, kAfterTitle));
    }
    for (const ReportBlock& block : report.blocks)
        blocks.push_back(makeBlock(block, report.locale, device, width));

    // What each block needs to find room for before it starts: a heading its own height, the
    // space after it and what the next block needs, down a run of headings to the first block
    // that is not one.
    std::vector<double> keep(blocks.size());
    std::vector<bool> landscape(blocks.size());
    for (std::size_t i = blocks.size(); i-- > 0;) {
        keep[i] = blocks[i]->opening();
        landscape[i] = blocks[i]->landscape();
        if (blocks[i]->keptWithNext() && i + 1 < blocks.size()) {
            keep[i] += points(blocks[i]->spaceAfter()) + keep[i + 1];
            landscape[i] = landscape[i + 1];
        }
    }
    Flow flow;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (landscape[i] != flow.landscape()) flow.turn(landscape[i]);
        const double space = i > 0 && blocks[i - 1]->keptWithNext() ? blocks[i - 1]->spaceAfter()
                                                                    : blocks[i]->spaceBefore();
        flow.start(points(space), keep[i]);
        blocks[i]->place(flow);
    }
    return std::move(flow).pages();
}

// The header (the running title over a rule) and the footer (the page's number and the count)
// of a page.
void drawPageFrame(QPainter& painter, const QPaintDevice* device, bool landscape,
                   const QString& header, const QString& footer) {
    const QFont font = reportFont(kFrameSize);
    const QFontMetricsF metrics(font, device);
    const double left = millimetres(kSideMargin);
    const double width = millimetres(bodyWidth(landscape));
    painter.setFont(font);
    painter.setPen(kFrameTextColour);
    painter.drawText(QPointF(left, millimetres(kHeaderTop) + metrics.ascent()),
                     metrics.elidedText(header, Qt::ElideRight, width));
    drawRule(painter, QPointF(left, millimetres(kHeaderRule)), width, kFrameRuleColour, 0.5);
    painter.setPen(kFrameTextColour);
    painter.drawText(QPointF(left + (width - metrics.horizontalAdvance(footer)) / 2.0,
                             millimetres(pageHeight(landscape) - kFooterBottom) + metrics.ascent()),
                     footer);
}

// Qt's PDF writer embeds the fonts in the order of a hash table, which follows the process's
// random hash seed: the same report would give other bytes in the next run of the program. While
// a report is drawn, new hash tables take the fixed seed; those made elsewhere meanwhile take it
// too, which only gives up their guard against contrived keys. A seed the program fixed itself
// stays fixed.
class FixedHashSeed {
  public:
    FixedHashSeed() : wasFixed_(static_cast<std::size_t>(QHashSeed::globalSeed()) == 0) {
        QHashSeed::setDeterministicGlobalSeed();
    }
    ~FixedHashSeed() {
        if (!wasFixed_) QHashSeed::resetRandomGlobalSeed();
    }
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;

  private:
    bool wasFixed_;
};

}  // namespace

QByteArray renderCalculationReport(const CalculationReport& report) {
    const FixedHashSeed seed;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        const auto turn = [&writer](bool landscape) {
            writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4),
                            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                            QPageLayout::Millimeter));
        };
        turn(false);
        // The writer's own document information, which withDocumentInfo replaces below by one
        // with the author and without the date.
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QString::fromLatin1(kCreator));
        const std::vector<Page> pages = layOut(report, &writer);

        // The running title stands on one line.
        QString header = QString::fromStdString(report.running_header);
        header.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString count = QString::fromStdString(formatCount(static_cast<long>(pages.size())));

        // A page turned on its side takes its layout as it begins.
        turn(pages.front().landscape);
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const bool landscape = pages[p].landscape;
            if (p > 0) {
                if (landscape != pages[p - 1].landscape) turn(landscape);
                writer.newPage();
            }
            QString footer = QString::fromStdString(report.page_label);
            footer.replace(QLatin1String("%1"),
                           QString::fromStdString(formatCount(static_cast<long>(p + 1))));
            footer.replace(QLatin1String("%2"), count);
            drawPageFrame(painter, &writer, landscape, header, footer);
            // Nothing of the body runs into the header or the footer, not even a row taller
            // than a whole page.
            const QRectF body(QPointF(millimetres(kSideMargin), millimetres(kBodyTop)),
                              QPointF(millimetres(pageWidth(landscape) - kSideMargin),
                                      millimetres(bodyBottom(landscape))));
            painter.save();
            painter.setClipRect(
                body.adjusted(-points(2.0), -points(2.0), points(2.0), points(2.0)));
            for (const Piece& piece : pages[p].pieces)
                piece.draw(painter, QPointF(body.left(), piece.top));
            painter.restore();
        }
        painter.end();
    }
    return withDocumentInfo(
        bytes,
        {QString::fromStdString(report.title), QString::fromStdString(report.author),
         QString::fromLatin1(kCreator), QStringLiteral("Qt ") + QString::fromLatin1(qVersion())});
}

}  // namespace thalmuro
