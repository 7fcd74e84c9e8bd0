// Where the save and load commands get a file's name.
#pragma once

#include <QString>

class QWidget;

namespace gemrow {

enum class SavedGameDialog { Save, Open };

// The file dialogs in a real run (DesktopFileChooser); names the test chooses in tests.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file's path, or an empty string when the player cancelled. The dialog starts in startFolder;
    // an empty one leaves the choice to Qt.
    virtual QString ChooseFile(QWidget& owner, SavedGameDialog kind, const QString& startFolder) = 0;
};

} // namespace gemrow
