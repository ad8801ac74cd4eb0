// The basic values of the window layer: window ids, geometry, colours and messages.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// A window, dialog or control; 0 is none.
using WindowId = std::uint32_t;
inline constexpr WindowId kNoWindow = 0;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// A rectangle with its right and bottom edges outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

// How far a frame reaches beyond the face it holds, on each side.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Colour, Colour) = default;
};

// The numbers of the messages the window layer itself sends; the program numbers its own from
// kFirstProgramMessage.
enum StandardMessage : std::uint32_t {
    kInitDialogMessage = 1,       // a dialog is about to show
    kPaintMessage = 2,            // draw the window's face
    kCloseMessage = 3,            // the user asked to close the window
    kCommandMessage = 4,          // wParam: command or control id
    kHorizontalScrollMessage = 5, // wParam: request and thumb position; lParam: scroll bar id
    kLeftButtonDownMessage = 6,   // lParam: packed position
    kLeftButtonUpMessage = 7,
    kRightButtonUpMessage = 8,
    kMouseMoveMessage = 9,
};
inline constexpr std::uint32_t kFirstProgramMessage = 1024;

struct Message {
    std::uint32_t number = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
};

// A mouse position as a mouse message carries it: x in the low 16 bits, y in the high, both
// signed.
inline std::int32_t PackPosition(int x, int y) {
    return std::int32_t((std::uint32_t(std::uint16_t(x))) |
                        (std::uint32_t(std::uint16_t(y)) << 16));
}
inline Point UnpackPosition(std::int32_t packed) {
    return {std::int16_t(std::uint32_t(packed) & 0xFFFF),
            std::int16_t(std::uint32_t(packed) >> 16)};
}

// Requests of a horizontal scroll bar, in the low 16 bits of wParam.
enum ScrollRequest : std::uint16_t {
    kScrollLineLeft = 0,
    kScrollLineRight = 1,
    kScrollPageLeft = 2,
    kScrollPageRight = 3,
    kScrollThumbReleased = 4, // the high 16 bits hold the position, signed
    kScrollThumbDragging = 5,
    kScrollLeftEnd = 6,
    kScrollRightEnd = 7,
    kScrollEnded = 8,
};

inline std::uint32_t PackScroll(ScrollRequest request, int position) {
    return std::uint32_t(request) | (std::uint32_t(std::uint16_t(position)) << 16);
}
inline ScrollRequest ScrollRequestOf(const Message& message) {
    return ScrollRequest(message.wParam & 0xFFFF);
}
inline int ScrollPositionOf(const Message& message) {
    return std::int16_t(message.wParam >> 16);
}

// What a control reports with its command message, in the high 16 bits of wParam; the low 16
// bits hold the control's id.
enum ControlNotification : std::uint16_t {
    kNotifyClicked = 0,
    kNotifySelectionChanged = 1, // a list's or combo box's entry was chosen
    kNotifyDoubleClicked = 2,    // a list entry was double-clicked or Enter pressed on it
};

inline std::uint32_t PackCommand(int id, ControlNotification notification) {
    return std::uint32_t(std::uint16_t(id)) | (std::uint32_t(notification) << 16);
}
inline int CommandIdOf(const Message& message) {
    return int(message.wParam & 0xFFFF);
}
inline ControlNotification NotificationOf(const Message& message) {
    return ControlNotification(message.wParam >> 16);
}

// A window's procedure: every message of the window, posted or sent, arrives here.
using WindowProcedure = std::function<void(WindowId window, const Message& message)>;

} // namespace platform
