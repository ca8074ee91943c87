#pragma once

#include "budgets/uBuscaProdutos.h"
#include "budgets/uCalculoQuadro.h"
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uQuadro.h"
#include "budgets/uTiposOrcamento.h"
#include "core/forms/frmDialogoGenerico.h"
#include "core/uTiposForm.h"

class QAction;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;
class TPesquisaProdutos;

// The editor of one board or panel line of a budget: name, sheet, number of boards, factor, the
// products of one board, its circuits and an observation. The opener gives the budget
// (TOrcamentoDoQuadro: which one and its statuses), OrdemItem, Status and, when editing, QDID, runs
// it through ExecutarModal and reloads its lines when RegistroAlterado.
//
//   TFormAddQuadro form(this);
//   form.Orcamento = OrcamentoDoQuadro(documento);
//   form.OrdemItem = linhas + 1;
//   form.Status = mNovo;
//   ExecutarModal(form);
//   if (form.RegistroAlterado) ...
class TFormAddQuadro : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormAddQuadro(QWidget *parent = nullptr);
    ~TFormAddQuadro() override;

    TOrcamentoDoQuadro Orcamento; // the budget; its statuses decide the locked mode
    int QDID = 0; // the line; set by the first save of a new board
    int OrdemItem = 0;
    TCVModoSalvar Status = mNovo; // becomes mEditar once a new board is saved
    bool RegistroAlterado = false; // something was saved
    // The opening editor's checked save, which every save of the board goes through.
    TGravadorLinhas Gravador;

    bool Alterado = false; // unsaved changes
    bool AtivadoBusca = true; // a click outside the search panel hides it
    double Custo = 0;
    double Venda = 0;

    // The board as edited: the product list shows it.
    TQuadro Quadro;

    QLineEdit *EdtNomeQuadro = nullptr;
    QLineEdit *EdtFolhaProjeto = nullptr;
    QSpinBox *SpnEdtQtdeItem = nullptr;
    QDoubleSpinBox *EdtNFator = nullptr;
    QLabel *LblTotalCusto = nullptr;
    QLabel *LblTotalVenda = nullptr;
    QPushButton *BtnFullScreen = nullptr;

    QTabWidget *PgQuadros = nullptr;
    // "Itens Quadro/Painel"
    TPesquisaProdutos *Pesquisa = nullptr; // EdtBusca, RdBusca, NxGridProdutos, RzSpnPagina...
    QFrame *PnBusca = nullptr;
    QFrame *PnPaginacao = nullptr;
    QTableWidget *NxGridListagem = nullptr;
    QPushButton *BtnCadastrarItem = nullptr;
    QPushButton *BtnEditarItem = nullptr;
    QPushButton *BtnRemoverItem = nullptr;
    QPushButton *BtnSubirItem = nullptr;
    QPushButton *BtnDescerItem = nullptr;
    QPushButton *BtnCalcularTipos = nullptr;
    QMenu *PMCalcularTipos = nullptr;
    QAction *MIC1 = nullptr;
    QMenu *MIQ1 = nullptr;
    QAction *MIM1 = nullptr;
    QAction *MIM2 = nullptr;
    // "Identificação Circuitos"
    QTableWidget *NxGridCircuito = nullptr;
    QPushButton *BtnIncluirCircuito = nullptr;
    QPushButton *BtnDeletaCircuito = nullptr;
    QPushButton *BtnAddEtiqueta = nullptr;
    QPushButton *BtnEtiqueta = nullptr;
    QMenu *PMEtiqueta = nullptr;
    // "Observação"
    QPlainTextEdit *MemoObservacao = nullptr;
    QLabel *PnObservacao = nullptr;
    QPushButton *BtnSalvarObs = nullptr;

    // The budget is cancelled, or its assembly cancelled or finished: only the observation is edited.
    bool Bloqueado() const;

    // Adds a product after asking its quantity; a product already in the list is refused.
    void AdicionarProdutoLista(const TInfoProduto &Info, double QtdePadrao);
    // Asks a quantity in TFormAddQuadroItem; the modal result, and the quantity on OK.
    int InformarQtdeItem(const TInfoProduto &Info, double QtdePadrao, double &Qtde);
    void BuscarProdutos(bool Espera);
    void CarregarNPaginas(int Qtde);
    void CalcularTotaisQuadro();
    void CarregarQuadro(int ID);
    // The board's circuits replaced by those of a stored text, and shown.
    void CarregarCircuitos(const QString &Texto);
    void MostrarCircuitos();
    QString SerializarCircuitos() const;
    void CarregarModelosEtiqueta();
    void VisualizarEtiquetasCircuitos(QAction *Item);
    // The board written through Gravador; how it went (a failure of the board's own write left
    // for the caller to tell, its cause in the last error).
    TGravacaoLinhas SalvarQuadro();
    bool ExisteQuadro() const; // an enclosure (category 1) is in the list
    bool ExisteBarramento() const; // a copper busbar (category 4) is in the list

    // Handlers the user reaches by buttons and menus.
    void BtnEditarItemClick();
    void BtnRemoverItemClick();
    void BtnSubirItemClick();
    void BtnDescerItemClick();
    void BtnIncluirCircuitoClick();
    void BtnDeletaCircuitoClick();
    void BtnSalvarObsClick();
    void BtnCadastrarItemClick();
    void BtnAddEtiquetaClick();
    void MIC1Click();
    void MIM1Click();
    void MIM2Click();
    void EsconderBusca();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    void BtnOKClick() override;
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *MontarCabecalho();
    QWidget *MontarItens();
    QWidget *MontarCircuitos();
    QWidget *MontarObservacao();
    void MostrarQuadro();
    void MostrarItens();
    void AtualizarLinhaItem(int Linha);
    void SpnEdtQtdeItemChange(int Valor);
    void MarcarAlterado();
    void AplicarBloqueio();
    void CalcularBarramento(int Modo);
    void NxGridProdutosCellDblClick();
    int IndiceImagem(const QString &Img);
    void PgQuadrosChange(int Indice);

    QVector<TProdutoCalculo> ProdutosCalculo() const;
    // The same, a failure told to the user.
    bool LerProdutosCalculo(QVector<TProdutoCalculo> &Produtos) const;
    void AbrirCalculo(const QString &Titulo, const QString &Resultado, const TSugestaoProdutos &Sugestao,
                      double QtdePadrao);

    bool FCarregando = false;
    QString FErro; // cause of the last failed save
};
