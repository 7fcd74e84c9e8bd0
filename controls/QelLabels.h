// Labels that report the mouse entering and leaving, and the web and mail links built on them.
#pragma once

#include "LinkOpener.h"

#include <QLabel>
#include <QUrl>

#include <functional>

class QEnterEvent;

// A label with mouse-enter, mouse-leave and click handlers and a hook that runs once, at its first paint.
class TQelLabel : public QLabel {
    Q_OBJECT
public:
    // Handlers receive the label itself as sender; an empty handler is skipped.
    using Handler = std::function<void(QObject* sender)>;

    explicit TQelLabel(QWidget* parent = nullptr);

    Handler OnMouseEnter;
    Handler OnMouseLeave;
    // A click is a left-button press and release both on the label; a double click counts once.
    Handler OnClick;

protected:
    // Runs before the first paint is drawn, when whoever built the label has assigned its handlers.
    virtual void FirstPaint();

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool FirstPaintPending = true;

private:
    bool m_leftPressed = false;
};

// What the web and mail links share: at the first paint they take over the three handlers and wrap the ones found.
class TQelLinkLabel : public TQelLabel {
    Q_OBJECT
public:
    // The caption, with the prefix in front when it holds no ":" anywhere.
    QString Address() const;

    Handler SavedOnClick;
    Handler SavedOnMouseEnter;
    Handler SavedOnMouseLeave;

protected:
    TQelLinkLabel(const QString& prefix, gemrow::LinkOpener& opener, QWidget* parent);

    // What the first paint of either link does: saves the three handlers found and puts the link's own in place.
    void TakeOverHandlers(Handler click, Handler mouseEnter, Handler mouseLeave);
    // The pointer over the link: underlined with the hand cursor; off it: plain with the default cursor.
    void ShowHovered(bool hovered);
    // Opens the address when the switch is on; whether it opened is not asked.
    void OpenIfSwitchedOn();

    bool m_openOnClick = true;

private:
    QString m_prefix;
    gemrow::LinkOpener& m_opener;
};

// A blue web link; a caption without a scheme is opened as "http://" followed by it.
class TQelUrlLabel : public TQelLinkLabel {
    Q_OBJECT
    Q_PROPERTY(bool GoToUrlOnClick READ GoToUrlOnClick WRITE setGoToUrlOnClick)
public:
    explicit TQelUrlLabel(gemrow::LinkOpener& opener, QWidget* parent = nullptr);

    bool GoToUrlOnClick() const { return m_openOnClick; }
    void setGoToUrlOnClick(bool on) { m_openOnClick = on; }

    // The label's own handlers from its first paint on; each runs the one it found after itself.
    void UrlMouseEnter(QObject* sender);
    void UrlMouseLeave(QObject* sender);
    void UrlClick(QObject* sender);

protected:
    void FirstPaint() override;
};

// A blue mail link; a caption without a scheme is opened as "mailto:" followed by it.
class TQelMailLabel : public TQelLinkLabel {
    Q_OBJECT
    Q_PROPERTY(bool MailOnClick READ MailOnClick WRITE setMailOnClick)
public:
    explicit TQelMailLabel(gemrow::LinkOpener& opener, QWidget* parent = nullptr);

    bool MailOnClick() const { return m_openOnClick; }
    void setMailOnClick(bool on) { m_openOnClick = on; }

    // The label's own handlers from its first paint on; each runs the one it found after itself.
    void MailMouseEnter(QObject* sender);
    void MailMouseLeave(QObject* sender);
    void MailClick(QObject* sender);

protected:
    void FirstPaint() override;
};
