#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "registries/uAgenda.h"
#include "registries/uTiposPessoa.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTableWidget;

// "Agenda": every person of the phone book in any of the four roles, filtered by initial letter
// or typed name, with the detail card, new contacts of each role and the printouts.
class TFormAgenda : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormAgenda(QWidget *parent = nullptr);

    QLineEdit *EdtBuscaContato = nullptr;
    QTabBar *PageAgendaTelefonica = nullptr; // tab 0: every name; then "A" to "Z"
    QLabel *LblTotalAgenda = nullptr;
    QTableWidget *NxGridGridListagemAgenda = nullptr;
    QPushButton *BtnMaisOpcao = nullptr;
    QMenu *PMGerarRelatorio = nullptr;
    QAction *C1 = nullptr; // "Todos"
    QAction *F1 = nullptr; // "Funcionário"
    QAction *F2 = nullptr; // "Fabricante"
    QAction *F3 = nullptr; // "Fornecedor"
    QAction *C2 = nullptr; // "Cliente"
    QPushButton *BtnNovo = nullptr;
    QMenu *PMCadastro = nullptr;
    QAction *MIFuncionario = nullptr;
    QAction *MIFornecedor = nullptr;
    QAction *MIFabricante = nullptr;
    QAction *MICliente = nullptr;
    QPushButton *BtnAjuda = nullptr;

    // The rows shown, in grid order.
    const QVector<TContatoAgenda> &Contatos() const { return FContatos; }

    void EdtBuscaContatoKeyPress();
    void PageAgendaTelefonicaChange(int indice);
    void NxGridGridListagemAgendaCellDblClick(int linha);
    void ImprimirAgenda(TRelatorioAgenda tipo);

protected:
    void FormCreate() override;
    void FormShow() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CarregarAgenda(const TClausulaSQL &filtro = {});
    void NovoContato(TTipoCad tipo);

    QVector<TContatoAgenda> FContatos;
};
