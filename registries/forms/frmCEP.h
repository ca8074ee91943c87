#pragma once

#include "core/forms/frmDialogoGenerico.h"
#include "core/uKVListItem.h"
#include "registries/uBuscaCEP.h"

#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;

// The address the picker hands back on OK.
struct TEnderecoSelecionadoCEP
{
    int ID = -1; // tb_Endereco key; -1 until OK
    QString CEP; // as shown ("01001-000")
    QString Bairro;
    QString Pais;
    QString Completo; // street type, a blank, street name
    QString Estado; // "state name - UF"
    QString Cidade;
};

// Picks or records a street address for a person or the own company. The first tab asks the
// postal-code service for a CEP of country 1 (or searches the streets of a city by a term, or
// takes everything by hand) and, on OK, finds the address in tb_Endereco or stores it with its
// neighbourhood; the second tab lists the addresses already stored.
//
//   TFormCEP form(this);
//   if (ExecutarModal(form) == QDialog::Accepted)
//       pessoa.EnderecoID = form.Endereco.ID;   // and form.Endereco.CEP, .Completo ...
//
// Openers that reach it by name ("TFormCEP") read the same values as the properties
// EnderecoID, EnderecoCEP, EnderecoBairro, EnderecoPais, EnderecoCompleto, EnderecoEstado and
// EnderecoCidade, or the result keys as "KEY=value" lines in the property ResultadoEndereco.
class TFormCEP : public TFormDialogoGenerico
{
    Q_OBJECT
    Q_PROPERTY(int EnderecoID READ EnderecoID)
    Q_PROPERTY(QString EnderecoCEP READ EnderecoCEP)
    Q_PROPERTY(QString EnderecoBairro READ EnderecoBairro)
    Q_PROPERTY(QString EnderecoPais READ EnderecoPais)
    Q_PROPERTY(QString EnderecoCompleto READ EnderecoCompleto)
    Q_PROPERTY(QString EnderecoEstado READ EnderecoEstado)
    Q_PROPERTY(QString EnderecoCidade READ EnderecoCidade)
    Q_PROPERTY(QStringList ResultadoEndereco READ LinhasResultadoEndereco)
public:
    explicit TFormCEP(QWidget *parent = nullptr);
    ~TFormCEP() override;

    QCheckBox *ChkConectaInternet = nullptr; // checked: no request is made
    QTabWidget *PageGrupoCEP = nullptr;
    QWidget *TabBuscaCEP = nullptr;
    QComboBox *CombPais = nullptr;
    QToolButton *BtnAddPais = nullptr;
    QLineEdit *EdtCEP = nullptr; // masked "99999-999" for country 1
    QPushButton *BtnIgnorarCEP = nullptr;
    QComboBox *CombTipoLogradouro = nullptr;
    QLineEdit *EdtEndereco = nullptr; // street name; Enter searches the streets of the city
    QComboBox *CombBairro = nullptr; // typed text or a stored neighbourhood of the city
    QComboBox *CombUF = nullptr;
    QToolButton *BtnAddEstado = nullptr;
    QComboBox *CombCidade = nullptr;
    QToolButton *BtnAddCidade = nullptr;
    QWidget *TabListagem = nullptr;
    QComboBox *CombTipoBusca = nullptr;
    QLineEdit *EdtBusca = nullptr;
    QTableWidget *NxGridGridCEP = nullptr;
    // Street search results, floating over the first tab.
    QFrame *PnLog = nullptr;
    QTableWidget *NxGridLogradouro = nullptr;
    QLabel *LblInfo = nullptr;
    QPushButton *BtnFecharLog = nullptr;

    bool BuscaCEPAtivado = false; // set up: clicks outside the results panel close it

    // The result, made on a successful OK (nullptr before); owned by the window.
    std::unique_ptr<TKVListItemKey> ResultadoEndereco;
    TEnderecoSelecionadoCEP Endereco;

    // The result keys as "KEY=value" lines; empty before a successful OK.
    QStringList LinhasResultadoEndereco() const
    {
        return ResultadoEndereco ? ResultadoEndereco->Linhas() : QStringList();
    }
    int EnderecoID() const { return Endereco.ID; }
    QString EnderecoCEP() const { return Endereco.CEP; }
    QString EnderecoBairro() const { return Endereco.Bairro; }
    QString EnderecoPais() const { return Endereco.Pais; }
    QString EnderecoCompleto() const { return Endereco.Completo; }
    QString EnderecoEstado() const { return Endereco.Estado; }
    QString EnderecoCidade() const { return Endereco.Cidade; }

    // Field states after a look-up ("Ignorar CEP", another country and an unknown CEP lead
    // to cepInexiste, everything typed by hand).
    void HabilitarCampos(TTipoCEP tipo);
    void LimparEndereco();
    void AtualizarBotoes();
    void CarregarPaises();
    void CarregarEstados();
    void CarregarCidades();
    void CarregarBairros();
    void CarregarTiposLogradouro();
    void CarregarEnderecos();
    void BuscarEnderecos(const QString &texto);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    bool Validar() override;
    bool Confirmar() override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void PageGrupoCEPChange(int indice);
    void CombPaisChange();
    void CombUFChange();
    void CombCidadeChange();
    void EdtCEPChange();
    void ChkConectaInternetClick(bool manual);
    void EdtEnderecoChange();
    void EdtEnderecoEnter();
    void BtnIgnorarCEPClick();
    void BtnAddPaisClick();
    void BtnAddEstadoClick();
    void BtnAddCidadeClick();
    void NxGridLogradouroCellDblClick(int linha);
    void EdtBuscaEnter();
    void AppEventGeralMessage(QObject *obj, QEvent *event);

    // The place form, then the combo reloaded with its choice kept.
    void AbrirCadastroLocal(QDialog &form, QComboBox *combo, void (TFormCEP::*recarregar)());
    void PreencherLookup(const TBuscaCEP &busca, TTipoCEP tipo);
    bool SelecionarEstadoPorSigla(const QString &sigla);
    void DefinirTextoBairro(const QString &texto);
    void DefinirMascaraCEP(bool brasil);
    void PreencherGrid(const TKVListItem &linhas);
    void MostrarPainelLogradouros();
    int IDPais() const;

    bool m_digitacaoBairro = false;
};
