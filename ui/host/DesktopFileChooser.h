// The save and load file dialogs of a real run.
#pragma once

#include "FileChooser.h"

namespace gemrow {

// SaveDialog and OpenDialog, made on first use and then kept by owner, like its other parts.
class DesktopFileChooser final : public FileChooser {
public:
    QString ChooseFile(QWidget& owner, SavedGameDialog kind, const QString& startFolder) override;
};

} // namespace gemrow
