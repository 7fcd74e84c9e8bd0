// Message boxes and a link opener that only note what they were given, for tests of the windows that use them.
#pragma once

#include "MessageBoxes.h"
#include "QelLabels.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace gemrow::test {

class RecordedMessages : public MessageBoxes {
public:
    void Show(MessageKind kind, const QString& caption, const QString& text) override
    {
        kinds.push_back(kind);
        captions << caption;
        texts << text;
    }

    std::vector<MessageKind> kinds;
    QStringList captions;
    QStringList texts;
};

class RecordedLinks final : public LinkOpener {
public:
    void Open(const QUrl& address) override { opened << address.toString(); }

    QStringList opened;
};

} // namespace gemrow::test
