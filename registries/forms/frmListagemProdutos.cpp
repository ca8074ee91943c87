/*
 * Lists the products with picture, stock and price, opens their record form and the CSV import,
 * and changes one field of several ticked products at once. The context menu's change actions all
 * go through AlterarMarcados: it collects the ticked rows, lets a callback ask for the new value,
 * applies it in one transaction and reloads the page. The ticks exist only in the grid, so
 * whatever depends on them must be read before a reload. Record changes are reported through
 * InfoAlterado, while an import reloads the list directly.
 */
#include "registries/forms/frmListagemProdutos.h"

#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/ImageList.h"
#include "registries/forms/frmAlterarValor.h"
#include "registries/forms/frmBibliotecaImagens.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/forms/frmImportarProdutos.h"
#include "registries/forms/frmSelecaoAlteracaoGenerico.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Cells are addressed by these positions, so the order must match the DefinirColunas list in the
// constructor.
enum TColunaProduto { ColID, ColImgRef, ColCodigo, ColSelecao, ColSigla, ColQtde, ColProduto, ColValor, ColAtivo };

// The line break of a cell's text (a plain newline would be drawn as a blank).
const QChar QuebraLinha(QChar::LineSeparator);

// Search kinds in the order of TTipoBuscaProd.
const char *const TiposBusca[] = {"Código", "Produto", "Fabricante", "Fornecedor"};

} // namespace

TFormListagemProdutos::TFormListagemProdutos(QWidget *parent)
    : TFormListagemGenerico(parent)
{
    setObjectName(QStringLiteral("FormListagemProdutos"));
    LblTitulo->setText(QStringLiteral("Listagem de Produtos"));
    LblDescricao->setText(QStringLiteral("Lista os produtos cadastrado no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_produto")));
    HelpContext = 231;

    DefinirColunas(NxGridListagem,
                   {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 60},
                    {QStringLiteral("NxColImgRef"), QString(), tcImagem, 72, true, &ImgListaProdutos},
                    {QStringLiteral("NxColCodigo"), QStringLiteral(" Código"), tcTexto, 110},
                    {QStringLiteral("NxColSelecao"), QString(), tcBoolean, 30},
                    {QStringLiteral("NxColSigla"), QString(), tcTexto, 44},
                    {QStringLiteral("NxColQtde"), QStringLiteral("Qtde"), tcInteiro, 60},
                    {QStringLiteral("NxColProduto"), QStringLiteral(" Produto"), tcTexto, 0},
                    {QStringLiteral("NxColValor"), QStringLiteral("Valor  "), tcFloat, 100, true, nullptr,
                     QStringLiteral(",0.00")},
                    {QStringLiteral("NxColAtivo"), QString(), tcTexto, 0, false}});
    // The row height leaves room for the picture and for the name, manufacturer and supplier lines
    // that PreencherLinha puts in one cell.
    NxGridListagem->verticalHeader()->setDefaultSectionSize(64);
    NxGridListagem->setWordWrap(true);

    // Every product is listed, with or without its unit: the count and the pages read the key alone.
    DefinirConsulta({QStringLiteral("PROD.ID AS ID, PROD.codigo AS CODIGO, UM.siglaUnidade AS UNIDADE_SIGLA,"
                                    " PROD.qtdeEstoque AS QTDE, PROD.nomeItem AS PRODUTO, FAB.nome AS FABRICANTE,"
                                    " FORN.nome AS FORNECEDOR, PROD.valor AS VALOR, PROD.imgReferencia AS IMG,"
                                    " PROD.ativo AS ATIVO"),
                     QStringLiteral("FROM tb_Prod_Servico PROD LEFT JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID"
                                    " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                    " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID"),
                     QStringLiteral("PROD.ID"), QStringLiteral("FROM tb_Prod_Servico PROD"),
                     TProduto::FiltroProdutos(abTodos)});
    // The enum value serves both as index into TiposBusca and as search kind, so bpCodigo to
    // bpFornecedor must stay consecutive and in that order. FormShow and NovoRegistro also use it
    // as the combo box index. It is captured by value because a search runs long after the loop
    // has ended.
    for (int tipo = bpCodigo; tipo <= bpFornecedor; ++tipo)
        AdicionarTipoBusca(QString::fromUtf8(TiposBusca[tipo]), [tipo](const QString &valor) {
            return TProduto::CondicaoBusca(valor, TTipoBuscaProd(tipo));
        });

    BtnImportar = new QPushButton(QStringLiteral("Importar CSV"), Conteudo);
    BtnImportar->setObjectName(QStringLiteral("BtnImportar"));
    BtnImportar->setMinimumSize(110, 32);
    BtnImportar->setIcon(
        dtmPrincipal().ImgLista24.icon(dtmPrincipal().ImgLista24.indexOf(QStringLiteral("img24_novo"))));
    // The footer is found by its place, the third item of the layout around BtnDeletar, and the
    // button goes in at index 3. Rearranging the base form's layout affects this line; if that
    // item is not a horizontal layout, the button is left outside any layout.
    if (auto *rodape = qobject_cast<QHBoxLayout *>(BtnDeletar->parentWidget()->layout()->itemAt(2)->layout()))
        rodape->insertWidget(3, BtnImportar);
    connect(BtnImportar, &QPushButton::clicked, this, &TFormListagemProdutos::BtnImportarClick);

    PMAcao = new QMenu(this);
    PMAcao->setObjectName(QStringLiteral("PMAcao"));
    // Creates a menu entry with its object name and connects it to a method of this form; the
    // separator and the submenu are added by hand below.
    const auto acao = [this](const char *nome, const QString &texto, void (TFormListagemProdutos::*slot)()) {
        QAction *a = PMAcao->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    a1 = acao("a1", QStringLiteral("Alterar Fabricante"), &TFormListagemProdutos::a1Click);
    A2 = acao("A2", QStringLiteral("Alterar Fornecedor"), &TFormListagemProdutos::A2Click);
    A4 = acao("A4", QStringLiteral("Alterar Categoria"), &TFormListagemProdutos::A4Click);
    a3 = acao("a3", QStringLiteral("Alterar Imagem"), &TFormListagemProdutos::a3Click);
    a5 = acao("a5", QStringLiteral("Alterar Valor"), &TFormListagemProdutos::a5Click);
    PMAcao->addSeparator();
    MIS1 = PMAcao->addMenu(QStringLiteral("Selecionar"));
    MIS1->setObjectName(QStringLiteral("MIS1"));
    MIT1 = MIS1->addAction(QStringLiteral("Tudo"));
    MIT1->setObjectName(QStringLiteral("MIT1"));
    MID1 = MIS1->addAction(QStringLiteral("Desmarcar Tudo"));
    MID1->setObjectName(QStringLiteral("MID1"));
    connect(MIT1, &QAction::triggered, this, &TFormListagemProdutos::MIT1Click);
    connect(MID1, &QAction::triggered, this, &TFormListagemProdutos::MID1Click);
    NxGridListagem->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as this table, Qt gives the point in viewport coordinates, so it is
    // the viewport that maps it to the screen.
    connect(NxGridListagem, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PMAcao->popup(NxGridListagem->viewport()->mapToGlobal(p)); });
    resize(960, 640);
}

void TFormListagemProdutos::FormShow()
{
    TFormListagemGenerico::FormShow();
    // Set after the base has shown the form, so the list opens searching by product name rather
    // than by the first kind, the code.
    CombTipoBusca->setCurrentIndex(bpNome);
}

void TFormListagemProdutos::PreencherLinha(int i)
{
    // Rows are numbered from 1, so the picture cache is started once, before the first Indice call
    // of the fill.
    if (i == 1)
        FImagens.Iniciar();
    const auto campo = [this, i](const char *nome) { return Itens.GetItemList(i, QString::fromLatin1(nome)); };
    // The name stays on the first line and the optional lines follow: a product with a supplier
    // but no manufacturer gets two lines, not an empty one between. a5Click relies on this to cut
    // the name out again.
    QString produto = campo("PRODUTO");
    if (!campo("FABRICANTE").isEmpty())
        produto += QuebraLinha + QStringLiteral(" Fabricante: ") + campo("FABRICANTE");
    if (!campo("FORNECEDOR").isEmpty())
        produto += QuebraLinha + QStringLiteral(" Fornecedor: ") + campo("FORNECEDOR");
    AdicionarLinha(NxGridListagem);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColID, campo("ID").toInt());
    DefinirUltimaCelulaInteiro(NxGridListagem, ColImgRef, FImagens.Indice(campo("IMG")));
    DefinirUltimaCelulaTexto(NxGridListagem, ColCodigo, campo("CODIGO"));
    // Every row starts unticked, so any reload of the page drops the selection.
    DefinirUltimaCelulaBoolean(NxGridListagem, ColSelecao, false);
    DefinirUltimaCelulaTexto(NxGridListagem, ColSigla, campo("UNIDADE_SIGLA"));
    // Stock is shown in whole units.
    DefinirUltimaCelulaInteiro(NxGridListagem, ColQtde, int(ArredondarPar(TextoParaValor(campo("QTDE")), 0)));
    DefinirUltimaCelulaTexto(NxGridListagem, ColProduto, produto);
    DefinirUltimaCelulaFloat(NxGridListagem, ColValor, TextoParaValor(campo("VALOR")));
    DefinirUltimaCelulaTexto(NxGridListagem, ColAtivo, campo("ATIVO"));
}

// ---- records ---------------------------------------------------------------------------

void TFormListagemProdutos::AbrirCadastro(int status, int id)
{
    // Status and ID must be set before the form runs, and RegistroAlterado is read while the form
    // still exists. The ID is 0 for a new product.
    TFormCadProduto form(this);
    form.Status = TCVModoSalvar(status);
    form.IDProduto = id;
    ExecutarModal(form);
    InfoAlterado = form.RegistroAlterado;
}

void TFormListagemProdutos::NovoRegistro()
{
    AbrirCadastro(mNovo, 0);
    // An earlier search text could hide the product just created, so the search goes back to an
    // empty text by name. If nothing was saved, the search is kept.
    if (InfoAlterado) {
        EdtBusca->clear();
        CombTipoBusca->setCurrentIndex(bpNome);
    }
}

void TFormListagemProdutos::EditarRegistro()
{
    IDAtivo = CelulaInteiro(NxGridListagem, ColID, -1);
    AbrirCadastro(mEditar, IDAtivo);
}

bool TFormListagemProdutos::VerificarRelacionamento()
{
    return TProduto().ExisteRelacionamentos(IDAtivo);
}

bool TFormListagemProdutos::DeletarRegistro()
{
    // Only the ID is filled in before Deletar; the other fields keep their defaults.
    TProduto p;
    p.ID = IDAtivo;
    return p.Deletar();
}

void TFormListagemProdutos::BtnImportarClick()
{
    TFormImportarProdutos form(this);
    ExecutarModal(form);
    // Importado is set when the import pass begins, not when it succeeds, so the list is also
    // reloaded after a run that stopped halfway.
    if (form.Importado) {
        // The imported products are the newest: the whole list from its first page.
        EdtBusca->clear();
        CarregarRegistros();
    }
}

// ---- check boxes and bulk changes ------------------------------------------------------

void TFormListagemProdutos::MIT1Click()
{
    MarcarColuna(NxGridListagem, ColSelecao, true);
}

void TFormListagemProdutos::MID1Click()
{
    MarcarColuna(NxGridListagem, ColSelecao, false);
}

// Returns the ticked products in grid order. Only rows now in the grid are looked at, so products
// of other pages are not included.
QVector<int> TFormListagemProdutos::Marcados() const
{
    QVector<int> ids;
    for (int row = 0; row < NxGridListagem->rowCount(); ++row)
        if (CelulaBoolean(NxGridListagem, ColSelecao, row))
            ids << CelulaInteiro(NxGridListagem, ColID, row);
    return ids;
}

// Applies one new value to a field of all ticked products. The callback asks the user for the
// value and returns false to give up, in which case neither the database nor the grid is touched.
// It is called only when at least one product is ticked.
void TFormListagemProdutos::AlterarMarcados(TCampoProduto campo, const std::function<bool(QVariant &)> &escolher)
{
    const QVector<int> ids = Marcados();
    if (ids.isEmpty()) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"),
                       QStringLiteral("Você deverá selecionar pelo menos um item no checkbox ao lado do produto "
                                      "desejado."),
                       msgAtencao);
        return;
    }
    // Remembered before the reload, which fills the grid anew and would lose the selected row.
    const int linha = LinhaSelecionada(NxGridListagem);
    QVariant valor;
    if (!escolher(valor))
        return;
    // Receives the position in ids of the product that failed, not its ID.
    int falha = -1;
    const bool ok = TProduto::AlterarCampoProdutos(campo, ids, valor, falha);
    // Copied now, before the reload goes to the database again, so the message shows the cause of
    // this failure.
    const QString causa = UltimaFalha();
    QString codigo;
    // The code is looked up while the old rows are still there. With ids 12, 15 and 20 and falha
    // 1, product 15 is located and its code is shown. A falha outside the list makes value()
    // return 0 instead of reading past the end.
    if (!ok)
        codigo = CelulaTexto(NxGridListagem, ColCodigo, LocalizarLinhaInteiro(NxGridListagem, ColID, ids.value(falha)));
    // Reloaded after success and failure alike, which also clears the ticks.
    CarregarPagina(PaginaAtual);
    // The selection returns to the same row position, not to the same product, and only if the
    // page still has that many rows.
    if (linha >= 0 && linha < NxGridListagem->rowCount()) {
        NxGridListagem->selectRow(linha);
        NxGridListagem->scrollToItem(NxGridListagem->item(linha, ColID));
    }
    if (!ok) {
        // One transaction: no product of the run was changed.
        MsgFalha(lcRegistries(), QStringLiteral("Erro"),
                 QStringLiteral("Ocorreu um erro no processamento de alteração do código do produto #1. O processo foi "
                                "cancelado."),
                 causa, msgErro, {codigo});
        return;
    }
    TKVMsgBox::Msg(QStringLiteral("Sucesso"),
                   QStringLiteral("O processo de alteração ocorreu com sucesso nos itens selecionados."), msgAtencao);
}

namespace {

// Shared by the manufacturer, supplier and category choices; TForm must offer Selecao and
// CombGenerico. Selecao is set before the form runs, and valor is left alone unless the user
// accepts.
template<class TForm> bool EscolherPessoaOuCategoria(QWidget *pai, TSelecaoListagem selecao, QVariant &valor)
{
    TForm form(pai);
    form.Selecao = selecao;
    if (ExecutarModal(form) != QDialog::Accepted)
        return false;
    valor = IDSelecionado(form.CombGenerico);
    return true;
}

} // namespace

// The field, the form type and the selection kind must name the same thing, as the chosen ID is
// written to that field. A2Click and A4Click follow the same pattern.
void TFormListagemProdutos::a1Click()
{
    AlterarMarcados(cpFabricante, [this](QVariant &valor) {
        return EscolherPessoaOuCategoria<TFormSelecaoAlteracaoFabricante>(this, slFabricante, valor);
    });
}

void TFormListagemProdutos::A2Click()
{
    AlterarMarcados(cpFornecedor, [this](QVariant &valor) {
        return EscolherPessoaOuCategoria<TFormSelecaoAlteracaoFornecedor>(this, slFornecedor, valor);
    });
}

void TFormListagemProdutos::A4Click()
{
    AlterarMarcados(cpCategoria, [this](QVariant &valor) {
        return EscolherPessoaOuCategoria<TFormSelecaoAlteracaoCategoria>(this, slCategoria, valor);
    });
}

void TFormListagemProdutos::a3Click()
{
    AlterarMarcados(cpImagem, [this](QVariant &valor) {
        TFormBiblioteca form(this);
        ExecutarModal(form);
        // The chosen file decides, not the result of the dialog: without one the change is given
        // up.
        if (form.ArqSelecionado.isEmpty())
            return false;
        // Only the name is stored, without folder and last extension: "fotos/parafuso.m8.png"
        // gives "parafuso.m8".
        valor = QFileInfo(form.ArqSelecionado).completeBaseName();
        return true;
    });
}

void TFormListagemProdutos::a5Click()
{
    AlterarMarcados(cpValor, [this](QVariant &valor) {
        TFormAlterarValor form(this);
        // Read again because AlterarMarcados does not pass its list on; the ticks are still the
        // same, as no dialog has been opened in between.
        const QVector<int> ids = Marcados();
        if (ids.size() == 1) {
            const int row = LocalizarLinhaInteiro(NxGridListagem, ColID, ids.first());
            // Takes the first line of the cell, the product name, leaving out the manufacturer and
            // supplier lines.
            form.PnProduto->setText(CelulaTexto(NxGridListagem, ColProduto, row).section(QuebraLinha, 0, 0));
        } else {
            form.PnProduto->setText(QStringLiteral("ITENS SELECIONADOS"));
        }
        if (ExecutarModal(form) != QDialog::Accepted)
            return false;
        // Read after acceptance and before the form goes out of scope; the same price is then
        // applied to every ticked product.
        valor = form.NovoValor();
        return true;
    });
}
