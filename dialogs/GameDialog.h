// What every dialog of the game shares: a fixed size with a title bar and a close box only, the window's face,
// controls made when the dialog is first shown, so that creating the dialogs at start-up makes none, and texts
// set anew in each new language.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace gemrow {

class GameDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog sets its caption with its other texts, RetranslateUi.
    GameDialog(QWidget* parent, const char* name, QSize size);

    // The controls, made now if they are not yet.
    void EnsureControls();

    void setVisible(bool visible) override;

protected:
    // Makes the dialog's controls; called once, before the dialog first shows.
    virtual void CreateControls() = 0;
    bool HasControls() const { return m_hasControls; }
    // Sets the caption, and the controls' texts once they are made, in the language in use: called by the
    // dialog's constructor, after the controls are made and whenever the language changes.
    virtual void RetranslateUi() = 0;
    void changeEvent(QEvent* event) override;

private:
    bool m_hasControls = false;
};

} // namespace gemrow
