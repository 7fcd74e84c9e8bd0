// What every dialog of the game shares: a fixed size with a title bar and a close box only, the window's face,
// and controls made when the dialog is first shown, so that creating the dialogs at start-up makes none.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace gemrow {

class GameDialog : public QDialog {
    Q_OBJECT
public:
    GameDialog(QWidget* parent, const char* name, const QString& caption, QSize size);

    // The controls, made now if they are not yet.
    void EnsureControls();

    void setVisible(bool visible) override;

protected:
    // Makes the dialog's controls; called once, before the dialog first shows.
    virtual void CreateControls() = 0;
    bool HasControls() const { return m_hasControls; }

private:
    bool m_hasControls = false;
};

} // namespace gemrow
