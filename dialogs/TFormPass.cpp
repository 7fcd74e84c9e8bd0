// TFormPass: a label, a masked edit as long as a saved password, Ok and Cancel ("Отмена").
#include "TFormPass.h"

#include "ShortString.h"
#include "WindowLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

constexpr int kClientWidth = 179;
constexpr int kClientHeight = 113;
constexpr int kMargin = 8;
constexpr auto kMaxPasswordLength = static_cast<qsizetype>(gemrow::PasswordText::kCapacity);

// Shows every character of a password edit as "#".
class HashPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Puts what is typed in composed form before the password's characters are counted, so that a letter typed as
// base and accent is one character, as the code page keeps it: the line edit's own limit counts the accent as well.
// Beyond the password's length, what was just typed is cut where the cursor stands after it, as that limit cuts it.
class ComposedEntry : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        QString composed = input.normalized(QString::NormalizationForm_C);
        qsizetype cursor = std::min(input.left(pos).normalized(QString::NormalizationForm_C).size(), composed.size());
        const qsizetype excess = std::min(composed.size() - kMaxPasswordLength, cursor);
        if (excess > 0) {
            composed.remove(cursor - excess, excess);
            cursor -= excess;
        }
        composed.truncate(kMaxPasswordLength);
        input = composed;
        pos = static_cast<int>(std::min(cursor, composed.size()));
        return Acceptable;
    }
};

} // namespace

TFormPass::TFormPass(QWidget* parent)
    : GameDialog(parent, "FormPass", QSize(kClientWidth, kClientHeight))
{
    RetranslateUi();
}

void TFormPass::CreateControls()
{
    LabelAsk = new QLabel(this);
    LabelAsk->setObjectName(QStringLiteral("LabelAsk"));
    // The prompt carries a name that may come from any saved game: markup in it shows as typed.
    LabelAsk->setTextFormat(Qt::PlainText);
    LabelAsk->setFont(gemrow::PixelFont(gemrow::Face::Tahoma, 11));
    LabelAsk->move(kMargin, 16);

    EditPass = new QLineEdit(this);
    EditPass->setObjectName(QStringLiteral("EditPass"));
    EditPass->setGeometry(kMargin, 32, 163, 21);
    EditPass->setFont(gemrow::PixelFont(gemrow::Face::MsSansSerif, 11, true, QFont::SansSerif));
    EditPass->setValidator(new ComposedEntry(EditPass));
    auto* style = new HashPasswordStyle;
    style->setParent(this);
    EditPass->setStyle(style);
    EditPass->setEchoMode(QLineEdit::Password);
    LabelAsk->setBuddy(EditPass); // the prompt names the edit for assistive technologies

    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(kMargin, 80, 75, 25);
    ButtonOk->setDefault(true);

    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(96, 80, 75, 25);

    setTabOrder(EditPass, ButtonOk);
    setTabOrder(ButtonOk, ButtonCancel);

    connect(ButtonOk, &QPushButton::clicked, this, &TFormPass::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormPass::ButtonCancelClick);
}

std::optional<QString> TFormPass::Ask(const QString& playerName)
{
    EnsureControls();
    m_playerName = playerName;
    ShowPrompt();
    EditPass->clear();
    if (exec() == QDialog::Rejected)
        return std::nullopt;
    return EditPass->text();
}

void TFormPass::RetranslateUi()
{
    setWindowTitle(tr("Запрос пароля"));
    if (!HasControls())
        return;
    ShowPrompt();
    ButtonOk->setText(tr("Ok"));
    ButtonCancel->setText(tr("Отмена"));
}

void TFormPass::ShowPrompt()
{
    // A label with a buddy reads "&" as the mark of its shortcut letter, and "&&" as one "&". Doubled, every "&"
    // of the name shows as typed, gives no letter a shortcut, and is read once in the edit's accessible name.
    QString name = m_playerName.value_or(tr("Игрок", "the password prompt's name before any game asked"));
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    LabelAsk->setText(tr("%1, введите пароль:").arg(name));
    LabelAsk->adjustSize();
}

void TFormPass::ButtonOkClick()
{
    accept();
}

void TFormPass::ButtonCancelClick()
{
    reject();
}

void TFormPass::showEvent(QShowEvent* event)
{
    FormShow();
    // Sizing comes before the base class centres the dialog on its parent.
    QDialog::showEvent(event);
}

void TFormPass::FormShow()
{
    // The prompt carries the player's name and is never cut: a name too wide for the dialog widens it.
    LabelAsk->adjustSize();
    setFixedSize(std::max(kClientWidth, LabelAsk->geometry().right() + 1 + kMargin), kClientHeight);
    EditPass->setFocus();
}
