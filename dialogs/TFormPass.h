// The password prompt, created once at start-up and reused for every save and load.
#pragma once

#include "GameDialog.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormPass : public gemrow::GameDialog {
    Q_OBJECT
public:
    explicit TFormPass(QWidget* parent = nullptr);

    // Asks the player for a password: "<name>, введите пароль:" (in the language in use) over an empty entry of at most twelve
    // characters, each shown as "#"; a letter typed as base and accent is composed into one as it is typed.
    // Returns what was typed, or nothing when the player cancelled (Отмена, Esc or the close box).
    std::optional<QString> Ask(const QString& playerName);

private slots:
    void ButtonOkClick();
    void ButtonCancelClick();

protected:
    void CreateControls() override;
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ShowPrompt();

    std::optional<QString> m_playerName; // as it shows; none before the first question
    QLabel* LabelAsk = nullptr;
    QLineEdit* EditPass = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
