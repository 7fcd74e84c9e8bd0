// Bold from the face where it has a bold design, otherwise each letter drawn twice, a pixel apart.
#include "BoldCaption.h"

#include "DoubleStrike.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPainter>

namespace gemrow {

namespace {

bool HasBoldDesign(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold)
            return true;
    }
    return styles.isEmpty(); // a family the database does not know falls back to one that has a bold face
}

} // namespace

BoldCaption::BoldCaption(const QString& text, const QFont& face, QWidget* parent) : QLabel(text, parent)
{
    TakeFace(face);
}

void BoldCaption::TakeFace(const QFont& face)
{
    m_takingFace = true;
    m_simulated = !HasBoldDesign(QFontInfo(face).family());
    QFont font = face;
    font.setBold(!m_simulated);
    setFont(font);
    m_takingFace = false;
}

void BoldCaption::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange || m_takingFace)
        return;
    TakeFace(font());
    adjustSize();
}

QSize BoldCaption::sizeHint() const
{
    if (!m_simulated)
        return QLabel::sizeHint();
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + static_cast<int>(text().size()) + 1, metrics.height());
}

void BoldCaption::paintEvent(QPaintEvent* event)
{
    if (!m_simulated) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    DrawDoubleStruck(painter, font(), palette().color(QPalette::WindowText), text());
}

} // namespace gemrow
