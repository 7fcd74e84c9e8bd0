// The check window and dialog tests run in cleanup(): what was shown, message boxes or dialogs, against what the
// test said it expects.
#pragma once

#include <QDebug>
#include <QStringList>
#include <QTest>

namespace gemrow::test {

// Fails the current test unless `shown` is exactly `expected`, in order: an extra message fails it as surely as
// a missing one. After the test has already failed the lists are only printed, beside the failure they may
// explain.
inline void CheckShown(const char* what, const QStringList& shown, const QStringList& expected)
{
    if (shown == expected)
        return;
    const auto list = [](const QStringList& items) {
        return items.isEmpty() ? QStringLiteral("none") : '"' + items.join(QStringLiteral("\", \"")) + '"';
    };
    const QString text =
        QStringLiteral("%1 shown: %2; expected: %3").arg(QLatin1String(what), list(shown), list(expected));
    if (QTest::currentTestFailed())
        qInfo().noquote() << text;
    else
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

} // namespace gemrow::test
