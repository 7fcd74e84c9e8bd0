// The password dialog's question as a player reads it.
#pragma once

#include "TFormPass.h"

#include <QAccessible>
#include <QLabel>
#include <QString>

namespace gemrow::test {

// The prompt label's accessible name: the text as it shows, each "&" of a name once, as typed. The dialog makes
// its label when first shown or asked; before that there is no prompt to read.
inline QString ShownPrompt(const TFormPass& form)
{
    auto* label = form.findChild<QLabel*>(QStringLiteral("LabelAsk"));
    QAccessibleInterface* face = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no prompt yet)");
}

} // namespace gemrow::test
