// Carrying out drawing calls and icons on a window's face image with Qt.
#pragma once

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <string_view>

#include "platform/drawing.h"

namespace platform {

QFont QtFont(const Font& font);
QColor QtColour(Colour colour);

void PaintDrawCall(QImage& face, const DrawCall& call);
// The named icon as a 32 by 32 picture; a null picture when there is no such icon.
QPixmap IconPixmap(std::string_view name);
// The pointer shown while a list is being sorted.
QCursor SortingCursor();

} // namespace platform
