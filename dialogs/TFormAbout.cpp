// TFormAbout.
#include "TFormAbout.h"

#include "QelLabels.h"
#include "WindowLook.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace {

QFont SansSerif(int pixels)
{
    return gemrow::PixelFont(QStringLiteral("MS Sans Serif"), pixels, false, QFont::SansSerif);
}

// Centred in its box at a fixed size, whatever the length of the text.
template <class Label>
Label* PlaceLabel(QWidget* parent, const char* name, const QString& text, const QRect& box)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(box);
    return label;
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About Gemrow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(237, 250);
    setFont(SansSerif(11));

    ImageGameIcon = new QLabel(this);
    ImageGameIcon->setObjectName(QStringLiteral("ImageGameIcon"));
    ImageGameIcon->setGeometry(102, 8, 32, 32);
    ImageGameIcon->setPixmap(gemrow::GameIconPixmap(32));

    LabelGameName = PlaceLabel<QLabel>(this, "LabelGameName", QStringLiteral("Игра Gemrow"), {54, 48, 129, 23});
    LabelGameName->setFont(gemrow::PixelFont(QStringLiteral("Times New Roman"), 21, false, QFont::Serif));
    gemrow::SetTextColour(LabelGameName, gemrow::TextColour::Red);

    LabelGameVer = PlaceLabel<QLabel>(this, "LabelGameVer", QStringLiteral("Версия 1.1"), {54, 72, 129, 13});
    LabelGameVer->setFont(SansSerif(11));
    gemrow::SetTextColour(LabelGameVer, gemrow::TextColour::Black);

    LabelAuthor = PlaceLabel<QLabel>(this, "LabelAuthor", QStringLiteral("Написал сию программу:"), {8, 96, 220, 13});

    LabelAuthorName = PlaceLabel<QLabel>(this, "LabelAuthorName", QStringLiteral("Команда Gemrow"), {8, 112, 220, 13});
    LabelAuthorName->setFont(SansSerif(13));
    gemrow::SetTextColour(LabelAuthorName, gemrow::TextColour::Green);

    LabelAuthorPage =
        PlaceLabel<QLabel>(this, "LabelAuthorPage", QStringLiteral("Домашняя страничка автора:"), {8, 136, 220, 13});

    // The home page carries its scheme and is opened as written; the bare mail address gets "mailto:".
    UrlLabelAuthorPage = PlaceLabel<TQelUrlLabel>(this, "UrlLabelAuthorPage",
                                                  QStringLiteral("https://example.org"), {66, 152, 105, 16});
    UrlLabelAuthorPage->setFont(SansSerif(13));
    UrlLabelAuthorPage->setGoToUrlOnClick(true);

    LabelAuthorMail = PlaceLabel<QLabel>(this, "LabelAuthorMail", QStringLiteral("E-Mail автора:"), {8, 176, 220, 13});

    MailLabelAuthorAddr = PlaceLabel<TQelMailLabel>(this, "MailLabelAuthorAddr",
                                                    QStringLiteral("team@example.org"), {70, 192, 97, 16});
    MailLabelAuthorAddr->setFont(SansSerif(13));
    MailLabelAuthorAddr->setMailOnClick(true);

    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(81, 216, 75, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormAbout::ButtonOkClick);
}

void TFormAbout::showEvent(QShowEvent* event)
{
    if (const QScreen* desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void TFormAbout::ButtonOkClick()
{
    close();
}
