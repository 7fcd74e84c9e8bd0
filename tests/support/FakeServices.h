// Message boxes and a link opener that only note what they were given, for tests of the windows that use them.
#pragma once

#include "MessageBoxes.h"
#include "LinkOpener.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace gemrow::test {

// A message box as the tests note and expect it: its kind, caption and text on one line, so that a box of the
// wrong kind fails a test as surely as a wrong text.
inline QString MessageLine(MessageKind kind, const QString& caption, const QString& text)
{
    return (kind == MessageKind::Error ? QStringLiteral("error") : QStringLiteral("warning")) + QStringLiteral(" \"")
           + caption + QStringLiteral("\": ") + text;
}

// The two boxes as the player sees them; the captions are spelled out here, not taken from the game.
inline QString ErrorBox(const QString& text)
{
    return MessageLine(MessageKind::Error, QStringLiteral("Gemrow - Ошибка"), text);
}
inline QString WarningBox(const QString& text)
{
    return MessageLine(MessageKind::Warning, QStringLiteral("Gemrow - Предупреждение"), text);
}

class RecordedMessages : public MessageBoxes {
public:
    void Show(MessageKind kind, const QString& caption, const QString& text) override
    {
        kinds.push_back(kind);
        captions << caption;
        texts << text;
        shown << MessageLine(kind, caption, text);
    }
    // Each question is recorded with its caption, and answered with `answer`.
    bool Confirm(const QString& caption, const QString& question) override
    {
        questions << caption + QStringLiteral(": ") + question;
        return answer;
    }

    std::vector<MessageKind> kinds;
    QStringList questions;
    bool answer = true;
    QStringList captions;
    QStringList texts;
    QStringList shown; // each box whole, as MessageLine puts it
};

class RecordedLinks final : public LinkOpener {
public:
    void Open(const QUrl& address) override { opened << address.toString(); }

    QStringList opened;
};

} // namespace gemrow::test
