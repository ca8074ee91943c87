// Product form: opening, loading, the combos and their buttons, tags, keys, "Novo" and closing.

#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "registries/forms/frmCadCategoria.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/forms/frmCadUnidadeMedida.h"
#include "registries/forms/frmFabricante.h"
#include "registries/forms/frmFornecedor.h"
#include "registries/forms/uCombosProduto.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/uPessoa.h"
#include "registries/uProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Column positions in NxGridTags, in the order in which CriarPaginaTags declares them.
enum TColunaTag { ColItem, ColTag };

// A tag row, its text editable.
int AdicionarTag(QTableWidget *grid, const QString &tag)
{
    const int row = AdicionarLinha(grid);
    // Writes to the last row, so it must directly follow AdicionarLinha. It also has to come
    // before the flags, which are set on the cell fetched below.
    DefinirUltimaCelulaTexto(grid, ColTag, tag);
    QTableWidgetItem *item = grid->item(row, ColTag);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return row;
}

// Refills a combo and selects again the record it showed.
void Recarregar(QComboBox *combo, const std::function<void()> &carregar)
{
    // Read before the reload, which can move every position. If ID 7 was at index 2 and a new name
    // sorts before it, index 2 would now be another record, while ID 7 still finds the right one.
    const int id = IDSelecionado(combo);
    carregar();
    SelecionarID(combo, id);
}

} // namespace

void TFormCadProduto::FormCreate()
{
    // Lives to the end of the method, so filling the lists counts as loading and not as an edit by
    // the user.
    TPreenchendoForm preenchendo(m_carregando);
    TFormCadRegistro::FormCreate();
    CarregarCategorias();
    CarregarUnidadesMedida();
    CarregarFornecedores();
    CarregarFabricantes();
    DefinirFonteGrid(NxGridTags, fsNegrito, 0);
    HelpContext = 134;
}

void TFormCadProduto::FormShow()
{
    TPreenchendoForm preenchendo(m_carregando);
    // Any status but mNovo loads IDProduto. The lists were filled in FormCreate, so the product's
    // unit, category and people can be selected at this point.
    if (Status != mNovo)
        CarregarProduto(IDProduto);
    else {
        MostrarProximoID();
        MostrarImagem(QString());
    }
    AtualizarTitulo(EdtProduto->text());
    PgCadProdutos->setCurrentIndex(0);
    PgInfo->setCurrentIndex(0);
    EdtCodigo->setFocus();
}

// ---- combos --------------------------------------------------------------------------------

void TFormCadProduto::CarregarCategorias()
{
    CarregarComboCategorias(CombCategoria);
}

void TFormCadProduto::CarregarUnidadesMedida()
{
    CarregarComboUnidades(CombUnMedida);
}

void TFormCadProduto::CarregarFabricantes()
{
    CarregarComboFabricantes(CombFabricante);
}

void TFormCadProduto::CarregarFornecedores()
{
    CarregarComboFornecedores(CombFornecedor);
}

void TFormCadProduto::CarregarPessoas()
{
    // Both lists are read again, whichever person form was opened. Fab and Forn are left alone:
    // they keep what the product had when it was loaded.
    TPreenchendoForm preenchendo(m_carregando);
    Recarregar(CombFabricante, [this] { CarregarFabricantes(); });
    Recarregar(CombFornecedor, [this] { CarregarFornecedores(); });
}

void TFormCadProduto::BtnUnMedidaClick()
{
    TFormCadUnidadeMedida form(this);
    // The list is reloaded however the dialog was closed. A unit just added becomes available but
    // is not chosen; the earlier selection stays.
    ExecutarModal(form);
    TPreenchendoForm preenchendo(m_carregando);
    Recarregar(CombUnMedida, [this] { CarregarUnidadesMedida(); });
}

void TFormCadProduto::BtnAddCategoriaClick()
{
    TFormCadCategoria form(this);
    ExecutarModal(form);
    TPreenchendoForm preenchendo(m_carregando);
    Recarregar(CombCategoria, [this] { CarregarCategorias(); });
}

// Shared by the four person buttons: fabricante picks the combo, the right and the form, and
// editar decides between the selected person and a new one.
void TFormCadProduto::AbrirPessoa(bool fabricante, bool editar)
{
    QComboBox *combo = fabricante ? CombFabricante : CombFornecedor;
    const int id = IDSelecionado(combo);
    if (editar) {
        // Tested before the selection, so a user without the right is not first asked to choose
        // someone. Only editing is checked here.
        if (!PermissaoConcedida(fabricante ? paFabricanteEditar : paFornecedorEditar))
            return;
        // An ID below 1 means that nothing is selected, so there is no record to open.
        if (id < 1)
            return MsgInformacaoEmBranco(fabricante ? QStringLiteral("um fabricante")
                                                    : QStringLiteral("um fornecedor"));
    }
    // Takes the common base class, so one body serves both forms. Each form lives on the stack of
    // its branch below, and RegistroAlterado is read before it goes away.
    const auto abrir = [&](TFormCadGenPessoa &form) {
        form.Status = editar ? mEditar : mNovo;
        if (editar) {
            // The edit form gets the kind of person and the ID before it is run, as the opener of
            // this form does with Status and IDProduto.
            form.TipoPessoaSelecionada = TPessoa::PFOuPJ(id);
            form.IDPessoa = id;
        }
        ExecutarModal(form);
        if (form.RegistroAlterado)
            CarregarPessoas();
    };
    if (fabricante) {
        TFormFabricante form(this);
        abrir(form);
    } else {
        TFormFornecedor form(this);
        abrir(form);
    }
}

void TFormCadProduto::BtnAddFabricanteClick()
{
    // The first argument stands for manufacturer against supplier, the second for edit against
    // new; the three handlers below differ only in these.
    AbrirPessoa(true, false);
}

void TFormCadProduto::BtnAddFornecedorClick()
{
    AbrirPessoa(false, false);
}

void TFormCadProduto::BtnEditarFabClick()
{
    AbrirPessoa(true, true);
}

void TFormCadProduto::BtnEditarForncClick()
{
    AbrirPessoa(false, true);
}

// ---- loading -------------------------------------------------------------------------------

void TFormCadProduto::CarregarProduto(int ID)
{
    // Also needed when FormShow already holds one, because EdtCodigoExit calls this method
    // directly, with no guard of its own.
    TPreenchendoForm preenchendo(m_carregando);
    TProduto p;
    p.ObterDados(ID);
    ChkAtivo->setChecked(p.Ativo);
    EdtValor->setValue(p.Valor);
    EdtCodigo->setText(p.Codigo);
    EdtProduto->setText(p.Descricao);
    // These four selections work by ID and need filled lists; the form does not load them here.
    SelecionarID(CombUnMedida, p.UnidadeMedidaID);
    SelecionarID(CombCategoria, p.CategoriaID);
    SelecionarID(CombFabricante, p.FabricanteID);
    SelecionarID(CombFornecedor, p.FornecedorID);
    SpnEdtQtdeEstoque->setValue(p.QtdeEstoque);
    SpnEdtQtdeMinimaAvisar->setValue(p.QtdeMinimaAvisar);
    SpnEdtMedidaAltura->setValue(p.TamanhoAltura);
    SpnEdtMedidaLargura->setValue(p.TamanhoLargura);
    SpnEdtMedidaProfundidade->setValue(p.TamanhoProfundidade);
    SpnAmperagem->setValue(p.Amperagem);
    ChkUtilizarCalculo->setChecked(p.CalcularMedidas);
    MemoObs->setPlainText(p.Observacao);
    LblProdutoID->setText(QString::number(ID));
    FImagem.GuidRef = p.ImgReferencia;
    ChkVerificaEstoque->setChecked(p.VerificaEstoque);
    EdtPrecoCompra->setValue(p.PrecoCompra);
    CarregarTags(p.Tags);
    // Taken back from the combos and not from p, so they hold what the form shows after the
    // selection. This must stay below the SelecionarID calls.
    Fab = IDSelecionado(CombFabricante);
    Forn = IDSelecionado(CombFornecedor);
    // A product whose file is missing shows the default picture, as every list does.
    MostrarImagem(QFile::exists(ArquivoImagemProduto(p.ImgReferencia)) ? ArquivoImagemProduto(p.ImgReferencia)
                                                                       : QString());
    AtualizarTitulo(EdtProduto->text());
}

void TFormCadProduto::MostrarProximoID()
{
    // Only fills the label; IDProduto is not touched.
    LblProdutoID->setText(
        QString::number(ObterProximoID(QStringLiteral("tb_Produto"), QStringLiteral("tb_Prod_Servico"))));
}

void TFormCadProduto::MostrarImagem(const QString &arquivo)
{
    // The default picture is used for an empty path and also for a file that cannot be read as an
    // image. Others are scaled to fit 64 x 64 with their proportions: 800 x 400 becomes 64 x 32,
    // and a smaller one is enlarged.
    const QPixmap p = arquivo.isEmpty() ? PixmapPadraoProduto() : QPixmap(arquivo);
    ImgProduto->setPixmap(p.isNull() ? PixmapPadraoProduto()
                                     : p.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormCadProduto::PgCadProdutosChange()
{
    // One help topic for each outer tab, by index: information 134, notes 218, tags 219.
    static const int contextos[] = {134, 218, 219};
    const int pagina = PgCadProdutos->currentIndex();
    if (pagina >= 0 && pagina < 3)
        HelpContext = contextos[pagina];
}

// ---- code and name -------------------------------------------------------------------------

void TFormCadProduto::EdtCodigoExit()
{
    const QString codigo = EdtCodigo->text();
    // Nothing is checked while the form is being filled, nor for an empty code.
    if (m_carregando > 0 || codigo.isEmpty())
        return;
    int id = 0;
    if (!TProduto::ExisteCodigo(codigo, id) || id <= 0)
        return;
    // A product being edited naturally finds its own code, which is no duplicate.
    if (Status == mEditar && id == IDProduto)
        return;
    if (TKVMsgBox::Msg(QStringLiteral("Produto Existe"),
                       QStringLiteral("O código #1 já existe no seu banco de dados. Deseja verificar este produto?"),
                       msgInterrogacao, {codigo})
        != msgRSim)
        return;
    // A yes replaces everything typed so far with the product found, and the form goes on as an
    // edit of that product.
    CarregarProduto(id);
    Status = mEditar;
    IDProduto = id;
    // Typing the code had marked the form as changed, but it now shows a stored record with
    // nothing to save.
    Alterado = false;
}

void TFormCadProduto::EdtProdutoExit()
{
    // Tags are suggested only while the grid has no rows, so the user's own tags are not
    // overwritten when the name changes.
    if (m_carregando > 0 || NxGridTags->rowCount() > 0)
        return;
    GerarTagsDescricao();
    // CarregarTags fills the grid with its signals blocked, so the new tags would otherwise leave
    // no mark.
    MarcarAlterado();
}

// ---- tags ----------------------------------------------------------------------------------

void TFormCadProduto::GerarTagsDescricao()
{
    // Words of up to two letters are left out, as are the empty pieces between double spaces.
    // "Cabo de Cobre" gives "Cabo,Cobre", which CarregarTags turns into the rows CABO and COBRE.
    QStringList tags;
    for (const QString &palavra : EdtProduto->text().split(QLatin1Char(' ')))
        if (palavra.size() > 2)
            tags << palavra;
    CarregarTags(tags.join(QLatin1Char(',')));
}

void TFormCadProduto::CarregarTags(const QString &tags)
{
    TPreenchendoForm preenchendo(m_carregando);
    // Without the blocker, each cell written would raise itemChanged and run the upper-case
    // handler.
    const QSignalBlocker bloqueio(NxGridTags);
    NxGridTags->setRowCount(0);
    // Empty parts make no row: "A,,B" gives two rows and an empty text gives none, which is how
    // LimparCampos empties the grid.
    for (const QString &tag : tags.split(QLatin1Char(','), Qt::SkipEmptyParts))
        AdicionarTag(NxGridTags, tag.toUpper());
    NumerarLinhas(NxGridTags, ColItem);
}

QString TFormCadProduto::SerializarTags() const
{
    QStringList tags;
    for (int row = 0; row < NxGridTags->rowCount(); ++row) {
        // Accents go only in the text that is returned; the grid keeps them. Rows "AÇÃO", blank
        // and "CABO" give "ACAO,CABO".
        const QString tag = RemoverAcentos(CelulaTexto(NxGridTags, ColTag, row).trimmed());
        if (!tag.isEmpty())
            tags << tag;
    }
    return tags.join(QLatin1Char(','));
}

void TFormCadProduto::TeclaTags(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert) {
        // The column forces upper case itself, so Caps Lock need not be asked for.
        event->accept();
        int row;
        {
            // The blocker ends with this block, before the editor opens, so the text typed
            // afterwards does raise itemChanged. The empty row alone does not mark the record, and
            // SerializarTags skips it if it stays empty.
            const QSignalBlocker bloqueio(NxGridTags);
            row = AdicionarTag(NxGridTags, QString());
            NumerarLinhas(NxGridTags, ColItem);
        }
        NxGridTags->setCurrentCell(row, ColTag);
        NxGridTags->editItem(NxGridTags->item(row, ColTag));
    } else if (event->key() == Qt::Key_Delete) {
        event->accept();
        const int row = LinhaSelecionada(NxGridTags);
        // With no row selected, Delete does nothing, though the key has been accepted.
        if (row < 0)
            return;
        {
            const QSignalBlocker bloqueio(NxGridTags);
            NxGridTags->removeRow(row);
            NumerarLinhas(NxGridTags, ColItem);
        }
        // The row was removed with signals blocked, so the change is recorded here.
        MarcarAlterado();
    }
}

// ---- keys and focus ------------------------------------------------------------------------

bool TFormCadProduto::eventFilter(QObject *obj, QEvent *event)
{
    // Handled before the field itself gets the event, which then continues to the base class. Qt
    // also sends FocusOut when the window loses activation, so the two handlers can run without a
    // move to another field.
    if (event->type() == QEvent::FocusOut) {
        if (obj == EdtCodigo)
            EdtCodigoExit();
        else if (obj == EdtProduto)
            EdtProdutoExit();
    } else if (event->type() == QEvent::KeyPress && obj == NxGridTags) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        if (tecla->key() == Qt::Key_Insert || tecla->key() == Qt::Key_Delete) {
            TeclaTags(tecla);
            // Stops the key here. Otherwise the grid could start an edit with it, or FormKeyDown
            // could handle the same press again.
            return true;
        }
    }
    return TFormCadRegistro::eventFilter(obj, event);
}

void TFormCadProduto::FormKeyDown(QKeyEvent *event)
{
    // The picture keys count only while the first tab is in front. Each case returns, so the base
    // class does not see a key used here.
    if (PgCadProdutos->currentWidget() == TabInfo) {
        switch (event->key()) {
        case Qt::Key_F2:
            event->accept();
            return MNItemObterImagemClick();
        case Qt::Key_F3:
            event->accept();
            return MNItemObterImagemURLClick();
        case Qt::Key_F4:
            event->accept();
            return MNItemObterImagemBibliotecaClick();
        default:
            break;
        }
    } else if (PgCadProdutos->currentWidget() == TabTags
               && (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete)) {
        // Reached when the tags tab is in front but the focus is outside the grid, for instance on
        // the tab bar; eventFilter takes the keys pressed in the grid.
        return TeclaTags(event);
    }
    TFormCadRegistro::FormKeyDown(event);
}

// ---- new record and closing ----------------------------------------------------------------

void TFormCadProduto::LimparCampos(bool tudo)
{
    TPreenchendoForm preenchendo(m_carregando);
    for (QLineEdit *e : {EdtCodigo, EdtProduto})
        e->clear();
    MemoObs->clear();
    for (QDoubleSpinBox *s : {EdtValor, EdtPrecoCompra, SpnEdtQtdeEstoque, SpnEdtQtdeMinimaAvisar})
        s->setValue(0);
    for (QSpinBox *s : {SpnEdtMedidaAltura, SpnEdtMedidaLargura, SpnEdtMedidaProfundidade, SpnAmperagem})
        s->setValue(0);
    for (QComboBox *c : {CombUnMedida, CombFabricante, CombFornecedor, CombCategoria})
        LimparSelecao(c);
    // The two boxes go back to checked, as the constructor leaves them, and not to off like the
    // stock check below.
    ChkAtivo->setChecked(true);
    ChkUtilizarCalculo->setChecked(true);
    // With tudo false the tags and the stock check keep their values. NovoRegistro passes true
    // only when a product was being edited and the user declined to reuse it.
    if (tudo) {
        CarregarTags(QString());
        ChkVerificaEstoque->setChecked(false);
    }
    FImagem.ArquivoPNG.clear();
    FImagem.GuidLib = false;
    MostrarImagem(QString());
    PgCadProdutos->setCurrentIndex(0);
}

void TFormCadProduto::NovoRegistro()
{
    // Reuse is offered only when a product is being edited. A yes keeps the code, name, unit,
    // category, sizes and tags, while notes, sale price, manufacturer and supplier are emptied.
    if (Status == mEditar) {
        if (TKVMsgBox::Msg(QStringLiteral("Reaproveitar Informações"),
                           QStringLiteral("Deseja aproveitar as informações principais para um novo registro?"),
                           msgInterrogacao)
            == msgRSim) {
            TPreenchendoForm preenchendo(m_carregando);
            MemoObs->clear();
            EdtValor->setValue(0);
            LimparSelecao(CombFabricante);
            LimparSelecao(CombFornecedor);
            // Back to the starting value of -1: a new record has no manufacturer or supplier from
            // an earlier load.
            Fab = -1;
            Forn = -1;
            FImagem.Reaproveitar();
        } else {
            LimparCampos(true);
        }
    } else {
        LimparCampos(false);
    }
    // What was cleared or reused is the starting point of the new record, so it does not count as
    // unsaved work.
    Alterado = false;
    MostrarProximoID();
    PgInfo->setCurrentWidget(TabDados);
    // Changed only now, because the choice above depends on the old status. IDProduto goes to 0
    // with it, so the earlier product is no longer referred to.
    Status = mNovo;
    IDProduto = 0;
    AtualizarTitulo(EdtProduto->text());
}

void TFormCadProduto::FormClose()
{
    // Temporary pictures stay while edits that may still need them are left unsaved.
    if (!Alterado)
        FImagem.ApagarTemporarios();
}
