// The two message boxes through which file operations and dialogs report a failure or a refusal.
#pragma once

#include <QString>

#include <functional>

namespace gemrow {

enum class MessageKind { Error, Warning };

// Modal, owned by the application: the text unchanged, one OK button and the warning icon.
void ShowError(const QString& text);   // caption "Gemrow - Ошибка"
void ShowWarning(const QString& text); // caption "Gemrow - Предупреждение"

// Tests route the boxes here instead of opening them; pass an empty function to restore the real boxes.
using MessageSink = std::function<void(MessageKind kind, const QString& caption, const QString& text)>;
void SetMessageSink(MessageSink sink);

} // namespace gemrow
