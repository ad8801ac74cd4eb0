// The Qt widgets of controls.
#include "platform/qt/control_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/message_queue.h"
#include "platform/qt/qt_painting.h"
#include "platform/qt/text_codec.h"

namespace platform {

namespace {

// Check boxes and radio buttons that leave their check to the dialog procedure.
class PlainCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    void nextCheckState() override {}
};

class PlainRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void nextCheckState() override {}
};

void PostCommand(const WindowRecord& control) {
    PostWindowMessage(control.parent, {kCommandMessage, std::uint32_t(control.controlId), 0});
}

Qt::Alignment QtAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

ScrollRequest RequestOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return kScrollLineLeft;
    case QAbstractSlider::SliderSingleStepAdd:
        return kScrollLineRight;
    case QAbstractSlider::SliderPageStepSub:
        return kScrollPageLeft;
    case QAbstractSlider::SliderPageStepAdd:
        return kScrollPageRight;
    case QAbstractSlider::SliderToMinimum:
        return kScrollLeftEnd;
    case QAbstractSlider::SliderToMaximum:
        return kScrollRightEnd;
    default:
        return kScrollThumbDragging;
    }
}

QScrollBar* ScrollBar(const WindowRecord& control, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    const WindowId parentId = control.parent;
    const WindowId id = control.id;
    const int controlId = control.controlId;
    auto post = [=](ScrollRequest request, int position) {
        PostWindowMessage(parentId,
                          {kHorizontalScrollMessage, PackScroll(request, position), controlId});
    };
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [=](int action) {
        const ScrollRequest request = RequestOf(action);
        post(request, bar->sliderPosition());
        if (request != kScrollThumbDragging) {
            // The bar moves only when the procedure sets its position.
            if (const WindowRecord* record = FindWindow(id)) {
                bar->setSliderPosition(record->scrollPosition);
            }
        }
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [=] {
        post(kScrollThumbReleased, bar->sliderPosition());
        QMetaObject::invokeMethod(
            bar,
            [=] {
                if (const WindowRecord* record = FindWindow(id)) {
                    bar->setValue(record->scrollPosition);
                }
            },
            Qt::QueuedConnection);
    });
    return bar;
}

} // namespace

QWidget* CreateControlWidget(const WindowRecord& control, QWidget* parent) {
    const QString text = FromWindows1252(control.text);
    switch (control.control) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.isDefault);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button,
                         [control] { PostCommand(control); });
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new PlainCheckBox(text, parent);
        QObject::connect(box, &QCheckBox::clicked, box, [control] { PostCommand(control); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new PlainRadioButton(text, parent);
        radio->setAutoExclusive(false);
        QObject::connect(radio, &QRadioButton::clicked, radio, [control] { PostCommand(control); });
        return radio;
    }
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        return label;
    }
    case ControlKind::StaticIcon:
        return new QLabel(parent);
    case ControlKind::NumberEdit: {
        auto* edit = new QLineEdit(text, parent);
        const WindowId id = control.id;
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         [id](const QString& typed) { NoteControlText(id, ToWindows1252(typed)); });
        return edit;
    }
    case ControlKind::HorizontalScrollBar:
        return ScrollBar(control, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    }
    return new QWidget(parent);
}

void SyncControlWidget(const WindowRecord& control, QWidget& widget) {
    widget.setObjectName(QStringLiteral("control-%1").arg(control.controlId));
    widget.setGeometry(control.rect.left, control.rect.top, control.rect.width(),
                       control.rect.height());
    widget.setEnabled(control.enabled);
    widget.setVisible(control.visible);
    const QString text = FromWindows1252(control.text);
    switch (control.control) {
    case ControlKind::PushButton:
        static_cast<QPushButton&>(widget).setText(text);
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        auto& button = static_cast<QAbstractButton&>(widget);
        button.setText(text);
        button.setChecked(control.checked);
        break;
    }
    case ControlKind::StaticText: {
        auto& label = static_cast<QLabel&>(widget);
        label.setText(text);
        label.setAlignment(QtAlignment(control.alignment));
        break;
    }
    case ControlKind::StaticIcon:
        static_cast<QLabel&>(widget).setPixmap(IconPixmap(control.iconName));
        break;
    case ControlKind::NumberEdit: {
        auto& edit = static_cast<QLineEdit&>(widget);
        if (edit.text() != text) {
            edit.setText(text);
        }
        break;
    }
    case ControlKind::HorizontalScrollBar: {
        auto& bar = static_cast<QScrollBar&>(widget);
        bar.setRange(control.scrollMinimum, control.scrollMaximum);
        bar.setPageStep(1);
        bar.setValue(control.scrollPosition);
        break;
    }
    case ControlKind::GroupBox:
        static_cast<QGroupBox&>(widget).setTitle(text);
        break;
    }
}

} // namespace platform
