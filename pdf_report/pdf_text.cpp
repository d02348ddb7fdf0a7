#include "pdf_text.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace thalmuro {
namespace {

// Registers the faces of the library's resources with Qt once, and gives their family.
QString reportFamily() {
    static const QString family = [] {
        QString name;
        for (const char* file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
            QFile font(QString::fromLatin1(file));
            if (!font.open(QIODevice::ReadOnly)) continue;
            const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (name.isEmpty() && !families.isEmpty()) name = families.first();
        }
        return name.isEmpty() ? QStringLiteral("DejaVu Sans") : name;
    }();
    return family;
}

}  // namespace

QFont reportFont(double size, bool bold) {
    QFont font(reportFamily());
    font.setPointSizeF(size);
    font.setBold(bold);
    // Nor are letters joined into ligatures ("ff", "fi" as one glyph), which a reader that copies
    // or searches the text would get as one character in place of two.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    // Unhinted outlines give the same widths at every resolution and on every system, so that
    // the lines break and the pages end in the same places everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString layoutText(const std::string& text) {
    QString out = QString::fromStdString(text);
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return out;
}

TextBlock::TextBlock(const QString& text, const QFont& font, const QPaintDevice* device,
                     double width, Qt::Alignment alignment)
    : layout_(std::make_shared<QTextLayout>(text, font, device)) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, height_));
        height_ += line.height();
    }
    layout_->endLayout();
}

double TextBlock::naturalWidth() const {
    double widest = 0.0;
    for (int i = 0; i < lineCount(); ++i)
        widest = std::max(widest, layout_->lineAt(i).naturalTextWidth());
    return widest;
}

int TextBlock::lineCount() const {
    return layout_ ? layout_->lineCount() : 0;
}

double TextBlock::lineTop(int line) const {
    return layout_->lineAt(line).y();
}

double TextBlock::lineHeight(int line) const {
    return layout_->lineAt(line).height();
}

void TextBlock::draw(QPainter& painter, QPointF topLeft) const {
    if (layout_) layout_->draw(&painter, topLeft);
}

void TextBlock::drawLine(QPainter& painter, int line, QPointF topLeft) const {
    layout_->lineAt(line).draw(&painter, topLeft);
}

}  // namespace thalmuro
