// Texts taken away one at a time, and the pixels that change.
#include "TextContrast.h"

#include "SchemeColours.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <functional>

namespace gemrow::test {

namespace {

// One text: where it stands in the window, and how to take it away and put it back.
struct Spot {
    QString name;
    QRect place;
    // Both closures hold a bare pointer to the widget, action or item, and show() also holds a
    // copy of the text taken when the spot was made. Spots must therefore not outlive the window's
    // controls, and a text that changes between the listing and the drawing would be overwritten
    // with the old one.
    std::function<void()> hide;
    std::function<void()> show;
    bool selected = false;
};

// Converting to RGB32 fixes alpha at opaque, so two drawings can be compared pixel by pixel as
// plain QRgb values and those values can serve as hash keys.
QImage Drawn(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Finds the text as the pixels that differ between the two drawings, then picks its colour and the
// background it stands out from least. Both drawings must come from the same window at the same
// size, or shifted neighbours would count as text.
TextSample Measure(const Spot& spot, const QImage& with, const QImage& without)
{
    TextSample sample{spot.name, {}, {}, 1.0, spot.selected};
    // QImage::pixel() is valid only inside the image, so a place reaching past the window's edge
    // is clipped first. An intersection with nothing in it runs neither loop and leaves the sample
    // at a contrast of 1.
    const QRect place = spot.place.intersected(with.rect()).intersected(without.rect());
    // Grows into the bounding box of the changed pixels. The later passes stay inside it, so the
    // rest of a wide label or button does not weigh in the background count.
    QRect changed;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    if (changed.isEmpty())
        return sample; // the text cannot be told from what lies under it
    // The background: the colours the text left alone within its own bounds. The commonest decides which
    // pixel of the text stands out most; the text is then held against each colour that covers a tenth of its
    // surroundings or more (a button's shading), and the least contrast counts.
    QHash<QRgb, int> around;
    int aroundCount = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x)
            if (with.pixel(x, y) == without.pixel(x, y)) {
                ++around[with.pixel(x, y)];
                ++aroundCount;
            }
    if (around.isEmpty()) { // a text that fills its bounds: what it was drawn over
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            for (int x = changed.left(); x <= changed.right(); ++x) {
                ++around[without.pixel(x, y)];
                ++aroundCount;
            }
    }
    QRgb commonest = around.begin().key();
    // QHash has no fixed order, so equal counts go to the lower colour value and repeated runs
    // agree. The key commonest is already in the hash, so looking it up here inserts nothing
    // during the walk.
    for (auto it = around.begin(); it != around.end(); ++it)
        if (it.value() > around[commonest] || (it.value() == around[commonest] && it.key() < commonest))
            commonest = it.key();
    double strongest = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            // Smoothed glyph edges are blends of text and background and contrast less than the
            // glyph's core, so the strongest pixel is the nearest to the colour the text was
            // given.
            const double contrast = ContrastRatio(QColor(with.pixel(x, y)), QColor(commonest));
            if (contrast > strongest || (contrast == strongest && with.pixel(x, y) < sample.text.rgb())) {
                strongest = contrast;
                sample.text = QColor(with.pixel(x, y));
            }
        }
    sample.contrast = 22; // above any ratio
    for (auto it = around.begin(); it != around.end(); ++it) {
        // With 200 surrounding pixels, a colour on 19 of them is skipped (190 < 200) and one on 20
        // is kept. The commonest is kept even below a tenth, as on a smooth gradient, so at least
        // one colour replaces the starting 22.
        if (it.value() * 10 < aroundCount && it.key() != commonest)
            continue;
        const double contrast = ContrastRatio(sample.text, QColor(it.key()));
        // The background reported is the colour that gives the least contrast, which need not be
        // the commonest. Ties again go to the lower value, whatever the hash order.
        if (contrast < sample.contrast || (contrast == sample.contrast && it.key() < sample.background.rgb())) {
            sample.contrast = contrast;
            sample.background = QColor(it.key());
        }
    }
    return sample;
}

// The colour scheme tests pair samples from two runs by this name, so it must come out the same
// each time the window is made.
QString NameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// Drawn in its enabled colours although disabled: the hall of fame's grid.
bool ShowsEnabledColours(const QWidget& widget)
{
    // Compares the widget's resolved palette, not its drawing: a single text role whose disabled
    // colour differs from the active one is enough for a disabled widget to be left out.
    const QPalette& colours = widget.palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        if (colours.color(QPalette::Disabled, role) != colours.color(QPalette::Active, role))
            return false;
    return true;
}

// placeOf answers in the widget's own coordinates, and offset is the widget's origin in the
// window, which turns the answer into a place on the window's picture.
void AddActions(QWidget& widget, const QList<QAction*>& actions,
                const std::function<QRect(QAction*)>& placeOf, const QPoint& offset, QList<Spot>& spots)
{
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled() || action->text().isEmpty())
            continue;
        const QString name = NameOf(widget) + QStringLiteral(": ") + action->text();
        const QRect place = placeOf(action).translated(offset);
        const QString text = action->text();
        spots.append(
            {name, place, [action] { action->setText(QString()); }, [action, text] { action->setText(text); }});
        // A menu draws the shortcut beside the entry's text, so it becomes a second spot with the
        // same place: only the shortcut's pixels change when it is taken away. A menu bar shows no
        // shortcuts and gets no such spot.
        const QKeySequence shortcut = action->shortcut();
        if (!shortcut.isEmpty() && qobject_cast<QMenu*>(&widget))
            spots.append({name + QStringLiteral(" (shortcut)"), place,
                          [action] { action->setShortcut(QKeySequence()); },
                          [action, shortcut] { action->setShortcut(shortcut); }});
    }
}

// Cells and header are given in the coordinates of two different widgets, so each needs its own
// offset. Rows and columns in the names count from 0.
void AddTable(QTableWidget& table, const QPoint& cellsAt, const QPoint& headerAt, QList<Spot>& spots)
{
    const QString name = NameOf(table);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.columnCount(); ++col) {
            QTableWidgetItem* item = table.item(row, col);
            if (!item || item->text().isEmpty())
                continue;
            const QRect place = table.visualItemRect(item).translated(cellsAt);
            const QString text = item->text();
            Spot spot{QStringLiteral("%1[%2,%3]").arg(name).arg(row).arg(col), place,
                      [item] { item->setText(QString()); }, [item, text] { item->setText(text); }};
            // The current cell counts as selected even when the selection does not include it.
            spot.selected = item->isSelected() || (table.currentItem() == item);
            spots.append(spot);
        }
    const QHeaderView* header = table.horizontalHeader();
    if (!header->isVisible())
        return;
    for (int col = 0; col < table.columnCount(); ++col) {
        QTableWidgetItem* item = table.horizontalHeaderItem(col);
        if (!item || item->text().isEmpty())
            continue;
        const QRect place =
            QRect(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height())
                .translated(headerAt);
        const QString text = item->text();
        spots.append({QStringLiteral("%1 header[%2]").arg(name).arg(col), place, [item] { item->setText(QString()); },
                      [item, text] { item->setText(text); }});
    }
}

QList<Spot> SpotsOf(QWidget& window)
{
    QList<Spot> spots;
    QList<QWidget*> widgets{&window};
    widgets += window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // isVisibleTo() also looks at the parents up to the window, so controls on a hidden panel
        // are dropped. The window itself is always taken, since a menu or a tooltip is its own
        // only widget with text.
        if (widget != &window && !widget->isVisibleTo(&window))
            continue;
        if (!widget->isEnabled() && !ShowsEnabledColours(*widget))
            continue; // exempt: the scheme's own disabled colours
        const QPoint at = widget->mapTo(&window, QPoint(0, 0));
        const QRect place(at, widget->size());
        const QString name = NameOf(*widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            if (!text.isEmpty())
                spots.append(
                    {name, place, [label] { label->setText(QString()); }, [label, text] { label->setText(text); }});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = button->text();
            if (!text.isEmpty())
                spots.append({name, place, [button] { button->setText(QString()); },
                              [button, text] { button->setText(text); }});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            const QString title = group->title();
            if (!title.isEmpty())
                spots.append({name, place, [group] { group->setTitle(QString()); },
                              [group, title] { group->setTitle(title); }});
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QString text = edit->text();
            // Taking the text away is no edit of the player's: the dialog must not hear of it.
            const auto set = [edit](const QString& shown) {
                // The blocker lasts until the lambda returns, so it covers both the emptying and
                // the putting back.
                const QSignalBlocker quiet(edit);
                edit->setText(shown);
            };
            if (!text.isEmpty())
                spots.append({name, place, [set] { set(QString()); }, [set, text] { set(text); }});
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // visualItemRect() counts from the viewport, which starts below the header and inside
            // the frame, so the viewport's origin is mapped and not the table's.
            AddTable(*table, table->viewport()->mapTo(&window, QPoint(0, 0)),
                     table->horizontalHeader()->mapTo(&window, QPoint(0, 0)), spots);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            AddActions(*bar, bar->actions(), [bar](QAction* a) { return bar->actionGeometry(a); }, at, spots);
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            AddActions(*menu, menu->actions(), [menu](QAction* a) { return menu->actionGeometry(a); }, at, spots);
        }
    }
    return spots;
}

} // namespace

QList<TextSample> MeasureTexts(QWidget& window)
{
    // A menu or a tooltip fits itself to its texts: held at its size, the other texts stay where they are.
    const QSize minimum = window.minimumSize();
    // setFixedSize() overwrites the minimum and the maximum alike, so both are kept to be put back
    // at the end.
    const QSize maximum = window.maximumSize();
    window.setFixedSize(window.size());
    const QList<Spot> spots = SpotsOf(window);
    // This one drawing serves as the "with" picture for every spot, which holds only while each
    // show() brings the window back to how it looked here.
    const QImage with = Drawn(window);
    QList<TextSample> samples;
    for (const Spot& spot : spots) {
        // The text is back before the next spot is hidden, so no two texts are missing from one
        // picture.
        spot.hide();
        const QImage without = Drawn(window);
        spot.show();
        samples.append(Measure(spot, with, without));
    }
    window.setMinimumSize(minimum);
    window.setMaximumSize(maximum);
    return samples;
}

// Works from the document's formats alone and draws nothing, so text scrolled out of view is
// measured too.
QList<TextSample> MeasurePage(const QTextDocument& page, const QColor& text, const QColor& base)
{
    QList<TextSample> samples;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QTextTable* table = QTextCursor(block).currentTable();
        const QTextTableCell cell = table ? table->cellAt(block.position()) : QTextTableCell();
        const QBrush cellBackground = cell.isValid() ? cell.format().background() : QBrush();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A run of blanks draws no glyphs, so its colour would say nothing about reading.
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            TextSample sample;
            sample.name = QStringLiteral("page@%1 «%2»").arg(fragment.position()).arg(fragment.text().left(24));
            // An unset foreground() still returns a default brush, so the property is asked for
            // first; otherwise plain text would be measured in that brush's colour and not the
            // page's.
            sample.text = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : text;
            // The innermost background wins: the run's own, then its table cell's, then the page's
            // base.
            sample.background = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                : cellBackground.style() != Qt::NoBrush ? cellBackground.color()
                                                                        : base;
            sample.contrast = ContrastRatio(sample.text, sample.background);
            // The position counts from the start of the document. A run at 40 with length 10
            // covers 40 to 49, so a run starting at 45 on the same page under another scheme finds
            // it as its counterpart.
            sample.at = fragment.position();
            sample.length = fragment.length();
            samples.append(sample);
        }
    }
    return samples;
}

} // namespace gemrow::test
