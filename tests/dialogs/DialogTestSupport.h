// Shared pieces of the dialog tests: recorded message boxes checked against those expected, a folder for each
// test's file, and closing nested modal dialogs.
#pragma once

#include "FakeServices.h"
#include "ShownCheck.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace gemrow::test {

// The message boxes the dialogs under test are given, noted in a list. Made for each test in init(), before any
// dialog, and checked in cleanup().
class MessageLog : public RecordedMessages {
public:
    // The boxes the test expects (ErrorBox, WarningBox), in order; none unless it says otherwise.
    void Expect(QStringList expected) { m_expected = std::move(expected); }
    // For cleanup(): fails the test on a message it did not expect, and on one it expected that never showed.
    void CheckShown() const { test::CheckShown("message boxes", shown, m_expected); }

private:
    QStringList m_expected;
};

// The test class of a dialog that reads or writes a file: each test gets a folder of its own for the file, and the
// message boxes the dialog is given, made before any dialog because its creation may already report. The test
// class's init() and cleanup() call StartTest() and EndTest(), which checks the messages shown.
class DialogFileTest : public QObject {
protected:
    void StartTest()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        messages.emplace();
    }
    void EndTest()
    {
        messages->CheckShown();
        messages.reset();
        m_dir.reset();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<MessageLog> messages;
};

// The dialog's control of that name and kind; a test asking for one the dialog lacks stops there.
template <class Widget>
Widget* ControlOf(const QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Closes dialog with result as soon as it is on screen, running whileShown first; looks again on each
// turn of the event loop, and gives up after `turns` so that a dialog that never opens cannot hang a test.
inline void CloseWhenShown(QDialog& dialog, int result = QDialog::Accepted, std::function<void()> whileShown = {},
                           int turns = 1000)
{
    QTimer::singleShot(0, &dialog, [&dialog, result, whileShown, turns] {
        if (dialog.isVisible()) {
            if (whileShown)
                whileShown();
            dialog.done(result);
        } else if (turns > 0) {
            CloseWhenShown(dialog, result, whileShown, turns - 1);
        }
    });
}

} // namespace gemrow::test
