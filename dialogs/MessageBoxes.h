// The message boxes through which file operations and dialogs report a failure or a refusal, and ask before a
// command that cannot be taken back.
#pragma once

#include <QString>

namespace gemrow {

enum class MessageKind { Error, Warning };

// Where the windows' messages go: modal boxes on the desktop (DesktopMessageBoxes). Every window that reports
// gets it where it is made.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Returns once the player has read the text.
    virtual void Show(MessageKind kind, const QString& caption, const QString& text) = 0;
    // Asks a yes-or-no question whose answer is no unless the player says yes: true for yes.
    virtual bool Confirm(const QString& caption, const QString& question) = 0;

    void ShowError(const QString& text);   // caption "Gemrow - Ошибка"
    void ShowWarning(const QString& text); // caption "Gemrow - Предупреждение"
};

} // namespace gemrow
