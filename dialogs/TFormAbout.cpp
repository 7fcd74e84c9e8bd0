// TFormAbout: the labels centred in their boxes, the web and mail links, and OK.
#include "TFormAbout.h"

#include "IconImage.h"
#include "QelLabels.h"
#include "WindowLook.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

QFont SansSerif(int pixels)
{
    return gemrow::PixelFont(gemrow::Face::MsSansSerif, pixels, false, QFont::SansSerif);
}

// The box a label was laid out in, kept on it so that a new face (another zoom's) fits it anew.
const char* const kLaidOutBox = "gemrow-laid-out-box";

// Centred in its box at a fixed size, whatever the length of the text. The scalable face that stands in for the
// bitmap face on scaled screens is a little wider at the larger sizes and reaches further below the line: there
// a box grows, about its centre and downwards, into the free space around it, so the text stays whole and where
// it was.
void FitBox(QLabel* label)
{
    QRect box = label->property(kLaidOutBox).toRect();
    if (gemrow::ScaledScreens()) {
        const QFontMetrics metrics(label->font());
        const QPoint centre = box.center();
        box.setWidth(std::max(box.width(), metrics.horizontalAdvance(label->text()) + 2));
        box.moveCenter(QPoint(centre.x(), box.center().y()));
        box.setHeight(std::max(box.height(), metrics.height()));
    }
    label->setGeometry(box);
}

template <class Label, class... Args>
Label* PlaceLabel(QWidget* parent, const char* name, QRect box, const QFont& font, Args&... args)
{
    auto* label = new Label(args..., parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setProperty(kLaidOutBox, box);
    label->installEventFilter(parent);
    return label;
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    FitBox(label);
}

} // namespace

TFormAbout::TFormAbout(gemrow::LinkOpener& links, QWidget* parent)
    : GameDialog(parent, "FormAbout", QSize(237, 250)), m_links(links)
{
    RetranslateUi();
}

void TFormAbout::CreateControls()
{
    ImageGameIcon = new gemrow::IconImage(this);
    ImageGameIcon->setObjectName(QStringLiteral("ImageGameIcon"));
    ImageGameIcon->setGeometry(102, 8, 32, 32);
    ImageGameIcon->setIcon(gemrow::GameIcon());

    LabelGameName = PlaceLabel<QLabel>(this, "LabelGameName", {54, 48, 129, 23},
                                       gemrow::PixelFont(gemrow::Face::TimesNewRoman, 21, false, QFont::Serif));
    gemrow::SetCaptionColour(LabelGameName, gemrow::TextColour::Red);

    LabelGameVer = PlaceLabel<QLabel>(this, "LabelGameVer", {54, 72, 129, 13}, SansSerif(11));
    gemrow::SetCaptionColour(LabelGameVer, gemrow::TextColour::Black);

    LabelAuthor = PlaceLabel<QLabel>(this, "LabelAuthor", {8, 96, 220, 13}, font());

    LabelAuthorName = PlaceLabel<QLabel>(this, "LabelAuthorName", {8, 112, 220, 13}, SansSerif(13));
    gemrow::SetCaptionColour(LabelAuthorName, gemrow::TextColour::Green);

    LabelAuthorPage = PlaceLabel<QLabel>(this, "LabelAuthorPage", {8, 136, 220, 13}, font());

    // The home page carries its scheme and is opened as written; the bare mail address gets "mailto:". Neither is
    // a text to translate.
    UrlLabelAuthorPage = PlaceLabel<TQelUrlLabel>(this, "UrlLabelAuthorPage", {66, 152, 105, 16}, SansSerif(13), m_links);
    SetLabelText(UrlLabelAuthorPage, QStringLiteral("https://example.org"));
    UrlLabelAuthorPage->setGoToUrlOnClick(true);

    LabelAuthorMail = PlaceLabel<QLabel>(this, "LabelAuthorMail", {8, 176, 220, 13}, font());

    MailLabelAuthorAddr =
        PlaceLabel<TQelMailLabel>(this, "MailLabelAuthorAddr", {70, 192, 97, 16}, SansSerif(13), m_links);
    SetLabelText(MailLabelAuthorAddr, QStringLiteral("team@example.org"));
    MailLabelAuthorAddr->setMailOnClick(true);

    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(81, 216, 75, 25);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormAbout::ButtonOkClick);
}

void TFormAbout::RetranslateUi()
{
    setWindowTitle(tr("About Gemrow"));
    if (!HasControls())
        return;
    ImageGameIcon->setAccessibleName(tr("Значок игры"));
    SetLabelText(LabelGameName, tr("Игра Gemrow"));
    SetLabelText(LabelGameVer, tr("Версия %1").arg(QStringLiteral(GEMROW_VERSION)));
    SetLabelText(LabelAuthor, tr("Написал сию программу:"));
    SetLabelText(LabelAuthorName, tr("Команда Gemrow"));
    SetLabelText(LabelAuthorPage, tr("Домашняя страничка автора:"));
    SetLabelText(LabelAuthorMail, tr("E-Mail автора:"));
    ButtonOk->setText(tr("OK"));
}

// Centred each time it is opened; a spontaneous show is the window coming back with the restored program, and
// it stays where the player left it.
void TFormAbout::showEvent(QShowEvent* event)
{
    const QScreen* desktop = screen();
    if (!event->spontaneous() && desktop) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && label->property(kLaidOutBox).isValid())
            FitBox(label);
    }
    return GameDialog::eventFilter(watched, event);
}

void TFormAbout::ButtonOkClick()
{
    close();
}
