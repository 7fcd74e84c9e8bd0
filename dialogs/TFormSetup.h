// The Setup dialog: reads the settings file when created, writes it on OK.
#pragma once

#include "GamePaths.h"
#include "GameState.h"
#include "WindowServices.h"

#include "GameDialog.h"
#include "MessageBoxes.h"
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSetup : public gemrow::GameDialog {
    Q_OBJECT
public:
    TFormSetup(gemrow::GameState& state, gemrow::WindowServices& services,
               const gemrow::PlayerFile& settings, gemrow::MessageBoxes& messages, QWidget* parent = nullptr);

protected:
    void CreateControls() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ButtonOkClick();
    void ButtonCancelClick();
    void EditPlayerNameChange();
    void CheckBoxAnimateMoveClick();

    QString StoredPlayerName() const;
    // The radio button that stands for each preview mode.
    QRadioButton* PreviewButton(gemrow::PreviewMode mode) const;

    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    gemrow::MessageBoxes& m_messages;
    gemrow::PlayerFile m_settings;
    bool m_restoringName = false;

    QLabel* LabelPlayerName = nullptr;
    QLineEdit* EditPlayerName = nullptr;
    QGroupBox* GroupBoxNext = nullptr;
    QRadioButton* RadioButtonNextNone = nullptr;
    QRadioButton* RadioButtonNextColors = nullptr;
    QRadioButton* RadioButtonNextCells = nullptr;
    QGroupBox* GroupBoxAnimation = nullptr;
    QCheckBox* CheckBoxAnimateDelete = nullptr;
    QCheckBox* CheckBoxAnimateMove = nullptr;
    QGroupBox* GroupBoxSound = nullptr;
    QCheckBox* CheckBoxSoundDelete = nullptr;
    QCheckBox* CheckBoxSoundSelect = nullptr;
    QCheckBox* CheckBoxSoundMove = nullptr;
    QCheckBox* CheckBoxSoundStop = nullptr;
    QCheckBox* CheckBoxSoundResult = nullptr;
    QGroupBox* GroupBoxView = nullptr;
    QCheckBox* CheckBoxBallMarks = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
