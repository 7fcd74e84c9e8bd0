// The message boxes of a real run.
#pragma once

#include "MessageBoxes.h"

namespace gemrow {

// Modal, owned by the application: the text unchanged, one OK button and the warning icon.
class DesktopMessageBoxes final : public MessageBoxes {
public:
    void Show(MessageKind kind, const QString& caption, const QString& text) override;
};

} // namespace gemrow
