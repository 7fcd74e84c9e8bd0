// A picture component that shows an icon at its own size, drawn for the ratio of the screen it is painted on.
#pragma once

#include <QIcon>
#include <QWidget>

namespace gemrow {

class IconImage : public QWidget {
    Q_OBJECT
public:
    explicit IconImage(QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    QIcon icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};

} // namespace gemrow
