// Carrying out drawing calls and icons on a window's face image with Qt.
#pragma once

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <string_view>

#include "platform/drawing.h"

namespace platform {

QFont QtFont(const Font& font);
QColor QtColour(Colour colour);

void PaintDrawCall(QImage& face, const DrawCall& call);
// Draws a text in the painter's font, left, right or centre about x, with y the top of its
// letters or, from the bottom, their bottom; opaque text fills its box first.
void PaintText(QPainter& painter, int x, int y, const QString& text, TextAlignment alignment,
               bool fromBottom, const QColor* background);
// The named icon as a 32 by 32 picture; a null picture when there is no such icon.
QPixmap IconPixmap(std::string_view name);
// The pointer shown while a list is being sorted.
QCursor SortingCursor();

} // namespace platform
