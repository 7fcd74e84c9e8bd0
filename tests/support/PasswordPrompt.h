// The password dialog's question as a player reads it, and an answer as a player types it.
#pragma once

#include "TFormPass.h"

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QTest>

namespace gemrow::test {

// The prompt label's accessible name: the text as it shows, each "&" of a name once, as typed. The dialog makes
// its label when first shown or asked; before that there is no prompt to read.
inline QString ShownPrompt(const TFormPass& form)
{
    auto* label = form.findChild<QLabel*>(QStringLiteral("LabelAsk"));
    QAccessibleInterface* face = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no prompt yet)");
}

// Types text key by key into widget, Cyrillic included (QTest::keyClicks knows only ASCII).
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace gemrow::test
