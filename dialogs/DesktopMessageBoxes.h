// The message boxes of a real run.
#pragma once

#include "MessageBoxes.h"

namespace gemrow {

// Modal, owned by the application: the text unchanged, one OK button and the warning icon; a question with Yes
// and No, No the default.
class DesktopMessageBoxes final : public MessageBoxes {
public:
    void Show(MessageKind kind, const QString& caption, const QString& text) override;
    bool Confirm(const QString& caption, const QString& question) override;
};

} // namespace gemrow
