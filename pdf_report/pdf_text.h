// What the pages of the calculation report are drawn with: the length units of the PDF
// document, the fonts (the DejaVu faces the library carries) and blocks of wrapped text.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>
#include <string>

class QPainter;
class QPaintDevice;
class QTextLayout;

namespace thalmuro {

// The document is drawn at 1200 dots per inch; lengths are given in points (1/72 inch) and
// millimetres and turned into dots here.
inline constexpr int kDotsPerInch = 1200;
inline constexpr double points(double value) {
    return value * kDotsPerInch / 72.0;
}
inline constexpr double millimetres(double value) {
    return value * kDotsPerInch / 25.4;
}

// The report's face, DejaVu Sans, at `size` points, in bold when asked. The faces are taken
// from the library's resources, never from the system, so that the report looks the same on
// every system and in every PDF reader (the document embeds them); a character they lack is
// not taken from another font.
QFont reportFont(double size, bool bold = false);

// A report text as Qt lays it out: its line feeds (and CR LF pairs) as line breaks.
QString layoutText(const std::string& text);

// A text wrapped into lines of a given width, between words and, for a word wider than the
// width alone, inside it: nothing is cut off. Copies share one layout.
class TextBlock {
  public:
    TextBlock() = default;
    TextBlock(const QString& text, const QFont& font, const QPaintDevice* device, double width,
              Qt::Alignment alignment = Qt::AlignLeft);

    double height() const { return height_; }
    // The width of the longest line.
    double naturalWidth() const;
    int lineCount() const;
    double lineTop(int line) const;
    double lineHeight(int line) const;

    // Draws the whole text, or one line, with the top of the block at `topLeft`.
    void draw(QPainter& painter, QPointF topLeft) const;
    void drawLine(QPainter& painter, int line, QPointF topLeft) const;

  private:
    std::shared_ptr<QTextLayout> layout_;
    double height_ = 0.0;
};

}  // namespace thalmuro
