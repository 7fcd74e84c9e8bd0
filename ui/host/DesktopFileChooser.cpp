// The two file dialogs, set up afresh before every showing.
#include "DesktopFileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace gemrow {

namespace {

// Title, filter, default suffix, overwrite question, and the start folder (left alone when empty).
void ConfigureSavedGameDialog(QFileDialog& dialog, SavedGameDialog kind, const QString& startFolder)
{
    const bool save = kind == SavedGameDialog::Save;
    dialog.setWindowTitle(save ? QCoreApplication::translate("gemrow::FileChooser", "Сохраните игру в файл")
                               : QCoreApplication::translate("gemrow::FileChooser", "Выберите файл с сохраненной игрой"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes names of files that do not exist; the command then says it cannot open them.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The filter reads the same in every language.
    dialog.setNameFilter(QStringLiteral("Gemrow saved games (.gmr) (*.gmr)"));
    dialog.setDefaultSuffix(QStringLiteral("gmr"));
    dialog.setSizeGripEnabled(true);
    // Left alone when the player has no home folder: the dialog then starts wherever Qt starts it.
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
}

} // namespace

QString DesktopFileChooser::ChooseFile(QWidget& owner, SavedGameDialog kind, const QString& startFolder)
{
    const QString name = kind == SavedGameDialog::Save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog");
    auto* dialog = owner.findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QFileDialog(&owner);
        dialog->setObjectName(name);
    }
    ConfigureSavedGameDialog(*dialog, kind, startFolder);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace gemrow
