// A one-line caption in bold, drawn the way the desktop fakes bold for a face that has no bold design.
#pragma once

#include <QLabel>

namespace gemrow {

// Each glyph is drawn twice, one pixel apart, and advances one pixel further; the whole text is one pixel wider
// again for the overhang. With a face that has a real bold design it is an ordinary bold label.
class BoldCaption : public QLabel {
    Q_OBJECT
public:
    BoldCaption(const QString& text, const QFont& face, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new face (another zoom's, RefitFonts) decides anew how the bold is made, and the caption fits its text.
    void changeEvent(QEvent* event) override;

private:
    void TakeFace(const QFont& face);

    bool m_simulated = false;
    bool m_takingFace = false;
};

} // namespace gemrow
