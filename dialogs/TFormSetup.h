// The Setup dialog: reads the settings file when created, writes it on OK.
#pragma once

#include "GamePaths.h"
#include "GameState.h"
#include "WindowServices.h"

#include "GameDialog.h"
#include "MessageBoxes.h"
#include "ZoomOffer.h"
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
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

    // The steps the zoom's list offers and the one it shows, and where OK applies a step picked. Without it,
    // every step is offered and the stored one shown.
    void SetZoomOffer(gemrow::ZoomOffer& zoom) { m_zoom = &zoom; }

protected:
    void CreateControls() override;
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ButtonOkClick();
    void ButtonCancelClick();
    // The guard of a text that a game in play keeps: the player name.
    void EditPlayerNameChange(std::size_t at);
    void CheckBoxAnimateMoveClick();

    // The widgets that show one row of the settings table: an edit for a text, a radio button for each value an
    // integer offers or a drop-down list of them, a box for a flag. At the index of the row's entry in the
    // dialog's own table.
    struct RowWidgets {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        std::vector<QRadioButton*> choices;
        QComboBox* list = nullptr;
        QCheckBox* box = nullptr;
        // What the dialog showed when it opened: a text that OK finds unchanged keeps its stored bytes.
        QString shownText;
        int shownChoice = -1;
    };
    // A text row's stored bytes as its edit shows them.
    QString StoredText(std::size_t at) const;
    // Fills a text's list once and selects the entry of the stored bytes, the first where none names them.
    void ListTextChoices(std::size_t at);
    // Ticks the button of the value; a value no button offers ticks none.
    void TickChoice(std::size_t at, std::int32_t value);
    // Fills the list with the values offered now and selects the one shown.
    void ListChoices(std::size_t at);

    gemrow::GameState& m_state;
    gemrow::WindowServices& m_services;
    gemrow::MessageBoxes& m_messages;
    gemrow::PlayerFile m_settings;
    bool m_restoringName = false;
    gemrow::ZoomOffer* m_zoom = nullptr;

    std::vector<RowWidgets> m_widgets;
    std::vector<QGroupBox*> m_groups; // by the dialog's groups, made with their first control
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
