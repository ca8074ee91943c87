/*
 * Edits one budget in a tabbed window whose panels all work on the form's FDocumento. Showing the
 * form loads the document by OrcamentoID, lets each panel in FPaineis fill itself and then locks
 * the controls its status forbids. Edits reach FAlterado through MarcarAlterado, and reject asks
 * about saving when it is set. Changes to the budget lines go through GravarLinhas, which saves
 * and then reads only the lines back.
 */
#include "budgets/forms/frmNovoOrcamento.h"

#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/forms/uPainelCabecalhoOrcamento.h"
#include "budgets/forms/uPainelComplementoOrcamento.h"
#include "budgets/forms/uPainelCondicoesOrcamento.h"
#include "budgets/forms/uPainelCustoAdicional.h"
#include "budgets/forms/uPainelDesenhosOrcamento.h"
#include "budgets/forms/uPainelFotosOrcamento.h"
#include "budgets/forms/uPainelItensOrcamento.h"
#include "budgets/forms/uPainelListaGeralOrcamento.h"
#include "budgets/forms/uPainelObservacaoOrcamento.h"
#include "budgets/forms/uPainelSaidasOrcamento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The editor's own buttons and combos carry the "Btn" and "Comb" prefixes; the tab bars' scroll
// buttons and the combos' inner parts do not.
template<class W> void DesabilitarPorPrefixo(QWidget *janela, const QString &prefixo)
{
    // The search covers the whole tree under janela, so controls deep inside the panels are
    // reached too. The prefix is compared with the object name, so a control without a name is
    // left alone.
    for (W *w : janela->findChildren<W *>())
        if (w->objectName().startsWith(prefixo))
            w->setEnabled(false);
}

} // namespace

TFormNovoOrcamento::TFormNovoOrcamento(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormNovoOrcamento"));
    LblTitulo->setText(QStringLiteral("Novo Orçamento"));
    setWindowTitle(LblTitulo->text());
    LblDescricao->setText(QStringLiteral("Cria um novo orçamento no sistema"));
    DefinirLogo(12);

    PgOrcamento = Nomeado(new QTabWidget(Conteudo), "PgOrcamento");
    FCabecalho = new TPainelCabecalhoOrcamento(*this, PgOrcamento);
    FItens = new TPainelItensOrcamento(*this, PgOrcamento);
    FListaGeral = new TPainelListaGeralOrcamento(*this, PgOrcamento);
    auto *fotos = new TPainelFotosOrcamento(*this, PgOrcamento);
    // The order of the tabs gives the indexes PgOrcamentoChange turns into help contexts, from 0
    // for "Informação" to 3 for "Fotos Montagem".
    PgOrcamento->addTab(FCabecalho, QStringLiteral("Informação"));
    PgOrcamento->addTab(FItens, QStringLiteral("Itens / Valores"));
    PgOrcamento->addTab(FListaGeral, QStringLiteral("Lista Geral Itens"));
    PgOrcamento->addTab(fotos, QStringLiteral("Fotos Montagem"));

    // These four are tabs inside the header panel and not of PgOrcamento, so FCabecalho must exist
    // before them.
    auto *desenhos = new TPainelDesenhosOrcamento(*this, FCabecalho);
    auto *condicoes = new TPainelCondicoesOrcamento(*this, FCabecalho);
    auto *complemento = new TPainelComplementoOrcamento(*this, FCabecalho);
    auto *observacao = new TPainelObservacaoOrcamento(*this, FCabecalho);
    FCabecalho->IncluirAbaProjeto(desenhos, QStringLiteral("Desenho"));
    FCabecalho->IncluirAba(condicoes, QStringLiteral("Condições Comerciais"));
    FCabecalho->IncluirAba(complemento, QStringLiteral("Complemento Adicional"));
    FCabecalho->IncluirAba(observacao, QStringLiteral("Observação"));

    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    layout->addWidget(PgOrcamento, 1);
    auto *saidas = new TPainelSaidasOrcamento(*this, Conteudo);
    layout->addWidget(MontarRodape(saidas));
    resize(1000, 700);
    // Filling and locking walk this list in its order, the header first and the general list last.
    // A panel left out of it would be neither filled nor locked. The pointers are not owned here;
    // the Qt parents delete the panels.
    FPaineis = {FCabecalho, condicoes, complemento, observacao, desenhos, fotos, saidas, FItens, FListaGeral};

    // Connected after the tabs are in, because QTabWidget emits currentChanged when its first tab
    // is added and the handler would run on a half-built form.
    connect(PgOrcamento, &QTabWidget::currentChanged, this, &TFormNovoOrcamento::PgOrcamentoChange);
    connect(FCabecalho, &TPainelCabecalhoOrcamento::ClienteAlterado, this, &TFormNovoOrcamento::ClienteAlterado);
    connect(FItens, &TPainelItensOrcamento::FatorGeralAlterado, FListaGeral,
            &TPainelListaGeralOrcamento::OrdenarPorProduto);
}

TFormNovoOrcamento::~TFormNovoOrcamento() = default;

QWidget *TFormNovoOrcamento::MontarRodape(QWidget *Saidas)
{
    auto *w = Nomeado(new QWidget(Conteudo), "PnlRodape");
    // The "Btn" names put both footer buttons under the sweep of AtualizarBloqueioStatus; on a
    // locked budget they stay enabled only if ControlesLiberadosNoBloqueio lists them.
    auto *ajuda = Nomeado(new QPushButton(QStringLiteral("Ajuda"), w), "BtnAjuda");
    BtnSalvarAlteracoes = Nomeado(new QPushButton(QStringLiteral("Salvar Alterações"), w), "BtnSalvarAlteracoes");
    BtnSalvarAlteracoes->setIcon(dtmPrincipal().ImgLista24.icon(21));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ajuda);
    l->addSpacing(12);
    // Adding it to this layout makes the footer widget its parent in place of Conteudo.
    l->addWidget(Saidas);
    l->addStretch();
    l->addWidget(BtnSalvarAlteracoes);
    connect(ajuda, &QPushButton::clicked, this, &TFormNovoOrcamento::MostrarAjuda);
    connect(BtnSalvarAlteracoes, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnSalvarAlteracoesClick);
    return w;
}

void TFormNovoOrcamento::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    PgOrcamento->setCurrentIndex(0);
    // The inner tab widget is found by its object name, so renaming it would silently skip this
    // reset.
    if (auto *sub = findChild<QTabWidget *>(QStringLiteral("PgSubInfo")))
        sub->setCurrentIndex(0);
    // Set directly, since selecting tab 0 when it is already current emits no signal and
    // PgOrcamentoChange would not run. The value equals its entry for tab 0.
    HelpContext = 165;
}

void TFormNovoOrcamento::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    // The load waits for the showing because the caller sets OrcamentoID after construction and
    // before running the dialog.
    CarregarOrcamento();
    FormatarFonteGrid(findChild<QTableWidget *>(QStringLiteral("NxGridItensOrcamento")));
    FormatarFonteGrid(findChild<QTableWidget *>(QStringLiteral("NxGridListaGeral")));
    findChild<TPainelSaidasOrcamento *>()->DefinirTipoOrcamento(0);
}

void TFormNovoOrcamento::CarregarOrcamento()
{
    // A failed load is reported, but the window still opens and shows what FDocumento holds.
    if (!FDocumento.Carregar(OrcamentoID))
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("O orçamento não foi carregado."),
                 FDocumento.Erro());
    MostrarDocumento();
    AvisarListasIlegiveis();
}

void TFormNovoOrcamento::MostrarDocumento()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    const TOrcamento &o = FDocumento.Orcamento;
    LblTitulo->setText(QStringLiteral("Orçamento ") + NumeroOrcamentoExibicao(o.OrcamentoN, o.Revisao));
    setWindowTitle(LblTitulo->text());
    for (TPainelOrcamento *p : std::as_const(FPaineis))
        p->Mostrar();
    // The name comes from the header panel, so it is read only after Mostrar has filled that
    // panel.
    LblDescricao->setText(QStringLiteral("Cliente: ") + FCabecalho->NomeCliente());
    // Applied after the panels are filled, so the status has the last word on which controls are
    // enabled.
    AtualizarBloqueioStatus();
    // Cleared last: when the window is already active, filling the panels can raise change events
    // that MarcarAlterado would count as the user's.
    FAlterado = false;
    espera.Close();
}

// A list whose stored text does not read back whole is told at once: its rows that could not be
// read are not shown, and the save keeps the text as stored until the list is changed here.
void TFormNovoOrcamento::AvisarListasIlegiveis()
{
    const QStringList listas = FDocumento.ListasIlegiveis();
    if (listas.isEmpty())
        return;
    const QString texto = QStringLiteral(
        "Parte das listas a seguir não pôde ser lida: #1. As linhas que não puderam ser lidas não aparecem na tela, "
        "mas continuam guardadas como estavam; se você alterar uma dessas listas, ela será gravada apenas com o que "
        "aparece na tela.");
    // Logged before the message, which waits for the user.
    RegistrarFalha(lcBudgets(), QStringLiteral("Carga do orçamento %1").arg(FDocumento.Orcamento.OrcamentoN),
                   QStringLiteral("listas ilegíveis: ") + listas.join(QStringLiteral(", ")));
    TKVMsgBox::Msg(QStringLiteral("Orçamento"), texto, msgAtencao, {listas.join(QStringLiteral("; "))});
}

void TFormNovoOrcamento::PgOrcamentoChange(int Indice)
{
    // One help context for each tab, by index: tab 2, the general list, gives 153. The range check
    // also covers -1, which Qt sends when no tab is current.
    static const int contextos[] = {165, 152, 153, 102};
    if (Indice >= 0 && Indice < 4)
        HelpContext = contextos[Indice];
    // The general list is told each time its tab comes to the front. An index of -1 gives a null
    // widget and matches nothing.
    if (PgOrcamento->widget(Indice) == FListaGeral)
        FListaGeral->TabListaGeralShow();
}

// Change events mark the budget only while the user works in the window, so loading marks nothing.
void TFormNovoOrcamento::MarcarAlterado()
{
    if (isActiveWindow())
        FAlterado = true;
}

void TFormNovoOrcamento::ClienteAlterado()
{
    MarcarAlterado();
    // Refreshed even when MarcarAlterado marks nothing, so the description also follows a client
    // set while the window is inactive.
    LblDescricao->setText(QStringLiteral("Cliente: ") + FCabecalho->NomeCliente());
}

// The write and the save in one transaction; the lines as stored once they went through.
TGravacaoLinhas TFormNovoOrcamento::GravarLinhas(const TEscritaLinhas &Escrita, bool ListaGeral)
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // The result goes back to the caller unchanged. If the reload below fails, the user is told
    // but the answer is still Gravada, since the lines are already stored. With any other result
    // the document and the grids stay as they were.
    const TGravacaoLinhas r = Salvar(Escrita);
    if (r == TGravacaoLinhas::Gravada) {
        // Only the lines come again: the header, the lists and the drawings keep their edits.
        if (!FDocumento.CarregarLinhas())
            MsgFalha(lcBudgets(), QStringLiteral("Orçamento"),
                     QStringLiteral("Os itens do orçamento não foram carregados."), FDocumento.Erro());
        FItens->MostrarLinhas();
        if (ListaGeral)
            FListaGeral->CarregarListaGeral();
    }
    espera.Close();
    return r;
}

void TFormNovoOrcamento::AtualizarBloqueioStatus()
{
    // The panels apply the rules first. If the budget is locked, the sweep by name then disables
    // what they left enabled, and the listed exceptions are enabled last; in another order the
    // sweep would undo them.
    const TRegrasStatus regras = RegrasStatus(FDocumento.StatusOrc(), FDocumento.StatusMontagem());
    for (TPainelOrcamento *p : std::as_const(FPaineis))
        p->AplicarStatus(regras);
    if (!regras.Bloqueado)
        return;
    // Push buttons and tool buttons need separate calls, because neither Qt class derives from the
    // other.
    DesabilitarPorPrefixo<QPushButton>(this, QStringLiteral("Btn"));
    DesabilitarPorPrefixo<QToolButton>(this, QStringLiteral("Btn"));
    DesabilitarPorPrefixo<QComboBox>(this, QStringLiteral("Comb"));
    for (const QString &nome : ControlesLiberadosNoBloqueio())
        if (auto *w = findChild<QWidget *>(nome))
            w->setEnabled(true);
}

void TFormNovoOrcamento::reject()
{
    // A locked budget closes without a question, as does one with no marked edits. Any answer but
    // yes closes the window and drops the edits.
    if (!FDocumento.Bloqueado() && FAlterado) {
        const TCVMsgResult r
            = TKVMsgBox::Msg(QStringLiteral("Orçamento"),
                             QStringLiteral("O orcamento foi alterado. Deseja salvar as alterações?"), msgInterrogacao);
        // A refused or failed save keeps the window and the user's edits.
        if (r == msgRSim && !BtnSalvarAlteracoesClick())
            return;
    }
    TFormDialogoGenericoComum::reject();
}
