#pragma once

#include "budgets/uCotacao.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uProjetoDesenho.h"
#include "core/forms/frmDialogoGenericoComum.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

// The editor of one budget: it loads the budget OrcamentoID into its document when shown, shows
// the document and edits it through it, and saves the document in one transaction.
// RegistroAlterado tells the opener that something was saved.
class TFormNovoOrcamento : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormNovoOrcamento(QWidget *parent = nullptr);
    ~TFormNovoOrcamento() override;

    int OrcamentoID = 0;
    bool RegistroAlterado = false;

    // The budget as edited: the window's only state.
    const TOrcamentoDocumento &Documento() const { return FDocumento; }

    QTabWidget *PgOrcamento = nullptr;
    QWidget *TabInformacao = nullptr;
    QWidget *TabItens = nullptr;
    QWidget *TabListaGeral = nullptr;
    QWidget *TabSheet1 = nullptr;
    QTabWidget *PgSubInfo = nullptr;
    QWidget *TabCliente = nullptr;
    QWidget *TabProjeto = nullptr;
    QTabWidget *PgProjeto = nullptr;
    QWidget *TabInfoProjeto = nullptr;
    QWidget *TabDesenhoProjeto = nullptr;
    QWidget *TabEntregaPag = nullptr;
    QWidget *TabComplAdd = nullptr;
    QWidget *TabObservacao = nullptr;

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

    QComboBox *CombPrazoEntrega = nullptr;
    QComboBox *CombCondicoesPagamento = nullptr;
    QLineEdit *EdtTransporte = nullptr;
    QSpinBox *SpnDiasUteis = nullptr;
    QPlainTextEdit *MemoComplemento = nullptr;
    QPlainTextEdit *MemoObservacao = nullptr;
    QCheckBox *ChkIncluirObs = nullptr;
    QDoubleSpinBox *EdtNImposto = nullptr;
    QDoubleSpinBox *EdtNDesconto = nullptr;
    QDoubleSpinBox *EdtNFatorGeral = nullptr;

    QTableWidget *NxGridItensOrcamento = nullptr;
    QTableWidget *NxGridListaGeral = nullptr;

    QPushButton *BtnSalvarAlteracoes = nullptr;
    QPushButton *BtnAjuda = nullptr;
    QPushButton *BtnGerarPDF = nullptr;
    QComboBox *CombTipoOrcamento = nullptr;
    QCheckBox *ChkIncluirCarta = nullptr;
    QCheckBox *ChkIncluirCapa = nullptr;
    QPushButton *BtnImpressor = nullptr;
    QMenu *PMGerarPDF = nullptr;
    QMenu *PMDocx = nullptr;
    QMenu *PMImpressao = nullptr;

    // ---- lines, totals and the general item list (items and general-list tabs) ----
    QPushButton *BtnAdicionarItem = nullptr;
    QPushButton *BtnEditarItem = nullptr;
    QPushButton *BtnRemoverItem = nullptr;
    QPushButton *BtnDuplicarItem = nullptr;
    QPushButton *BtnSubirItem = nullptr;
    QPushButton *BtnDescerItem = nullptr;
    QPushButton *BtnAlterarFatorGeral = nullptr;
    QGroupBox *GpCalculo = nullptr;
    QGroupBox *GpValorTotal = nullptr;
    QLabel *LblValorCusto = nullptr;
    QLabel *LblValorSubtotal = nullptr;
    QLabel *LblValorImposto = nullptr;
    QLabel *LblValorSaldoTotal = nullptr;
    QLabel *LblValorMargemLucro = nullptr;
    QLabel *LblValorDesconto = nullptr;
    QLabel *LblValorVenda = nullptr;
    QHBoxLayout *LayoutCalculos = nullptr; // the additional-cost grid goes left of GpCalculo
    QComboBox *CombOrdenar = nullptr;
    QPushButton *BtnAnalisaEstoque = nullptr;
    QPushButton *BtnExportarLista = nullptr;
    QCheckBox *ChkExportarSemPreco = nullptr;
    QCheckBox *ChkItemPrecos = nullptr;
    QMenu *PMOpcaoLista = nullptr;
    QAction *ActLGAlterarValores = nullptr;
    QAction *ActLGAlterarItem = nullptr;
    QAction *ActLGRemoverItem = nullptr;
    // The lines again as stored, shown with the totals.
    void CarregarItensOrcamento();
    void MostrarLinhas();
    void CalcularTotais(); // shows the document's totals
    void CarregarListaGeral(int IndiceOrdem);
    void ImportarItensOrcamento(int OrigemID);
    int QtdeItensSemValor() const;
    void BtnAdicionarItemClick();
    void BtnEditarItemClick();
    void BtnRemoverItemClick();
    void BtnDuplicarItemClick();
    void BtnSubirItemClick();
    void BtnDescerItemClick();
    void BtnAlterarFatorGeralClick();
    void TabListaGeralShow();
    void ActLGAlterarValoresExecute();
    void ActLGAlterarItemExecute();
    void ActLGRemoverItemExecute();
    // ---- end of lines and totals ----

    // ---- quotation export of the general list (frmNovoOrcamentoCotacao.cpp) ----
    QMenu *PMExportarLista = nullptr;
    QAction *MIE1 = nullptr; // all rows in one file
    QAction *MIE2 = nullptr; // one file per manufacturer
    QAction *MIE3 = nullptr; // one file per supplier
    QAction *MIe4 = nullptr; // the ticked rows, where the user chooses
    void MontarExportacaoCotacao();
    QVector<TLinhaCotacao> LinhasCotacaoMarcadas() const;
    void ExportarListaCotacao(TExportacaoCotacao Exportacao);
    void MIE1Click();
    void MIE2Click();
    void MIE3Click();
    void MIe4Click();
    // ---- end of quotation export ----

    // ---- commercial conditions, additional costs, topics, complement, observation, photos,
    // drawings, status lock and stock check ----
    QToolButton *BtnAddEntrega = nullptr;
    QToolButton *BtnAddCondPag = nullptr;
    QTableWidget *NxGridCondicoesComerciais = nullptr;
    QPushButton *BtnAddTopico = nullptr;
    QPushButton *BtnRemoverTopico = nullptr;
    QPushButton *BtnSalvarCarregar = nullptr;
    QMenu *PMTopicos = nullptr;
    QGroupBox *GpCustoAdicional = nullptr;
    QTableWidget *NxGridCustoAdicional = nullptr;
    QLabel *LblRodapeCustoAdicional = nullptr; // the grid's footer: "Total: " and the sum
    QToolButton *BtnAdicionarAdicional = nullptr;
    QToolButton *BtnRemoverAdicional = nullptr;
    QPushButton *BtnIncluirComplemento = nullptr;
    QMenu *PMComplementoAdd = nullptr;
    QFrame *PnObservacao = nullptr;
    QPushButton *BtnSalvarObs = nullptr;
    QTableWidget *NxGridFotosMontagem = nullptr;
    QPushButton *BtnIncluirFoto = nullptr;
    QPushButton *BtnDeletarFoto = nullptr;
    QPushButton *BtnExportar = nullptr;
    QCheckBox *ChkEdicao = nullptr;
    QTableWidget *NxGridDesenho = nullptr;
    QPushButton *BtnIncluiDesenho = nullptr;
    QPushButton *BtnDeletaDesenho = nullptr;

    void BtnAddEntregaClick();
    void BtnAddCondPagClick();
    void BtnAddTopicoClick();
    void BtnRemoverTopicoClick();
    void C1Click(); // load topics from a file
    void S1Click(); // save topics to a file
    void BtnAdicionarAdicionalClick();
    void BtnRemoverAdicionalClick();
    void I1Click();
    void I2Click();
    void I3Click();
    void I4Click();
    void BtnSalvarObsClick();
    void BtnIncluirFotoClick();
    void BtnDeletarFotoClick();
    void BtnExportarClick();
    void ChkEdicaoClick();
    void NxGridFotosMontagemCellDblClick(int Linha);
    void BtnIncluiDesenhoClick();
    void BtnDeletaDesenhoClick();
    void NxGridDesenhoCellDblClick(int Linha);
    void BtnAnalisaEstoqueClick();

    // Shows the additional costs as the document holds them, with the footer; the totals
    // refresh calls it.
    void MostrarCustoAdicional();
    // The topics replaced by those of a stored text (a topic file), and shown.
    void CarregarTopicos(const QString &Texto);
    void MostrarTopicos();
    void MostrarFotos();
    void MostrarDesenhos();
    bool CopiarFoto(const QString &Origem, QString &Nome);
    bool CopiarDesenho(const QString &Origem, QString &Nome);
    bool ExportarFoto(const QString &Pasta, const QString &Nome);
    // Which combos stay editable and whether the budget is locked follow its statuses; a locked
    // budget keeps only its documents, labels, exports, help and the observation save.
    void AtualizarBloqueioStatus();
    // ---- end of conditions, attachments and status ----

    bool Alterado() const { return FAlterado; }

    // Loading: the document read, then shown.
    void CarregarOrcamento();
    // Every control from the document; their change events write nothing back meanwhile.
    void MostrarDocumento();
    // A changed header control written into the document.
    void LerControle(QObject *Controle);
    void CarregarClientes();
    void CarregarContatosCliente(int ClienteID);
    void CarregarInfoContato(const QString &Valor);
    void LimparInfoContato();
    void CarregarPaises(int ID);
    void CarregarEstados(int PaisID, int ID);
    void CarregarCidades(int EstadoID, int ID);
    void CarregarVendedores(int ID);
    void CarregarStatus(int ID);
    void CarregarStatusMontagem(int ID);
    void CarregarPrazosEntrega(int ID);
    void CarregarCondicoesPagamento(int ID);
    void CarregarDesenhos();
    void DefinirTipoOrcamento(int Indice);
    void AvisarListasIlegiveis();

    // Saving: the whole road with its checks and messages, and the document's write.
    // SalvarOrcamento answers whether the budget was written.
    bool BtnSalvarAlteracoesClick();
    bool SalvarOrcamento();

    // Budget report and PDF (frmNovoOrcamentoRelatorio.cpp), from the document.
    void MIp1Click(); // preview, printing from there
    void MIG1Click(); // the budget PDF in its folder
    void O1Click(); // the template chooser

protected:
    void FormCreate() override;
    void FormShow() override;
    void reject() override;

private:
    void MontarCabecalho(QWidget *pai);
    QWidget *MontarCliente();
    QWidget *MontarProjeto();
    QWidget *MontarCondicoes();
    QWidget *MontarRodape();
    void MontarMenus();
    void LigarMenuRelatorio(); // frmNovoOrcamentoRelatorio.cpp
    bool CartaApresentacaoDisponivel() const;
    void LigarAlteracoes();
    void MarcarAlterado();
    void PgOrcamentoChange(int Indice);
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
    bool Bloqueado() const;
    void AtualizarBotoesCadastro();
    // Lines and totals.
    void MontarItens();
    void MontarListaGeral();
    void EdtNDescontoChange();
    void EdtNImpostoChange();
    void CombOrdenarChange();
    void NxGridListaGeralCellDblClick();
    void AtualizarAcoesLista();
    // A line operation that went through is followed by the reload of the lines and the save
    // of the budget; the user hears that all is saved only when the save went through.
    bool RecarregarESalvar(bool ListaGeral);
    void AvisarConcluido(const QString &Sucesso, const QStringList &Args, bool Salvo);
    void AbrirLinha(const QString &Tipo, int LinhaID, int Ordem, bool Novo);
    void SelecionarLinha(int Linha);
    void MoverLinha(int Deslocamento);

    // Conditions, attachments and status.
    void MontarCondicoesComerciais();
    void MontarCustoAdicional();
    void MontarComplementoObservacao();
    void MontarFotos();
    void MontarDesenhos();
    void LigarGradesEditaveis();
    void NxGridCustoAdicionalChange(int Linha, int Coluna);
    void NxGridCondicoesComerciaisChange();
    void NxGridFotosMontagemChange(int Linha, int Coluna);
    void NxGridDesenhoChange(int Linha, int Coluna);
    void RecalcularCustoAdicional();
    void AdicionarLinhaFoto(const TFotoMontagem &Foto, const QImage &Miniatura);
    bool FPreenchendoGrade = false; // grids filled by code: their change events do nothing

    void LerCustosAdicionais(int Linha, int Coluna);
    void LerDesenhos();

    // What each header control writes into the budget row (LigarAlteracoes).
    QHash<QObject *, std::function<void(TOrcamento &)>> FLeitores;

    bool FAlterado = false;
    bool FMostrando = false; // the document being shown: change events write nothing back
    bool FAprovouAoSalvar = false; // the last save took the budget from open to approved
    TOrcamentoDocumento FDocumento;
    QVector<TItemListaGeral> FListaGeral; // the general list as shown
};
