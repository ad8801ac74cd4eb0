// The Qt widgets of controls.
#include "platform/qt/control_widgets.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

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
    // Qt calls this on a click before it emits clicked. Doing nothing here leaves the check as it
    // was while the click is still reported; the check changes when SyncControlWidget shows the
    // record's state.
    void nextCheckState() override {}
};

class PlainRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    // As for the check box: a click posts its command, but the button is not checked until the
    // record says so.
    void nextCheckState() override {}
};

// A combo box whose list stays open under its edit line. Typing chooses the first entry the
// text begins; the arrow and page keys in the edit line move through the list.
class SimpleComboWidget : public QWidget {
  public:
    // The lambdas take the control's id and not its record, so each report finds the record as it
    // is at that time. Both child widgets belong to this one and go with it.
    SimpleComboWidget(WindowId control, QWidget* parent)
        : QWidget(parent), edit(new QLineEdit(this)), list(new QListWidget(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(edit);
        layout->addWidget(list);
        // Focus given to the whole control lands in the edit line, and the list takes none, so a
        // click on an entry does not take the caret away from the typing.
        setFocusProxy(edit);
        list->setFocusPolicy(Qt::NoFocus);
        edit->installEventFilter(this);
        // textEdited comes from the user's typing and not from setText, so the text
        // SyncControlWidget sets is not reported back.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [control](const QString& typed) {
            NoteControlText(control, ToWindows1252(typed));
        });
        // currentRowChanged also comes when code moves the row, which is why SyncList blocks the
        // list's signals while it works.
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [control](int row) { NoteListSelection(control, row); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [control] { NoteListActivated(control); });
    }

    QLineEdit* edit;
    QListWidget* list;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The list handles the key as if it had the focus and reports the new row through
                // currentRowChanged. Returning true keeps the key from the edit line as well.
                QCoreApplication::sendEvent(list, event);
                return true;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
};

// Shows a record's entries on a list widget, replacing them only when they changed.
void ShowListEntries(const WindowRecord& control, QListWidget& list) {
    // The version last shown is kept on the widget as a dynamic property. A new widget has none,
    // so its first sync fills it even when the record's version is 0.
    const QVariant shown = list.property("itemsVersion");
    if (!shown.isValid() || shown.toUInt() != control.itemsVersion) {
        list.clear();
        for (const std::string& item : control.items) {
            list.addItem(FromWindows1252(item));
        }
        list.setProperty("itemsVersion", control.itemsVersion);
    }
}

// Shows a record's entries and its choice, without reporting either back as the user's.
void SyncList(const WindowRecord& control, QListWidget& list) {
    // Both clearing the list and setting its row would otherwise reach NoteListSelection and
    // overwrite the record's choice with a passing state, such as no row at all.
    const QSignalBlocker blocker(list);
    ShowListEntries(control, list);
    if (list.currentRow() != control.selection) {
        list.setCurrentRow(control.selection);
    }
    // The current row and the selected row are separate in Qt, and setCurrentRow is skipped when
    // the row already fits, so the selection is set here in either case. With no current row there
    // is nothing to select or scroll to.
    if (QListWidgetItem* chosen = list.currentItem()) {
        chosen->setSelected(true);
        list.scrollToItem(chosen);
    }
}

// The entries of a list of several choices as its widget shows them chosen.
std::vector<bool> ChosenRows(const QListWidget& list) {
    // One flag for each row, in the list's order, so that a row number is also the index into the
    // result.
    std::vector<bool> chosen(std::size_t(list.count()), false);
    for (int row = 0; row < list.count(); ++row) {
        chosen[std::size_t(row)] = list.item(row)->isSelected();
    }
    return chosen;
}

// Shows a list of several choices' entries and which of them are chosen.
void SyncMultiChoiceList(const WindowRecord& control, QListWidget& list) {
    // Without this, each setSelected below could report a half-shown set of choices, and
    // NoteListChoices would store it over the one being shown.
    const QSignalBlocker blocker(list);
    ShowListEntries(control, list);
    // Stops at the shorter of the two, so a record with fewer flags than entries is not read past
    // its end; the rows beyond keep the state they have.
    for (int row = 0; row < list.count() && row < int(control.chosenItems.size()); ++row) {
        list.item(row)->setSelected(control.chosenItems[std::size_t(row)]);
    }
}

void SyncCombo(const WindowRecord& control, QComboBox& combo) {
    // A QComboBox makes its first entry current when it is filled from empty. The block keeps that
    // from being noted as the user's choice, and the index set at the end puts the record's choice
    // in its place.
    const QSignalBlocker blocker(combo);
    const QVariant shown = combo.property("itemsVersion");
    if (!shown.isValid() || shown.toUInt() != control.itemsVersion) {
        combo.clear();
        for (const std::string& item : control.items) {
            combo.addItem(FromWindows1252(item));
        }
        combo.setProperty("itemsVersion", control.itemsVersion);
    }
    combo.setCurrentIndex(control.selection);
}

// Lines are kept with CR LF ends, as typed text is given back.
QString FromStoredLines(const std::string& text) {
    // QPlainTextEdit gives its lines back with a bare LF, so the stored text must be brought to
    // that form before the two can be compared.
    return FromWindows1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string ToStoredLines(const QString& text) {
    // Works on a copy, since replace changes the string it is called on. Each line end grows by
    // one byte: "a", LF, "b" is 3 characters in the widget and 4 bytes in the record.
    return ToWindows1252(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

// Gives the lines typed to the record, or takes back an edit that would pass the box's limit.
void NoteTypedLines(WindowId id, QPlainTextEdit& edit) {
    // The limit is held against the stored form, where a line end counts as two bytes. With a
    // limit of 4, "a", LF, "b" just fits, and one more letter makes 5 and is taken back. A limit
    // of 0 or less means none.
    const std::string lines = ToStoredLines(edit.toPlainText());
    const WindowRecord* record = FindWindow(id);
    if (record == nullptr || record->textLimit <= 0 ||
        lines.size() <= std::size_t(record->textLimit)) {
        NoteControlText(id, lines);
        return;
    }
    // An edit that is refused never reaches the record, so its text is still the last one
    // accepted.
    const QString kept = FromStoredLines(record->text);
    QTextCursor cursor = edit.textCursor();
    // Moves the caret back by as many characters as the edit added. Typing one letter into "abcd"
    // after the "b" puts the caret at 3 with 5 characters against 4, so it returns to 2. It is
    // clamped below because a cursor can stand only within the text.
    const int position = cursor.position() - int(edit.toPlainText().size() - kept.size());
    // setPlainText emits textChanged, which would call this function again from within itself.
    const QSignalBlocker blocker(edit);
    edit.setPlainText(kept);
    cursor = edit.textCursor();
    cursor.setPosition(std::clamp(position, 0, int(kept.size())));
    edit.setTextCursor(cursor);
}

void PostCommand(const WindowRecord& control) {
    // Posted and not called, so the parent's procedure runs from the message queue, after the
    // widget's own click handling is over.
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
    // Dragging the thumb ends here, as does an action with no request of its own.
    default:
        return kScrollThumbDragging;
    }
}

QScrollBar* ScrollBar(const WindowRecord& control, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    // Copied out of the record, since the lambdas outlive this call. The record itself is looked
    // up by id whenever its position is needed, and may be gone by then.
    const WindowId parentId = control.parent;
    const WindowId id = control.id;
    const int controlId = control.controlId;
    auto post = [=](ScrollRequest request, int position) {
        PostWindowMessage(parentId,
                          {kHorizontalScrollMessage, PackScroll(request, position), controlId});
    };
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [=](int action) {
        const ScrollRequest request = RequestOf(action);
        // When actionTriggered is emitted, the slider position already holds the place asked for,
        // while the value is still the old one. At 5, a step to the right posts 6 and is then put
        // back to the record's 5, until the procedure decides. A drag is not put back, or the
        // thumb would slip from under the mouse.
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
        // Queued so that it runs after Qt has finished with the release. The bar then takes
        // whatever position the record holds by that time: the one the procedure set, or the old
        // one if it set none. With the bar as context, the call is dropped when the bar is gone.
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

// Makes the widget and connects its reports; the rest of its state comes from SyncControlWidget.
// That function casts by the same control kind, so a kind given another widget class here must be
// changed there too.
QWidget* CreateControlWidget(const WindowRecord& control, QWidget* parent) {
    const QString text = FromWindows1252(control.text);
    switch (control.control) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.isDefault);
        // In a dialog, Qt would otherwise let a focused button become the default one and take the
        // Return key from the button the record marks.
        button->setAutoDefault(false);
        // The lambda holds a copy of the record as it was at creation; PostCommand reads only its
        // parent and control id.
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
        // Qt would otherwise uncheck the neighbouring radio buttons by itself and refuse to
        // uncheck the checked one, so the widgets could not follow the records one by one.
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
    case ControlKind::NumberEdit:
    case ControlKind::TextEdit: {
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
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        const WindowId id = control.id;
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [id](int row) { NoteListSelection(id, row); });
        QObject::connect(list, &QListWidget::itemActivated, list, [id] { NoteListActivated(id); });
        return list;
    }
    case ControlKind::MultiChoiceList: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        const WindowId id = control.id;
        // Reports the whole set of chosen rows after each change, not just the row that changed,
        // so the record needs no earlier state to stay right.
        QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                         [id, list] { NoteListChoices(id, ChosenRows(*list)); });
        return list;
    }
    case ControlKind::DropDownCombo: {
        auto* combo = new QComboBox(parent);
        const WindowId id = control.id;
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [id](int index) { NoteListSelection(id, index); });
        return combo;
    }
    case ControlKind::SimpleCombo:
        return new SimpleComboWidget(control.id, parent);
    case ControlKind::MultiLineEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(control.readOnly);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The Tab key moves on to the next control instead of typing a tab into the text.
        edit->setTabChangesFocus(true);
        const WindowId id = control.id;
        // textChanged comes for changes made by code too, so whatever sets this text must block
        // the signal, as SyncControlWidget and NoteTypedLines do.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [id, edit] { NoteTypedLines(id, *edit); });
        return edit;
    }
    }
    // Reached only by a kind that no case takes; the caller still gets a widget to place.
    return new QWidget(parent);
}

// Brings the widget in line with its record and may run again and again, even while the user is
// typing. The widget must be the one CreateControlWidget made for the same kind, since the casts
// below are unchecked.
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
        // This emits toggled but not clicked, so showing a check posts no command.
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
    case ControlKind::NumberEdit:
    case ControlKind::TextEdit: {
        auto& edit = static_cast<QLineEdit&>(widget);
        // Without a limit, QLineEdit's default length is put back. The limit is set before the
        // text, as setText cuts what is longer.
        edit.setMaxLength(control.textLimit > 0 ? control.textLimit : 32767);
        // Setting the text moves the caret to the end, so equal text is left alone; otherwise a
        // sync during typing would throw the caret out of the middle of a line.
        if (edit.text() != text) {
            edit.setText(text);
        }
        break;
    }
    case ControlKind::ListBox:
        SyncList(control, static_cast<QListWidget&>(widget));
        break;
    case ControlKind::MultiChoiceList:
        SyncMultiChoiceList(control, static_cast<QListWidget&>(widget));
        break;
    case ControlKind::DropDownCombo:
        SyncCombo(control, static_cast<QComboBox&>(widget));
        break;
    case ControlKind::SimpleCombo: {
        auto& combo = static_cast<SimpleComboWidget&>(widget);
        if (combo.edit->text() != text) {
            // The chosen entry's text stands selected, so typing replaces it.
            combo.edit->setText(text);
            combo.edit->selectAll();
        }
        // Runs with the list's signals blocked, so moving the row here does not send a selection
        // back over the text just shown.
        SyncList(control, *combo.list);
        break;
    }
    case ControlKind::MultiLineEdit: {
        auto& edit = static_cast<QPlainTextEdit&>(widget);
        const QString lines = FromStoredLines(control.text);
        // Replacing the text would also lose the caret's place and the undo history, so it is done
        // only when the lines differ.
        if (edit.toPlainText() != lines) {
            const QSignalBlocker blocker(edit);
            edit.setPlainText(lines);
        }
        break;
    }
    case ControlKind::HorizontalScrollBar: {
        auto& bar = static_cast<QScrollBar&>(widget);
        // The range goes first because setValue is held within it: going from 0 to 5 up to 0 to 10
        // with position 8, the old range would cut the value to 5.
        bar.setRange(control.scrollMinimum, control.scrollMaximum);
        // A page moves by one, the same as Qt's default single step: from 5, a page to the right
        // asks for 6.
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
