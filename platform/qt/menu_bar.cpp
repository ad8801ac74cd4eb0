// The Qt menu bar and shortcuts of the main window, built from the menu model.
#include "platform/qt/menu_bar.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include "platform/menu.h"
#include "platform/qt/text_codec.h"

namespace platform {

namespace {

// Turns the menu model into Qt menus, recursing into nodes with children, and gives the window one
// shortcut for each accelerator. Menu actions and shortcuts alike end in ChooseMenuCommand, with
// the id copied into the lambda, so none of them points into the model later. Building can be
// repeated, since setMenuBar disposes of the former bar.
void AddNodes(QMenu& menu, const std::vector<MenuNode>& nodes) {
    for (const MenuNode& node : nodes) {
        if (node.separator) {
            menu.addSeparator();
        } else if (!node.children.empty()) {
            AddNodes(*menu.addMenu(FromWindows1252(node.text)), node.children);
        } else {
            QString text = FromWindows1252(node.text);
            if (!node.hint.empty()) {
                // Qt shows the part after a tab in the shortcut column; it binds no key.
                text += QLatin1Char('\t') + FromWindows1252(node.hint);
            }
            QAction* action = menu.addAction(text);
            action->setEnabled(!node.greyed);
            const int id = node.id;
            QObject::connect(action, &QAction::triggered, action, [id] { ChooseMenuCommand(id); });
        }
    }
}

} // namespace

void BuildMenuBar(QMainWindow& window) {
    auto* bar = new QMenuBar(&window);
    for (const MenuNode& menu : MainMenu()) {
        AddNodes(*bar->addMenu(FromWindows1252(menu.text)), menu.children);
    }
    window.setMenuBar(bar);
    // Only the main window's own keys: the help window's, a child of it, stay.
    for (QShortcut* old : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        // Two shortcuts on the same keys would be ambiguous to Qt, and neither would emit
        // activated.
        delete old;
    }
    for (const Accelerator& key : MainAccelerators()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(key.key)), &window);
        const int command = key.command;
        QObject::connect(shortcut, &QShortcut::activated, shortcut,
                         [command] { ChooseMenuCommand(command); });
    }
}

} // namespace platform
