// The Open and Save As dialogs under Qt.
#include "platform/qt/qt_file_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace platform {

// Runs a modal Open or Save As dialog set up from the request, and returns the chosen path with
// the number of the chosen filter, counted from 1. Cancelling gives a default-made result.
FileDialogResult RunQtFileDialog(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        // In Qt "*.*" matches only names with a dot, so it becomes "*".
        const QString pattern =
            filter.pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(filter.pattern);
        // The description is cut at " (" because the pattern is added again after it; without one,
        // find gives npos and all of it stays.
        filters << QString::fromStdString(
                       filter.description.substr(0, filter.description.find(" ("))) +
                       QStringLiteral(" (") + pattern + QStringLiteral(")");
    }
    dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    dialog.setDirectory(QFile::decodeName(request.folder.c_str()));
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    // indexOf gives -1 for an unknown filter, which then counts as the first.
    const int filter = int(filters.indexOf(dialog.selectedNameFilter()));
    return {std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString()),
            filter < 0 ? 1 : filter + 1};
}

} // namespace platform
