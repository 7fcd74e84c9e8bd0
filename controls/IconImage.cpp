// The icon kept and painted over the whole component.
#include "IconImage.h"

#include <QPainter>

namespace gemrow {

IconImage::IconImage(QWidget* parent) : QWidget(parent) {}

void IconImage::setIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void IconImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect());
}

} // namespace gemrow
