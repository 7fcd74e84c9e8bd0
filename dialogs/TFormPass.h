// The password prompt, reused for every save and load.
#pragma once

#include <QDialog>

class TFormPass : public QDialog {
    Q_OBJECT
public:
    explicit TFormPass(QWidget* parent = nullptr);
};
