// The Qt widgets of controls: made from a control's record, kept like it, and reporting the
// user's clicks, typing and scrolling to the parent's procedure as posted messages.
#pragma once

#include <QWidget>

#include "platform/windows.h"

namespace platform {

QWidget* CreateControlWidget(const WindowRecord& control, QWidget* parent);
// Shows the record's text, state, geometry and position on the widget.
void SyncControlWidget(const WindowRecord& control, QWidget& widget);

} // namespace platform
