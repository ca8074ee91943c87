#pragma once

#include <QDialog>

class QTableWidget;

// Picks an approved budget for a receivable with a double click (or Enter) on its row: the
// opener reads the three result fields after OK. Esc closes it without a result.
class TFormSelecaoOrcamentos : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSelecaoOrcamentos(QWidget *parent = nullptr);

    QTableWidget *NxGridOrcamentos = nullptr;

    int ClienteID = 0;
    double ValorOrcamento = 0;
    QString NOrcamento; // the number, with " (RV-r)" from revision 1 on

    void FormCreate();
    void NxGridOrcamentosCellDblClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
