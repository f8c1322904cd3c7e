/*
 * Shows Qt's own save dialog and intercepts its closing, so the caller's check decides whether an
 * accepted name may close it. The dialog returns the chosen path as UTF-8, or an empty string when
 * cancelled.
 */
#include "platform/qt/FileDialog.h"

#include "platform/qt/Convert.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qtui {

namespace {

// Closes on Save only when the chosen name passes the check.
class CheckedSaveDialog : public QFileDialog {
public:
    CheckedSaveDialog(QWidget* parent, const QString& title, const QString& folder, const forms::FileCheck& accept)
        : QFileDialog(parent, title, folder), accept_(accept) {}

protected:
    // A refused name returns without calling the base done, so the dialog stays open for another
    // name; Cancel always passes through.
    void done(int result) override {
        if (result == Accepted && accept_) {
            const QStringList chosen = selectedFiles();
            if (!chosen.isEmpty() && !accept_(utf8(chosen.front()))) return;
        }
        QFileDialog::done(result);
    }

private:
    // Only a reference is held, so the check must outlive the dialog; askSaveFileName keeps both
    // on its stack.
    const forms::FileCheck& accept_;
};

} // namespace

std::string askSaveFileName(const std::string& title, const std::string& proposed, const std::string& filter,
                            const forms::FileCheck& accept, QWidget* parent) {
    // A bare proposed name has its folder resolved against the current directory.
    const QFileInfo start(qs(proposed));
    CheckedSaveDialog dialog(parent, qs(title), start.absolutePath(), accept);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.empty()) dialog.setNameFilter(qs(filter));
    // A proposed "report.csv" makes a typed "may" come back as "may.csv".
    if (!start.suffix().isEmpty()) dialog.setDefaultSuffix(start.suffix());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? std::string() : utf8(chosen.front());
}

} // namespace qtui
