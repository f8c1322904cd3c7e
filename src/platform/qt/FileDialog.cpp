#include "platform/qt/FileDialog.h"

#include "platform/qt/Convert.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qtui {

std::string askSaveFileName(const std::string& title, const std::string& proposed, const std::string& filter,
                            QWidget* parent) {
    const QFileInfo start(qs(proposed));
    QFileDialog dialog(parent, qs(title), start.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.empty()) dialog.setNameFilter(qs(filter));
    if (!start.suffix().isEmpty()) dialog.setDefaultSuffix(start.suffix());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? std::string() : utf8(chosen.front());
}

} // namespace qtui
