// The help file beside the executable: UTF-8 HTML with the "Content" anchor the help command jumps to,
// every link inside it resolving, and every shortcut of the menu described.
#include "AssetNames.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace assettest;

namespace {

// Loads the help page afresh in each test and holds it, as HTML source or as Qt parses it, against
// what the menu and the marks need. HelpText feeds all three tests and turns bytes that do not
// decode into an empty string, on which each of them fails. Anchors collects the jump targets from
// the parsed document, so links found in the source are compared with what Qt made of it.
QString HelpText()
{
    const QByteArray bytes = ReadAll(QStringLiteral(GEMROW_HELP_FILE));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString() : text;
}

QSet<QString> Anchors(const QTextDocument& doc)
{
    QSet<QString> names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                names.insert(name);
    return names;
}

TEST(HelpFile, IsUtf8HtmlWithTheContentAnchorAndWorkingLinks)
{
    const QString html = HelpText();
    ASSERT_FALSE(html.isEmpty()) << "missing or not UTF-8: " << GEMROW_HELP_FILE;
    QTextDocument doc;
    doc.setHtml(html);
    const QSet<QString> anchors = Anchors(doc);
    EXPECT_TRUE(anchors.contains("Content"));

    // Takes links within the page alone: the value must be double-quoted and start with #, and the
    // capture is the anchor's name without it. A link to another page does not match and is not
    // checked.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const auto& match : link.globalMatch(html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(match.captured(1))) << "dangling link #" << qPrintable(match.captured(1));
    }
    // Without this a page with no matching links would pass, as the loop above would run no
    // checks.
    EXPECT_GT(links, 0);
}

TEST(HelpFile, DescribesEveryMenuCommandWithItsShortcut)
{
    const QString text = [] {
        QTextDocument doc;
        doc.setHtml(HelpText());
        return doc.toPlainText();
    }();
    const char* const commands[][2] = {
        {"Новая", "F2"},     {"Загрузить", "Ctrl+L"},   {"Сохранить", "Ctrl+S"}, {"Закончить", "Ctrl+E"},
        {"Пауза", "F12"},    {"Отменить ход", "Ctrl+Z"}, {"Выход", ""},           {"Настройки", ""},
        {"Рекорды", ""},     {"Помощь", "F1"},          {"О программе", ""},
    };
    for (const auto& [caption, shortcut] : commands) {
        QString pattern = QRegularExpression::escape(QString::fromUtf8(caption));
        // "Помощь" with "F1" becomes Помощь\s+F1\b, and the \b keeps a text saying F12 from
        // passing for F1. The shortcut is escaped because the plus in "Ctrl+L" is an operator in a
        // pattern. An empty shortcut leaves the caption alone to be found.
        if (*shortcut)
            pattern += "\\s+" + QRegularExpression::escape(QString::fromLatin1(shortcut)) + "\\b";
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << caption << " " << shortcut;
    }
}

// The help's table of marks names each colour's figure and ink as the pictures draw them.
TEST(HelpFile, TheTableOfMarksAgreesWithTheMarksDrawn)
{
    const QString html = HelpText();
    const qsizetype section = html.indexOf(QStringLiteral("name=\"Marks\""));
    ASSERT_GE(section, 0) << "no section on the marks";
    const qsizetype end = html.indexOf(QStringLiteral("</table>"), section);
    // The section is at 0 or later by now, so this also catches the -1 of a missing end tag.
    ASSERT_GT(end, section) << "no table of marks";
    const QRegularExpression row(QStringLiteral("<tr>\\s*<td>([^<]*)</td>\\s*<td>([^<]*)</td>\\s*</tr>"));
    QStringList rows;
    for (const auto& match : row.globalMatch(html.mid(section, end - section)))
        rows << match.captured(1).simplified() + " | " + match.captured(2).simplified();
    QStringList expected;
    for (const ExpectedMark& mark : kExpectedMarks)
        expected << QString::fromUtf8(mark.helpColour) + " | " + QString::fromUtf8(mark.helpMark);
    // Compares whole lists, so a missing, extra or reordered row fails as well as a wrong word.
    EXPECT_EQ(rows, expected);
}

} // namespace
