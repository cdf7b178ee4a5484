#include "gui/qt/filedialog.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "gui/qt/text.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

namespace vx::qt {

QStringList nameFilters(const std::vector<ui::change::FileMask>& masks) {
    QStringList filters;
    for (const auto& mask : masks) {
        QString patterns = toQt(rtl::trimmed(mask.pattern));
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = toQt(rtl::trimmed(mask.description));
        // A description that already names its patterns keeps them once.
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

QFileDialog* createFileDialog(const ui::change::FileDialogRequested& request, QWidget* parent,
                              bool native, std::function<void(std::optional<std::string>)> answer) {
    auto* dialog = new QFileDialog(parent, toQt(rtl::clipped(request.title)));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setOption(QFileDialog::DontUseNativeDialog, !native);
    bool save = request.flags & ui::FILE_Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.flags & ui::FILE_Directory) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else if (request.flags & ui::FILE_Multi) {
        dialog->setFileMode(QFileDialog::ExistingFiles);
    } else {
        dialog->setFileMode(save || (request.flags & ui::FILE_NoError) ? QFileDialog::AnyFile
                                                                       : QFileDialog::ExistingFile);
    }
    QStringList filters = nameFilters(request.masks);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    QString proposed = toQt(rtl::clipped(request.file));
    if (!proposed.isEmpty()) {
        QFileInfo info(proposed);
        if (info.isDir()) {
            dialog->setDirectory(info.absoluteFilePath());
        } else {
            // A name without a folder lies in the current folder; left to itself, the dialog
            // would start in the folder its last use showed.
            dialog->setDirectory(info.dir().exists() ? info.absolutePath() : QDir::currentPath());
            dialog->selectFile(info.fileName());
        }
    } else {
        dialog->setDirectory(QDir::currentPath());
    }
    auto once = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer, once](int result) {
        if (*once) return;
        *once = true;
        QStringList files = dialog->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty()) {
            answer(std::nullopt);
            return;
        }
        answer(fromQt(files.join(QLatin1Char('|'))));
    });
    return dialog;
}

} // namespace vx::qt
