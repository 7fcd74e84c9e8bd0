// The About box: the game's name and version, its maker, and live links to the maker's home page and mail.
#pragma once

#include <QDialog>

class IconImage;
class QLabel;
class QPushButton;
class TQelUrlLabel;
class TQelMailLabel;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // Children of the dialog, at fixed places in its client area.
    IconImage* ImageGameIcon;
    QLabel* LabelGameName;
    QLabel* LabelGameVer;
    QLabel* LabelAuthor;
    QLabel* LabelAuthorName;
    QLabel* LabelAuthorPage;
    TQelUrlLabel* UrlLabelAuthorPage;
    QLabel* LabelAuthorMail;
    TQelMailLabel* MailLabelAuthorAddr;
    QPushButton* ButtonOk;

protected:
    // Every showing opens centred on the desktop.
    void showEvent(QShowEvent* event) override;

private slots:
    void ButtonOkClick();
};
