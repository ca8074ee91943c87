#pragma once

#include "core/forms/frmCadRegistro.h"
#include "registries/uSatelitesPessoa.h"
#include "registries/uTiposPessoa.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class TFormAdicionarTelefone;
class TFormContatoAdicional;
class TGrupoOpcoes;
class TGrupoVerificacao;
class TPessoa;
struct TFonteCombo;

// What a role form tells the person form: its name, header, entity classes, the other roles
// it may add or remove, and which parts it shows. A role form only configures the base.
struct TConfiguracaoPessoa
{
    // A role of "Adicionar / Remover Como": caption, role, and the reference test that locks a
    // checked item (the person is that kind of party in budgets or products).
    struct TVinculo
    {
        QString Texto;
        TTipoCad Papel = caCliente;
        std::function<bool(int IDPessoa)> Referenciado;
    };

    QString Nome; // objectName of the form ("FormCliente"); the include right is chosen by it
    QString Titulo;
    QString Descricao;
    QString Logo; // name of an image of ImgLista64
    TTipoCad CadTipoForm = caFornecedor; // caFuncionario for employees, caEmpresa for the company
    // The entity of a kind (TClientePF / TClientePJ …); nullptr for a kind the form does not store.
    std::function<std::unique_ptr<TPessoa>(TCVTipoPessoa)> CriarEntidade;
    QList<TVinculo> Vinculos; // none: the group is hidden
    bool ContatosAdicionais = true; // loads and stores the additional contacts
};

// The one record form of every person (client, supplier, manufacturer, employee, the own
// company): pages, editors, grids, natural/legal person switch, lookups, address, document
// checks and the save; the record's lifecycle (dirty flag, prompts, rights, one transaction) is
// TFormCadRegistro's. The child rows (phones, accounts, documents, contacts) are objects of the
// form (Satelites); the four grids only show them. Never shown itself: a role form configures it
// (Configurar) or overrides SalvarDados / CarregarDados.
//
// A role form is its configuration:
//
//   TFormCliente::TFormCliente(QWidget *pai) : TFormCadGenPessoa(pai)
//   {
//       TConfiguracaoPessoa c;
//       c.Nome = "FormCliente";
//       c.Titulo = "Cadastro de Cliente";
//       c.Descricao = "Cadastra os clientes no sistema";
//       c.Logo = "imagem64_clientes";
//       c.CriarEntidade = [](TCVTipoPessoa t) -> std::unique_ptr<TPessoa> {
//           if (t == tpPF) return std::make_unique<TClientePF>();
//           return std::make_unique<TClientePJ>();
//       };
//       c.Vinculos = {{"Fabricante", caFabricante, &TPessoa::VinculoFabricante},
//                     {"Fornecedor", caFornecedor, &TPessoa::VinculoFornecedor}};
//       Configurar(c);
//   }
//
// The opener sets Status, IDPessoa and TipoPessoaSelecionada, runs it through ExecutarModal and
// reads RegistroAlterado and IDPessoa (also as Qt properties of those names).
//
// The parts live in four units: layout (frmCadGenPessoa.cpp), loading and field rules
// (frmCadGenPessoaRegras.cpp), the satellite tabs (frmCadGenPessoaAbas.cpp) and the save
// (frmCadGenPessoaSalvar.cpp).
class TFormCadGenPessoa : public TFormCadRegistro
{
    Q_OBJECT
    Q_PROPERTY(int Status READ StatusInt WRITE DefinirStatusInt)
    Q_PROPERTY(int IDPessoa MEMBER IDPessoa)
    Q_PROPERTY(int TipoPessoaSelecionada READ TipoPessoaInt WRITE DefinirTipoPessoaInt)
    Q_PROPERTY(bool RegistroAlterado MEMBER RegistroAlterado)
public:
    explicit TFormCadGenPessoa(QWidget *parent = nullptr);
    ~TFormCadGenPessoa() override;

    void Configurar(const TConfiguracaoPessoa &configuracao);
    const TConfiguracaoPessoa &Configuracao() const { return m_config; }

    // ---- fields set and read by openers and role forms (Status, Alterado, RegistroAlterado and
    // SubTituloJanela are the base's) ----
    TCVTipoPessoa TipoPessoaSelecionada = tpPF;
    int IDEndereco = -1;
    int IDPessoa = -1;
    TTipoCad CadTipoForm = caFornecedor;

    // The record's child rows, as the grids show them.
    const TSatelitesPessoa &Satelites() const { return FSatelites; }

    // Grid columns.
    enum TColunaTelefone { ColTelDD, ColTelTelefone, ColTelTipo, ColTelOperadora, ColTelTipoID, ColTelOperadoraID };
    enum TColunaContato {
        ColConImagem,
        ColConNome,
        ColConEmail,
        ColConDD,
        ColConTelefone,
        ColConProfissaoID,
        ColConTipoTelefoneID,
        ColConOperadoraID,
        ColConGuid
    };
    enum TColunaConta { ColCBID, ColCBBancoID, ColCBBanco, ColCBAgencia, ColCBConta, ColCBTitular, ColCBCPFCNPJ };
    enum TColunaDocumento { ColDocImagem, ColDocArquivo, ColDocDescricao, ColDocAcesso };

    // ---- header and pages ----
    QTabWidget *PgCadastroPessoas = nullptr;
    QWidget *TabDadosPessoais = nullptr;
    QTabWidget *PagePgSubInformacao = nullptr;
    QWidget *TabDadoInfomacao = nullptr;
    QWidget *TabDadoObs = nullptr;
    QPlainTextEdit *MemoObsGeral = nullptr;
    QWidget *TabRespEmpresa = nullptr;
    QWidget *TabDadosInfo = nullptr;
    QWidget *TabInfoCB = nullptr;
    QWidget *TabDocScanner = nullptr;

    // ---- "Informação" ----
    QLabel *LblTituloID = nullptr;
    QLabel *LblPessoaID = nullptr;
    QCheckBox *ChkAtivo = nullptr;
    QCheckBox *ChkMostrarAgenda = nullptr;
    QLabel *LblDataCadastro = nullptr;
    QDateEdit *DtDataCadastro = nullptr;
    QLineEdit *EdtEmail = nullptr;
    QLineEdit *EdtFacebook = nullptr;
    QLineEdit *EdtSite = nullptr;
    QLineEdit *EdtSkype = nullptr;
    QTableWidget *NxGridTelefone = nullptr;
    QPushButton *BtnNovoTelefone = nullptr;
    QPushButton *BtnEditarTelefone = nullptr;
    QPushButton *BtnDeletarOperadora = nullptr;
    TGrupoOpcoes *RdTipoPessoa = nullptr;
    TGrupoOpcoes *RdSexo = nullptr;
    QStackedWidget *PagTipoCadastro = nullptr;
    QWidget *PagPessoaJuridica = nullptr;
    QWidget *pagPessoaFisica = nullptr;
    QLineEdit *EdtRazaoSocial = nullptr;
    QLineEdit *EdtNomeFantasia = nullptr;
    QLineEdit *EdtCNPJ = nullptr;
    QLineEdit *EdtInscMunicipal = nullptr;
    QLineEdit *EdtInscEstadual = nullptr;
    QLineEdit *EdtNome = nullptr;
    QDateEdit *DtDataNascimento = nullptr;
    QLineEdit *EdtCPF = nullptr;
    QLineEdit *EdtRG = nullptr;
    QComboBox *CombSSP = nullptr;
    QDateEdit *DtDataExpedicao = nullptr;
    QComboBox *CombNaturalidade = nullptr;
    QComboBox *CombNacionalidade = nullptr;
    QPushButton *BtnAddNacionalidade = nullptr;
    QComboBox *CombEstadoCivil = nullptr;
    QLineEdit *EdtCEPDP = nullptr;
    QLineEdit *EdtEnderecoDP = nullptr;
    QLineEdit *EdtBairroDP = nullptr;
    QLineEdit *EdtCidadeDP = nullptr;
    QLineEdit *EdtUFDP = nullptr;
    QLabel *LblPaisDP = nullptr;
    QLineEdit *EdtNumeroDP = nullptr;
    QLineEdit *EdtComplementoDP = nullptr;
    QPushButton *BtnDefinirEnderecoDP = nullptr;

    // ---- "Contato Empresa" ----
    QLineEdit *EdtRespNome = nullptr;
    QComboBox *CombCargoResp = nullptr;
    QPushButton *BtnRespCargo = nullptr;
    QComboBox *CombRespDD = nullptr;
    QLineEdit *EdtRespTelefone = nullptr;
    QComboBox *CombRespTipoTelefone = nullptr;
    QPushButton *BtnRespTipoTelefone = nullptr;
    QComboBox *CombRespOperadora = nullptr;
    QPushButton *BtnRespOperadora = nullptr;
    QLineEdit *EdtRespEmail = nullptr;
    QPlainTextEdit *MemoObsEmpresa = nullptr;
    QTableWidget *NxGridAdicionais = nullptr;
    QPushButton *BtnAdicionaAdicional = nullptr;
    QPushButton *BtnEditarAdicional = nullptr;
    QPushButton *BtnRemoverAdicional = nullptr;

    // ---- "Cargo /  Inf. Adicionais" (employees) ----
    QDateEdit *DtDataAdmissao = nullptr;
    QDateEdit *DtDataDemissao = nullptr;
    QComboBox *CombFuncCargo = nullptr;
    QPushButton *BtnInfoCargo = nullptr;
    QDoubleSpinBox *EdtNRemuneracao = nullptr;
    QLineEdit *EdtEmailCorp = nullptr;
    QPlainTextEdit *MemoObsInfo = nullptr;
    QLineEdit *EdtNomePai = nullptr;
    QLineEdit *EdtNomeMae = nullptr;
    QLineEdit *EdtNomeConjuge = nullptr;
    QComboBox *CombDDConjuge = nullptr;
    QLineEdit *EdtTelefoneConjuge = nullptr;
    QComboBox *CombTipoTelefoneConjuge = nullptr;
    QPushButton *BtnInfoTipoTelefone = nullptr;
    QComboBox *CombOperadoraConjuge = nullptr;
    QPushButton *BtnInfoOperadora = nullptr;
    QLineEdit *EdtEmailConjuge = nullptr;

    // ---- "Informações Bancárias" ----
    QComboBox *CombBanco = nullptr;
    QPushButton *BtnCBBanco = nullptr;
    QLineEdit *EdtAgencia = nullptr;
    QLineEdit *EdtConta = nullptr;
    QLineEdit *EdtTitular = nullptr;
    QLineEdit *EdtCPFCNPJ = nullptr;
    QPushButton *BtnCBIncluir = nullptr;
    QPushButton *BtnCBCancelar = nullptr;
    QPushButton *BtnCBEditar = nullptr;
    QPushButton *BtnCBDeletar = nullptr;
    QTableWidget *NxGridListagemCB = nullptr;

    // ---- "Documentação Digitalizada" ----
    QLineEdit *EdtDocArquivo = nullptr;
    QPushButton *BtnSelDoc = nullptr;
    QLineEdit *EdtDocDescricao = nullptr;
    QPushButton *BtnIncluirDoc = nullptr;
    QPushButton *BtnCancelarDoc = nullptr;
    QPushButton *BtnEditarDoc = nullptr;
    QPushButton *BtnDeletarDoc = nullptr;
    QTableWidget *NxGridDocDigitalizados = nullptr;

    // ---- footer (and the base's BtnAjuda, BtnNovoCadastro, BtnSalvarCadastro) ----
    TGrupoVerificacao *ChkGrupRegistroTipo = nullptr;

    // ---- handlers (also run by tests as a user's clicks) ----
    void BtnDefinirEnderecoDPClick();
    void EdtCPFExit();
    void EdtCNPJExit();
    void BtnNovoTelefoneClick();
    void BtnEditarTelefoneClick();
    void BtnDeletarOperadoraClick();
    void BtnAdicionaAdicionalClick();
    void BtnEditarAdicionalClick();
    void BtnRemoverAdicionalClick();
    void BtnCBIncluirClick();
    void BtnCBCancelarClick();
    void BtnCBEditarClick();
    void BtnCBDeletarClick();
    void EdtCPFCNPJExit();
    void BtnSelDocClick();
    void BtnIncluirDocClick();
    void BtnEditarDocClick();
    void BtnCancelarDocClick();
    void BtnDeletarDocClick();
    void NxGridDocDigitalizadosCellDblClick();

    // Field rules.
    void DefinirTipoPessoa(TCVTipoPessoa tipo);
    void ModoStatus(TCVModoSalvar status);
    void BloquearEdicao();
    void NovoCadastro();
    bool PermissaoIncluir() const;
    bool ValidarCampos() override;
    bool AtualizarVinculos();
    // The filter of the scanned-document file dialog.
    static QString FiltroDocumentos();

protected:
    // Store the record from the controls as PF or PJ / load that person into the controls.
    // The defaults use the configured entity classes.
    virtual bool SalvarDados(TCVTipoPessoa tipo);
    virtual void CarregarDados(TCVTipoPessoa tipo, int ID);

    // The child rows and the grids that show them (each grid shows its list again).
    TSatelitesPessoa FSatelites;
    void MostrarSatelites();
    void MostrarTelefones();
    void MostrarContatos();
    void MostrarContasBancarias();
    void MostrarDocumentos();

    // Controls to entity and back (every level the entity has).
    void PreencherEntidade(TPessoa &pessoa, TCVTipoPessoa tipo);
    void MostrarEntidade(const TPessoa &pessoa, TCVTipoPessoa tipo);
    // Writes the filled entity (insert or update), its child rows, its roles and the counter in
    // one transaction, then tells the user. False (and nothing stored) on any failure.
    bool GravarPessoa(TPessoa &pessoa);
    // Whether the logged user may store the record as it stands (checked before validating).
    bool PermissaoSalvar() const override;
    bool SalvarRegistro() override;
    void RegistroGravado(int id, bool novo) override;
    void NovoRegistro() override { NovoCadastro(); }

    void FormCreate() override;
    void FormShow() override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void CriarPaginaInformacao();
    void CriarPaginaContatoEmpresa();
    void CriarPaginaFuncionario();
    void CriarPaginaBancaria();
    void CriarPaginaDocumentos();
    void CriarRodape();
    void LimitarTextos();
    void LigarEventos();
    void CarregarCombos();
    void CarregarEndereco();
    void MostrarEndereco(const QString &cep, const QString &endereco, const QString &bairro, const QString &cidade,
                         const QString &uf, const QString &pais);
    void MostrarProximoID();
    void PgCadastroPessoasChange();
    void ModoConta(bool editando);
    void ModoDocumento(bool editando);
    void LimparContaBancaria();
    void LimparDocDigitalizado();
    // The selected row of a grid (its item's index); -1 after telling the user none is.
    int LinhaSelecionadaOuAviso(const QTableWidget *grid);
    // The ids of a lookup table that the person's rows not saved yet (phones, contacts, bank
    // accounts) name, as texts: its table form must not let them be deleted.
    QStringList IDsEmUso(const TFonteCombo &fonte) const;
    // The contact dialog's lists, and the ids the "+" buttons there must not let be deleted.
    void PrepararContato(TFormContatoAdicional &d) const;
    void AbrirVinculos();
    // A role that the stored person does not hold is added with that role's include right, one
    // it holds is taken away with the delete right; putting a box back as stored needs none.
    bool VinculoPermitido(int indice, bool marcado) const;
    // The same for every box as it stands: the save asks it again, whatever changed the boxes.
    bool VinculosPermitidos() const;
    bool PerguntarDesativarFuncionario();

    int StatusInt() const { return int(Status); }
    void DefinirStatusInt(int s) { Status = TCVModoSalvar(s); }
    int TipoPessoaInt() const { return int(TipoPessoaSelecionada); }
    void DefinirTipoPessoaInt(int t) { TipoPessoaSelecionada = TCVTipoPessoa(t); }

    TConfiguracaoPessoa m_config;
    QList<bool> m_vinculosGravados; // by item of ChkGrupRegistroTipo: the stored person holds the role
    int m_linhaContaEditada = -1;
    int m_linhaDocEditada = -1;
};
