// The error and the warning box: their captions, and the one modal box both show.
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace gemrow {

namespace {

MessageSink& Sink()
{
    static MessageSink sink;
    return sink;
}

void Show(MessageKind kind, const QString& caption, const QString& text)
{
    if (Sink()) {
        Sink()(kind, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void ShowError(const QString& text)
{
    Show(MessageKind::Error, QStringLiteral("Gemrow - Ошибка"), text);
}

void ShowWarning(const QString& text)
{
    Show(MessageKind::Warning, QStringLiteral("Gemrow - Предупреждение"), text);
}

void SetMessageSink(MessageSink sink)
{
    Sink() = std::move(sink);
}

} // namespace gemrow
