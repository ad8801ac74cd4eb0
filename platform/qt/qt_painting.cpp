// Carrying out drawing calls and icons on a window's face image with Qt.
#include "platform/qt/qt_painting.h"

#include <algorithm>
#include <map>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "platform/icon_image.h"
#include "platform/qt/text_codec.h"
#include "resources/icons.h"

namespace platform {

namespace {

// Carries out drawing calls with QPainter and makes the pixmaps for icons and the sorting cursor.
// PaintDrawCall chooses by the call's kind: text goes through QtFont and PaintText, icons through
// PaintIcon, and the rest is drawn directly. An icon is a list of shapes painted in order, later
// ones over earlier ones. PaintIcon saves and restores the painter around them, so its offset,
// pens and fonts do not reach the caller's later drawing.
void PaintIcon(QPainter& painter, int x, int y, const IconImage& icon) {
    painter.save();
    painter.translate(x, y);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const IconShape& shape : icon.shapes) {
        const QRect box(shape.box.left, shape.box.top, shape.box.width(), shape.box.height());
        switch (shape.kind) {
        case IconShape::Kind::FillRect:
            painter.fillRect(box, QtColour(shape.colour));
            break;
        case IconShape::Kind::FillEllipse:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QtColour(shape.colour));
            painter.drawEllipse(box);
            break;
        case IconShape::Kind::Line:
            painter.setPen(
                QPen(QtColour(shape.colour), shape.penWidth, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(shape.from.x, shape.from.y, shape.to.x, shape.to.y);
            break;
        case IconShape::Kind::Text: {
            QFont font;
            font.setPixelSize(shape.textHeight);
            font.setBold(shape.bold);
            painter.setFont(font);
            painter.setPen(QtColour(shape.colour));
            painter.drawText(box, Qt::AlignCenter, QString::fromStdString(shape.text));
            break;
        }
        }
    }
    painter.restore();
}

// A font's pixel height is its cell height, ascent and descent together, as the game's layouts
// expect; Qt sizes fonts by their em. The ratio of the two is measured once per family.
int EmForCellHeight(const QFont& family, int cellHeight) {
    static std::map<QString, double> emPerCell;
    auto found = emPerCell.find(family.family());
    if (found == emPerCell.end()) {
        QFont probe = family;
        // A large probe keeps the rounding of ascent and descent small. If 1000 pixels of em give
        // a cell of 1150, the ratio is about 0.87, and a cell height of 16 becomes an em of 14.
        probe.setPixelSize(1000);
        const QFontMetrics metrics(probe);
        const int cell = metrics.ascent() + metrics.descent();
        found = emPerCell.emplace(family.family(), cell > 0 ? 1000.0 / cell : 1.0).first;
    }
    return std::max(1, int(cellHeight * found->second + 0.5));
}

} // namespace

QFont QtFont(const Font& font) {
    QFont qt;
    switch (font.family) {
    case FontFamily::Roman:
        qt.setFamily(QStringLiteral("Liberation Serif"));
        qt.setStyleHint(QFont::Serif);
        break;
    case FontFamily::Modern:
        qt.setFamily(QStringLiteral("Liberation Mono"));
        qt.setStyleHint(QFont::TypeWriter);
        break;
    case FontFamily::Swiss:
    case FontFamily::Default:
        qt.setFamily(QStringLiteral("Liberation Sans"));
        qt.setStyleHint(QFont::SansSerif);
        break;
    }
    // The family must be set before this, as the ratio is looked up by its name. A height of zero
    // or less counts as 16.
    qt.setPixelSize(EmForCellHeight(qt, font.pixelHeight > 0 ? font.pixelHeight : 16));
    qt.setWeight(QFont::Weight(std::clamp(font.weight, 100, 900)));
    qt.setItalic(font.italic);
    if (font.characterWidth > 0) {
        // The stretch is a percentage of the natural width, so it is measured after size, weight
        // and slant are set. A natural width of 8 and a wanted one of 6 give 75.
        const int natural = QFontMetrics(qt).averageCharWidth();
        if (natural > 0) {
            qt.setStretch(std::clamp(int(100.0 * font.characterWidth / natural + 0.5), 1, 4000));
        }
    }
    return qt;
}

QColor QtColour(Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

void PaintDrawCall(QImage& face, const DrawCall& call) {
    QPainter painter(&face);
    switch (call.kind) {
    case DrawCall::Kind::Text: {
        painter.setFont(QtFont(call.font));
        painter.setPen(QtColour(call.colour));
        const QColor background = QtColour(call.background);
        // Without opaque, the null background leaves the face as it is behind the letters.
        PaintText(painter, call.at.x, call.at.y, FromWindows1252(call.text), call.alignment, false,
                  call.opaque ? &background : nullptr);
        break;
    }
    case DrawCall::Kind::FillRect:
        painter.fillRect(
            QRect(call.rect.left, call.rect.top, call.rect.width(), call.rect.height()),
            QtColour(call.colour));
        break;
    case DrawCall::Kind::Line:
        painter.setPen(QPen(QtColour(call.colour), call.penWidth));
        painter.drawLine(call.at.x, call.at.y, call.to.x, call.to.y);
        break;
    case DrawCall::Kind::Icon:
        // For an icon the call's text holds its name; an unknown name draws nothing.
        if (const IconImage* icon = resources::FindIcon(call.text)) {
            PaintIcon(painter, call.at.x, call.at.y, *icon);
        }
        break;
    }
}

// x is the left edge, the right edge or the middle of the text, by alignment, and y its top, or
// its bottom with fromBottom. At x 100 a text 41 wide starts at 59 for Right and at 80 for Centre,
// as half of 41 is cut to 20.
void PaintText(QPainter& painter, int x, int y, const QString& text, TextAlignment alignment,
               bool fromBottom, const QColor* background) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    int left = x;
    if (alignment == TextAlignment::Right) {
        left -= width;
    } else if (alignment == TextAlignment::Centre) {
        left -= width / 2;
    }
    const int top = fromBottom ? y - metrics.height() : y;
    if (background != nullptr) {
        painter.fillRect(QRect(left, top, width, metrics.height()), *background);
    }
    // drawText expects the baseline, which lies the ascent below the top.
    painter.drawText(left, top + metrics.ascent(), text);
}

QPixmap IconPixmap(std::string_view name) {
    const IconImage* icon = resources::FindIcon(name);
    if (icon == nullptr) {
        return {};
    }
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap's contents are undefined, so it is cleared before shapes that may not cover it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintIcon(painter, 0, 0, *icon);
    return pixmap;
}

QCursor SortingCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The wider white line goes under the black one and leaves a light edge, so the shaft shows on
    // dark ground too.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(8, 4, 8, 26);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawLine(8, 4, 8, 26);
    painter.drawPolygon(QPolygon({QPoint(3, 9), QPoint(8, 3), QPoint(13, 9)}));
    painter.drawPolygon(QPolygon({QPoint(3, 21), QPoint(8, 27), QPoint(13, 21)}));
    QFont font;
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(15, 2, 16, 12), Qt::AlignCenter, QStringLiteral("A"));
    painter.drawText(QRect(15, 18, 16, 12), Qt::AlignCenter, QStringLiteral("Z"));
    // The hot spot is the tip of the upper arrow.
    return QCursor(pixmap, 8, 3);
}

} // namespace platform
