#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The "Informação" tab of the budget editor (TabInformacao): number, date, statuses, seller, the
// client with its contact, and the project with its place. Its inner tabs (PgSubInfo, PgProjeto)
// also hold the panels the window gives them.
class TPainelCabecalhoOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelCabecalhoOrcamento(TJanelaOrcamento &Janela, QWidget *parent);

    void IncluirAba(QWidget *Painel, const QString &Titulo); // into PgSubInfo
    void IncluirAbaProjeto(QWidget *Painel, const QString &Titulo); // into PgProjeto
    void AplicarStatus(const TRegrasStatus &Regras) override;
    // The client's name as the combo shows it.
    QString NomeCliente() const;
    // The contacts of that client (its document shown beside).
    void CarregarContatosCliente(int ClienteID);
    // "Última atualização por ... em ...", as the last save left it.
    void MostrarUltimaAtualizacao();

Q_SIGNALS:
    void ClienteAlterado(); // the user chose another client

protected:
    void MostrarControles() override;

private:
    QWidget *MontarCabecalho();
    QWidget *MontarCliente();
    QWidget *MontarProjeto();
    void LigarControles();
    void AtualizarBotoesCadastro();

    void CarregarClientes();
    void CarregarInfoContato(const QString &Valor);
    void LimparInfoContato();
    void CarregarPaises(int ID);
    void CarregarEstados(int PaisID, int ID);
    void CarregarCidades(int EstadoID, int ID);
    void CarregarVendedores(int ID);

    void CombClienteChange();
    void CombContRespChange();
    void CombPaisChange();
    void CombEstadoChange();
    void BtnAddClienteClick();
    void BtnEditaClienteClick();
    void BtnAddVendClick();
    void BtnAddPaisClick();
    void BtnAddEstadoClick();
    void BtnAddCidadeClick();

    QTabWidget *PgSubInfo = nullptr;
    QTabWidget *PgProjeto = nullptr;
    QLabel *LblNOrcamento = nullptr;
    QLabel *LblNRevisaoOrc = nullptr;
    QDateEdit *DtOrcamento = nullptr;
    QComboBox *CombStatus = nullptr;
    QComboBox *CombStatusMont = nullptr;
    QComboBox *CombVendResp = nullptr;
    QToolButton *BtnAddVend = nullptr;
    QLineEdit *EdtFuncResp = nullptr;
    QLabel *LblUltimaAtualizacao = nullptr;
    QComboBox *CombCliente = nullptr;
    QToolButton *BtnEditaCliente = nullptr;
    QToolButton *BtnAddCliente = nullptr;
    QLabel *LblCPFCNPJ = nullptr;
    QComboBox *CombContResp = nullptr;
    QLabel *LblContEmail = nullptr;
    QLabel *LblContDD = nullptr;
    QLabel *LblContTelefone = nullptr;
    QLabel *LblContTipotelefone = nullptr;
    QLabel *LblContOperadora = nullptr;
    QLineEdit *EdtProjeto = nullptr;
    QLineEdit *EdtProjetista = nullptr;
    QLineEdit *EdtBairro = nullptr;
    QComboBox *CombPais = nullptr;
    QToolButton *BtnAddPais = nullptr;
    QComboBox *CombEstado = nullptr;
    QToolButton *BtnAddEstado = nullptr;
    QComboBox *CombCidade = nullptr;
    QToolButton *BtnAddCidade = nullptr;
};
