// The About box: the game's name and version, its maker, and live links to the maker's home page and mail.
#pragma once

#include "GameDialog.h"

class QLabel;
class QPushButton;
class TQelUrlLabel;
class TQelMailLabel;

namespace gemrow {
class IconImage;
class LinkOpener;
}

class TFormAbout : public gemrow::GameDialog {
    Q_OBJECT
public:
    // The two links open their addresses with links.
    explicit TFormAbout(gemrow::LinkOpener& links, QWidget* parent = nullptr);

    // Children of the dialog, at fixed places in its client area; made when it is first shown.
    gemrow::IconImage* ImageGameIcon = nullptr;
    QLabel* LabelGameName = nullptr;
    QLabel* LabelGameVer = nullptr;
    QLabel* LabelAuthor = nullptr;
    QLabel* LabelAuthorName = nullptr;
    QLabel* LabelAuthorPage = nullptr;
    TQelUrlLabel* UrlLabelAuthorPage = nullptr;
    QLabel* LabelAuthorMail = nullptr;
    TQelMailLabel* MailLabelAuthorAddr = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    void CreateControls() override;
    void RetranslateUi() override;
    // Every showing opens centred on the desktop.
    void showEvent(QShowEvent* event) override;
    // A label's new face (another zoom's) fits its box anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ButtonOkClick();

private:
    gemrow::LinkOpener& m_links;
};
