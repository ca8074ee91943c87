#pragma once

#include <QDialog>

class QPushButton;

// "Extrato / Movimentação": offers the three statements, each opened modally and freed.
class TFormMovimentacaoFinanceira : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int HelpContext MEMBER HelpContext)
public:
    explicit TFormMovimentacaoFinanceira(QWidget *parent = nullptr);

    // The names are the program's own: BtnCR opens the payables statement, BtnCP the receivables'.
    QPushButton *BtnCR = nullptr;
    QPushButton *BtnCP = nullptr;
    QPushButton *BtnMov = nullptr;
    QPushButton *BtnAjuda = nullptr;
    int HelpContext = 225;

    void BtnCRClick();
    void BtnCPClick();
    void BtnMovClick();
    void BtnAjudaClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
};
