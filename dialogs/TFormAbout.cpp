// TFormAbout.
#include "TFormAbout.h"

#include "QelLabels.h"
#include "ResourceNames.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace {

QFont PixelFont(const QString& family, int pixels, QFont::StyleHint hint)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    return font;
}

QFont SansSerif(int pixels)
{
    return PixelFont(QStringLiteral("MS Sans Serif"), pixels, QFont::SansSerif);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

// The program icon at 32 x 32, decoded without Qt's icon plugin unless it is of a kind left to Qt.
QPixmap GameIcon()
{
    QFile file(gemrow::IconResource());
    const gemrow::DecodedPicture icon =
        gemrow::DecodeIcon(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (icon.pixels.isEmpty())
        return QIcon(gemrow::IconResource()).pixmap(32, 32);
    const QImage image = QImage(reinterpret_cast<const uchar*>(icon.pixels.constData()), icon.width, icon.height,
                                QImage::Format_ARGB32)
                             .copy(); // the pixels go out of scope
    return QPixmap::fromImage(image.size() == QSize(32, 32) ? image : image.scaled(32, 32, Qt::KeepAspectRatio,
                                                                                  Qt::SmoothTransformation));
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
    // Without the embedded icon the place stays empty.
    ImageGameIcon->setPixmap(GameIcon());

    LabelGameName = PlaceLabel<QLabel>(this, "LabelGameName", QStringLiteral("Игра Gemrow"), {54, 48, 129, 23});
    LabelGameName->setFont(PixelFont(QStringLiteral("Times New Roman"), 21, QFont::Serif));
    SetTextColour(LabelGameName, QColor(255, 0, 0));

    LabelGameVer = PlaceLabel<QLabel>(this, "LabelGameVer", QStringLiteral("Версия 1.1"), {54, 72, 129, 13});
    LabelGameVer->setFont(SansSerif(11));
    SetTextColour(LabelGameVer, QColor(0, 0, 0));

    LabelAuthor = PlaceLabel<QLabel>(this, "LabelAuthor", QStringLiteral("Написал сию программу:"), {8, 96, 220, 13});

    LabelAuthorName = PlaceLabel<QLabel>(this, "LabelAuthorName", QStringLiteral("Команда Gemrow"), {8, 112, 220, 13});
    LabelAuthorName->setFont(SansSerif(13));
    SetTextColour(LabelAuthorName, QColor(0, 128, 0));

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
