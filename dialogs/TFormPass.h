// The password prompt, created once at start-up and reused for every save and load.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Callers set LabelAsk's text, clear EditPass, exec() the dialog, and read EditPass unless it returned
// Rejected. Cancel, Esc and the close box all give Rejected.
class TFormPass : public QDialog {
    Q_OBJECT
public:
    explicit TFormPass(QWidget* parent = nullptr);

    QLabel* LabelAsk;
    QLineEdit* EditPass;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

public slots:
    void ButtonOkClick();
    void ButtonCancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};
