// Commercial conditions of the budget editor: delivery, payment, custom topics and their files,
// the additional costs that take part in the totals, the complement and the observation.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uGradeEditavel.h"
#include "budgets/uListaCodec.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/ImageList.h"
#include "platform/XmlStore.h"
#include "registries/forms/frmCadFormaPagamento.h"
#include "registries/forms/frmCadPrazoEntrega.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");
const QString FiltroTopicos = QStringLiteral("Arquivo Tópico Customizado Tavolite (*.vxtc)|*.vxtc");

// Column indexes of the topics grid. They must follow the order of the columns given to
// DefinirColunas in MontarCondicoesComerciais, since cells are read and written by these numbers.
enum { ColTopico, ColValorTopico };
// Column indexes of the additional cost grid, from 0 for the item number to 3 for the value, in
// the order MontarCustoAdicional defines the columns.
enum { ColItem, ColDescricao, ColPorcValor, ColValor };

// Tells the user what still has to be chosen; oQue takes the place of #1. The result is false in
// every case, so a check can return it directly, while the click handlers here ignore it and
// return by themselves.
bool FaltaDefinir(const QString &oQue)
{
    TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {oQue});
    return false;
}

// The combo's row of a form layout gets its add button beside it, under the system's caption.
void ComBotao(QFormLayout *f, QComboBox *combo, QToolButton *botao, const QString &rotulo)
{
    auto *linha = new QWidget(combo->parentWidget());
    // The new row widget must take the combo's place in the form before the combo moves into the
    // row's own layout. Adding the combo there first would take it out of the form, and
    // replaceWidget would no longer find it.
    f->replaceWidget(combo, linha);
    auto *l = new QHBoxLayout(linha);
    // Without margins the row keeps the height and left edge of the plain fields around it.
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(combo, 1);
    l->addWidget(botao);
    // The label is looked up through linha, because that widget is now the form's field. The cast
    // gives null when the row has no label or has another kind of widget there, and the caption is
    // then left alone.
    if (auto *r = qobject_cast<QLabel *>(f->labelForField(linha)))
        r->setText(rotulo);
}

// Changes the caption of a form row whose field stays in place. A field without a QLabel is
// skipped silently.
void Rotular(QFormLayout *f, QWidget *campo, const QString &rotulo)
{
    if (auto *r = qobject_cast<QLabel *>(f->labelForField(campo)))
        r->setText(rotulo);
}

// A two-line caption on a button, as the topic buttons show it.
QPushButton *BotaoDuasLinhas(QWidget *pai, const char *nome, const QString &texto, int imagem)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    // The minimum size leaves room for two lines of text. The one-line Salvar/Carregar button is
    // built here too, so that the three buttons in the column match.
    b->setMinimumHeight(44);
    b->setMinimumWidth(170);
    return b;
}

// Adds the extension only when the name has none: "lista" becomes "lista.vxtc", while "lista.xml"
// stays as typed. A dot inside the name counts as a suffix, so "lista.v2" also stays unchanged.
QString CaminhoTopicos(QString arquivo)
{
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".vxtc");
    return arquivo;
}

} // namespace

void TFormNovoOrcamento::MontarCondicoesComerciais()
{
    // Expects CombPrazoEntrega to sit in a parent laid out by a QFormLayout that also holds the
    // payment combo, the transport field and the validity field. The result is used without a null
    // check, so this must run after that form is built.
    auto *f = qobject_cast<QFormLayout *>(CombPrazoEntrega->parentWidget()->layout());
    BtnAddEntrega
        = BotaoCombo(TabEntregaPag, QStringLiteral("BtnAddEntrega"), QStringLiteral("Adicionar Prazo Entrega"), 0);
    BtnAddCondPag = BotaoCombo(TabEntregaPag, QStringLiteral("BtnAddCondPag"),
                               QStringLiteral("Adicionar Condições de Pagamento"), 0);
    ComBotao(f, CombPrazoEntrega, BtnAddEntrega, QStringLiteral("Prazo de Entrega:"));
    ComBotao(f, CombCondicoesPagamento, BtnAddCondPag, QStringLiteral("Condições Pagamento:"));
    Rotular(f, EdtTransporte, QStringLiteral("Transporte:"));
    Rotular(f, SpnDiasUteis, QStringLiteral("Validade Dias Utéis:"));

    auto *grupo = new QGroupBox(QStringLiteral("Tópicos Condições Comerciais"), TabEntregaPag);
    grupo->setObjectName(QStringLiteral("GpTopicos"));
    NxGridCondicoesComerciais = new QTableWidget(grupo);
    NxGridCondicoesComerciais->setObjectName(QStringLiteral("NxGridCondicoesComerciais"));
    DefinirColunas(NxGridCondicoesComerciais,
                   {{QStringLiteral("NxColTopico"), QStringLiteral("Tópico "), tcTexto, 260},
                    {QStringLiteral("NxColValorTopico"), QStringLiteral(" Valor "), tcTexto, 0}});
    TornarEditavel(NxGridCondicoesComerciais, {ColTopico, ColValorTopico}, {ColTopico, ColValorTopico});
    BtnAddTopico = BotaoDuasLinhas(grupo, "BtnAddTopico", QStringLiteral("Adicionar\nTópico Customizado"), 0);
    BtnRemoverTopico = BotaoDuasLinhas(grupo, "BtnRemoverTopico", QStringLiteral("Remover\nTópico Customizado"), 1);
    BtnSalvarCarregar = BotaoDuasLinhas(grupo, "BtnSalvarCarregar", QStringLiteral("Salvar/Carregar"), 21);
    PMTopicos = new QMenu(this);
    PMTopicos->setObjectName(QStringLiteral("PMTopicos"));
    QAction *c1 = PMTopicos->addAction(QStringLiteral("Carregar tópicos customizados"));
    c1->setObjectName(QStringLiteral("C1"));
    QAction *s1 = PMTopicos->addAction(QStringLiteral("Salvar tópicos customizados"));
    s1->setObjectName(QStringLiteral("S1"));
    BtnSalvarCarregar->setMenu(PMTopicos);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(BtnAddTopico);
    botoes->addWidget(BtnRemoverTopico);
    botoes->addWidget(BtnSalvarCarregar);
    botoes->addStretch();
    auto *l = new QHBoxLayout(grupo);
    l->addWidget(NxGridCondicoesComerciais, 1);
    l->addLayout(botoes);
    // The tab's layout must be a box layout. The stretch of 1 gives the topics group the height
    // the form above does not need.
    qobject_cast<QBoxLayout *>(TabEntregaPag->layout())->addWidget(grupo, 1);

    connect(BtnAddEntrega, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddEntregaClick);
    connect(BtnAddCondPag, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAddCondPagClick);
    connect(BtnAddTopico, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnAddTopicoClick);
    connect(BtnRemoverTopico, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnRemoverTopicoClick);
    connect(c1, &QAction::triggered, this, &TFormNovoOrcamento::C1Click);
    connect(s1, &QAction::triggered, this, &TFormNovoOrcamento::S1Click);
    // cellChanged fires for cells written by code as well as by the user. Code that only shows the
    // document therefore has to block the grid's signals, as MostrarTopicos does.
    connect(NxGridCondicoesComerciais, &QTableWidget::cellChanged, this,
            &TFormNovoOrcamento::NxGridCondicoesComerciaisChange);
}

void TFormNovoOrcamento::MontarCustoAdicional()
{
    GpCustoAdicional = new QGroupBox(QStringLiteral("Custo Adicional"), TabItens);
    GpCustoAdicional->setObjectName(QStringLiteral("GpCustoAdicional"));
    NxGridCustoAdicional = new QTableWidget(GpCustoAdicional);
    NxGridCustoAdicional->setObjectName(QStringLiteral("NxGridCustoAdicional"));
    DefinirColunas(
        NxGridCustoAdicional,
        {{QStringLiteral("NxColItem"), QStringLiteral("Item"), tcInteiro, 40},
         {QStringLiteral("NxColDescricao"), QStringLiteral("Descrição"), tcTexto, 0},
         {QStringLiteral("NxColPorcValor"), QStringLiteral("%"), tcFloat, 60, true, nullptr, QStringLiteral(",0.00")},
         {QStringLiteral("NxColValor"), QStringLiteral("Valor "), tcFloat, 100, true, nullptr,
          QStringLiteral(",0.00")}});
    // ColItem is left out because the item number is given when the row is added and is not typed
    // by the user.
    TornarEditavel(NxGridCustoAdicional, {ColDescricao, ColPorcValor, ColValor}, {ColDescricao});
    NxGridCustoAdicional->setMinimumHeight(110);
    LblRodapeCustoAdicional = new QLabel(GpCustoAdicional);
    LblRodapeCustoAdicional->setObjectName(QStringLiteral("LblRodapeCustoAdicional"));
    LblRodapeCustoAdicional->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblRodapeCustoAdicional->setStyleSheet(QStringLiteral("font-weight: bold; padding-right: 4px;"));
    BtnAdicionarAdicional = BotaoCombo(GpCustoAdicional, QStringLiteral("BtnAdicionarAdicional"),
                                       QStringLiteral("Adcionar Adicional"), 0);
    BtnRemoverAdicional
        = BotaoCombo(GpCustoAdicional, QStringLiteral("BtnRemoverAdicional"), QStringLiteral("Remover Adicional"), 1);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(BtnAdicionarAdicional);
    botoes->addWidget(BtnRemoverAdicional);
    botoes->addStretch();
    auto *grade = new QVBoxLayout;
    grade->setSpacing(0);
    grade->addWidget(NxGridCustoAdicional, 1);
    grade->addWidget(LblRodapeCustoAdicional);
    auto *l = new QHBoxLayout(GpCustoAdicional);
    l->addLayout(grade, 1);
    l->addLayout(botoes);
    // LayoutCalculos must exist by now; the group goes in at its first position.
    LayoutCalculos->insertWidget(0, GpCustoAdicional, 1);
    // Shows the costs the document already holds. It needs both the grid and the footer label, so
    // it comes after they are created, and it runs before the change signal is connected.
    MostrarCustoAdicional();

    connect(BtnAdicionarAdicional, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnAdicionarAdicionalClick);
    connect(BtnRemoverAdicional, &QToolButton::clicked, this, &TFormNovoOrcamento::BtnRemoverAdicionalClick);
    connect(NxGridCustoAdicional, &QTableWidget::cellChanged, this, &TFormNovoOrcamento::NxGridCustoAdicionalChange);
}

void TFormNovoOrcamento::MontarComplementoObservacao()
{
    auto *dica = new QLabel(QStringLiteral("Informe algum complemento adicional referente ao orçamento como\n"
                                           "lista de materiais, informaçõs técnicas, etc"),
                            TabComplAdd);
    dica->setObjectName(QStringLiteral("LblDicaComplemento"));
    BtnIncluirComplemento = new QPushButton(QStringLiteral("Incluir"), TabComplAdd);
    BtnIncluirComplemento->setObjectName(QStringLiteral("BtnIncluirComplemento"));
    BtnIncluirComplemento->setIcon(dtmPrincipal().ImgLista24.icon(0));
    PMComplementoAdd = new QMenu(this);
    PMComplementoAdd->setObjectName(QStringLiteral("PMComplementoAdd"));
    // Creates a menu entry and connects it to a member of this window. The pointer type accepts
    // only slots without arguments, so the checked flag of triggered is dropped.
    const auto item = [this](const char *nome, const QString &texto, void (TFormNovoOrcamento::*acao)()) {
        QAction *a = PMComplementoAdd->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, acao);
    };
    item("I1", QStringLiteral("Inserir grupo de itens, com descritivo de conteúdo"), &TFormNovoOrcamento::I1Click);
    item("I3", QStringLiteral("Inserir grupos de itens dinâmico <grupo_itens>"), &TFormNovoOrcamento::I3Click);
    item("I2", QStringLiteral("Inserir lista geral, com todos itens e quantidades"), &TFormNovoOrcamento::I2Click);
    item("I4", QStringLiteral("Inserir lista geral dinâmico <lista_geral>"), &TFormNovoOrcamento::I4Click);
    BtnIncluirComplemento->setMenu(PMComplementoAdd);
    auto *topo = new QHBoxLayout;
    topo->addWidget(dica, 1);
    topo->addWidget(BtnIncluirComplemento);
    // Position 0 puts the hint and its button above the memo already in the tab's layout, which
    // must be a box layout.
    qobject_cast<QBoxLayout *>(TabComplAdd->layout())->insertLayout(0, topo);

    ChkIncluirObs->setText(QStringLiteral("Incluir observação no orçamento gerado"));
    PnObservacao = new QFrame(TabObservacao);
    PnObservacao->setObjectName(QStringLiteral("PnObservacao"));
    PnObservacao->setFrameShape(QFrame::StyledPanel);
    // The selector matches the object name set above, so the colour reaches the frame but not the
    // label and button inside it. Renaming the object would lose the colour.
    PnObservacao->setStyleSheet(QStringLiteral("#PnObservacao { background: #FFF4CE; }"));
    auto *aviso = new QLabel(QStringLiteral("No modo status de orçamento como cancelado ou status de montagem como "
                                            "cancelado ou finalizado, somente a observação pode ser sofrer algum "
                                            "tipo de edição"),
                             PnObservacao);
    aviso->setWordWrap(true);
    BtnSalvarObs = new QPushButton(QStringLiteral("Salvar "), PnObservacao);
    BtnSalvarObs->setObjectName(QStringLiteral("BtnSalvarObs"));
    BtnSalvarObs->setIcon(dtmPrincipal().ImgLista24.icon(21));
    auto *p = new QHBoxLayout(PnObservacao);
    p->addWidget(aviso, 1);
    p->addWidget(BtnSalvarObs);
    qobject_cast<QBoxLayout *>(TabObservacao->layout())->insertWidget(1, PnObservacao);
    // Starts hidden, and BtnSalvarObs with it because the button is a child of the panel. The
    // notice inside applies only to the statuses it names.
    PnObservacao->hide();
    connect(BtnSalvarObs, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnSalvarObsClick);
}

// ---- delivery and payment registries ----

void TFormNovoOrcamento::BtnAddEntregaClick()
{
    // The selection is remembered before the registry opens, because the combo is filled again
    // afterwards. The reload does not depend on how the dialog was closed, as rows may have been
    // added, changed or deleted in it.
    const int id = IDSelecionado(CombPrazoEntrega);
    TFormCadPrazoEntrega form(this);
    ExecutarModal(form);
    CarregarPrazosEntrega(id);
}

void TFormNovoOrcamento::BtnAddCondPagClick()
{
    // Same pattern as BtnAddEntregaClick: keep the ID, let the user edit the registry, reload the
    // combo and select the ID again. If that row was deleted meanwhile, its ID is no longer in the
    // list to be selected.
    const int id = IDSelecionado(CombCondicoesPagamento);
    TFormCadFormaPagamento form(this);
    ExecutarModal(form);
    CarregarCondicoesPagamento(id);
}

// ---- custom topics ----

void TFormNovoOrcamento::CarregarTopicos(const QString &Texto)
{
    // Replaces the whole topic list with the one decoded from Texto. When only part of it can be
    // read, the original text is kept beside the readable rows: with three topics and one
    // unreadable, two are shown and TopicoCustomGuardado still holds all three. A complete read
    // empties that copy.
    bool completa = true;
    FDocumento.Topicos = DecodificarTopicos(Texto, &completa);
    FDocumento.TopicoCustomGuardado = completa ? QString() : Texto;
    MostrarTopicos();
}

void TFormNovoOrcamento::MostrarTopicos()
{
    // Without the blocker each cell written would run NxGridCondicoesComerciaisChange, which
    // clears FDocumento.Topicos while this loop is walking it and rebuilds it from a half-filled
    // grid.
    const QSignalBlocker bloqueio(NxGridCondicoesComerciais);
    NxGridCondicoesComerciais->setRowCount(0);
    for (const TTopicoCustom &t : std::as_const(FDocumento.Topicos)) {
        const int r = AdicionarLinha(NxGridCondicoesComerciais);
        DefinirCelulaTexto(NxGridCondicoesComerciais, ColTopico, t.Titulo, r);
        DefinirCelulaTexto(NxGridCondicoesComerciais, ColValorTopico, t.Valor, r);
    }
}

// Rebuilds the whole list from the grid instead of updating one entry, so it does not matter which
// cell changed. That also lets BtnRemoverTopicoClick call it directly. Rows with empty cells are
// kept as topics with empty texts.
void TFormNovoOrcamento::NxGridCondicoesComerciaisChange()
{
    QTableWidget *g = NxGridCondicoesComerciais;
    FDocumento.Topicos.clear();
    FDocumento.TopicoCustomGuardado.clear(); // the user's list replaces the stored one
    for (int r = 0; r < g->rowCount(); ++r)
        FDocumento.Topicos.append({CelulaTexto(g, ColTopico, r), CelulaTexto(g, ColValorTopico, r)});
    MarcarAlterado();
}

// Signals are left on here on purpose: it is the cell writes, through cellChanged, that carry the
// new row into the document and mark the budget as changed. Blocking them would leave the row on
// screen only.
void TFormNovoOrcamento::BtnAddTopicoClick()
{
    QTableWidget *g = NxGridCondicoesComerciais;
    const int r = AdicionarLinha(g);
    DefinirCelulaTexto(g, ColTopico, QStringLiteral("DIGITE TITULO TÓPICO"), r);
    DefinirCelulaTexto(g, ColValorTopico, QStringLiteral("DIGITE VALOR DO TÓPICO"), r);
    g->setFocus();
    g->selectRow(r);
}

void TFormNovoOrcamento::BtnRemoverTopicoClick()
{
    QTableWidget *g = NxGridCondicoesComerciais;
    const int r = LinhaSelecionada(g);
    if (r < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista de tópicos customizados"));
        return;
    }
    // value(r) yields an empty topic when r is outside the list, where indexing would be invalid.
    // The question comes before any change, so any answer but yes leaves both the grid and the
    // document as they were.
    if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                       QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                       {FDocumento.Topicos.value(r).Titulo})
        != msgRSim)
        return;
    g->removeRow(r);
    // Removing a row does not emit cellChanged, so the document is brought up to date by hand.
    // Without this call the removed topic would still be saved.
    NxGridCondicoesComerciaisChange();
    RecalcularCustoAdicional();
}

void TFormNovoOrcamento::S1Click()
{
    // The selected row only serves as a check before the dialog opens; the file receives the whole
    // list, not just that row.
    if (LinhaSelecionada(NxGridCondicoesComerciais) < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista de tópicos customizados"));
        return;
    }
    QString arquivo;
    if (!Dialogos().SalvarArquivo(this, QStringLiteral("Salvar tópicos customizados"), FiltroTopicos, arquivo))
        return;
    XmlStore xml;
    xml.FileName = CaminhoTopicos(arquivo);
    // The kept original text is passed along with the fresh encoding, so that a list read only in
    // part need not lose its unreadable rows in the file. The key "topicos" must stay the same as
    // the one C1Click reads.
    xml.writeString(QStringLiteral("topicos"),
                    TextoListaGuardado(FDocumento.TopicoCustomGuardado, CodificarTopicos(FDocumento.Topicos)));
    if (!xml.save())
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Os tópicos customizados não foram salvos no arquivo."),
                 xml.errorString());
}

void TFormNovoOrcamento::C1Click()
{
    QString arquivo;
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Carregar tópicos customizados"), FiltroTopicos, arquivo))
        return;
    XmlStore xml;
    xml.FileName = arquivo;
    // The existence test comes first, so load is not tried on a missing file, and the message
    // below can give that case its own cause instead of the store's error text. Returning here
    // keeps the current topics.
    if (!QFileInfo::exists(arquivo) || !xml.load()) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Os tópicos customizados não foram carregados do arquivo."),
                 QFileInfo::exists(arquivo) ? xml.errorString() : QStringLiteral("o arquivo não existe"));
        return;
    }
    // The file's list replaces the current topics; it is not appended to them.
    CarregarTopicos(xml.readString(QStringLiteral("topicos")));
    // Needed explicitly, because MostrarTopicos fills the grid with its signals blocked and so
    // nothing else marks the budget as changed.
    MarcarAlterado();
}

// ---- additional costs ----

void TFormNovoOrcamento::MostrarCustoAdicional()
{
    QTableWidget *g = NxGridCustoAdicional;
    // Without the blocker a cell written here would run NxGridCustoAdicionalChange, which
    // recalculates and comes back to this method, reading rows that are only partly filled.
    const QSignalBlocker bloqueio(g);
    const QList<TCustoAdicional> &custos = FDocumento.CustosAdicionais;
    // Rows are recreated only when their number differs from the document's. On a plain value
    // change the cells are overwritten in place, so the selection and the current cell stay where
    // the user left them.
    if (g->rowCount() != custos.size()) {
        g->setRowCount(0);
        for (int i = 0; i < custos.size(); ++i)
            AdicionarLinha(g);
    }
    double total = 0;
    for (int r = 0; r < custos.size(); ++r) {
        const TCustoAdicional &c = custos[r];
        DefinirCelulaInteiro(g, ColItem, c.Item, r);
        DefinirCelulaTexto(g, ColDescricao, c.Descricao, r);
        DefinirCelulaFloat(g, ColPorcValor, c.Porcentagem, r);
        DefinirCelulaFloat(g, ColValor, c.Valor, r);
        // The footer adds the values only, since a percent is already turned into its row's value.
        // A 10% row worth 200.00 and a fixed row of 50.00 give 250.00.
        total += c.Valor;
    }
    LblRodapeCustoAdicional->setText(QStringLiteral("Total: ") + FormatarValor(total));
}

// The grid's rows into the budget, then the totals, which give the rows with a percent their
// value.
void TFormNovoOrcamento::RecalcularCustoAdicional()
{
    QTableWidget *g = NxGridCustoAdicional;
    // Equal counts mean the grid still mirrors the document, so the user's edits are copied over.
    // When they differ, a cost was just added to or removed from the document: with 3 grid rows
    // and 4 costs, copying by index would pair the wrong rows, so the document's list is kept and
    // the grid is rebuilt from it.
    if (g->rowCount() == FDocumento.CustosAdicionais.size()) {
        for (int r = 0; r < g->rowCount(); ++r) {
            TCustoAdicional &c = FDocumento.CustosAdicionais[r];
            c.Item = CelulaInteiro(g, ColItem, r);
            c.Descricao = CelulaTexto(g, ColDescricao, r);
            c.Porcentagem = CelulaFloat(g, ColPorcValor, r);
            c.Valor = CelulaFloat(g, ColValor, r);
        }
    }
    CalcularTotais(); // shows the rows again with the values the percents gave
}

void TFormNovoOrcamento::NxGridCustoAdicionalChange(int Linha, int Coluna)
{
    QTableWidget *g = NxGridCustoAdicional;
    // A percent typed gives the row its value at once, also when it is 0.
    if (Coluna == ColPorcValor && !CelulaTexto(g, ColPorcValor, Linha).isEmpty()) {
        // The value cell is written by code here; unblocked, it would start this handler again for
        // ColValor before the first run had finished.
        const QSignalBlocker bloqueio(g);
        // The percent is taken of the total sale value: 5 on a total of 2000.00 gives 2000 * 5 /
        // 100 = 100.00. An emptied percent cell skips this step, so the value already in the row
        // stays.
        DefinirCelulaFloat(g, ColValor,
                           FDocumento.Totais().ValorTotalVenda * CelulaFloat(g, ColPorcValor, Linha) / 100.0, Linha);
    }
    FDocumento.CustoAdicionalGuardado.clear(); // the user's list replaces the stored one
    RecalcularCustoAdicional();
    MarcarAlterado();
}

void TFormNovoOrcamento::BtnAdicionarAdicionalClick()
{
    FDocumento.CustoAdicionalGuardado.clear();
    // n is the new row's number: with two costs present it is 3, used as the item number and in
    // the description, while the grid row is n - 1 = 2.
    const int n = int(FDocumento.CustosAdicionais.size()) + 1;
    // The cost is added to the document and not to the grid. The differing counts make
    // RecalcularCustoAdicional skip its copy and have the grid rebuilt.
    FDocumento.CustosAdicionais.append({n, QStringLiteral("INSIRA SUA DESCRIÇÃO DO ITEM ") + QString::number(n), 0, 0});
    RecalcularCustoAdicional();
    NxGridCustoAdicional->setFocus();
    // The row can be selected only after the recalculation, because that is what creates it in the
    // grid.
    NxGridCustoAdicional->selectRow(n - 1);
    MarcarAlterado();
}

void TFormNovoOrcamento::BtnRemoverAdicionalClick()
{
    QTableWidget *g = NxGridCustoAdicional;
    const int r = LinhaSelecionada(g);
    if (r < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista de custo adicional"));
        return;
    }
    // The description shown comes from the document, where the costs have the same order as the
    // grid rows; value(r) gives an empty one if r is out of range.
    if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                       QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                       {FDocumento.CustosAdicionais.value(r).Descricao})
        != msgRSim)
        return;
    // Removed from the document while the grid still has the old row. The counts then differ,
    // which keeps RecalcularCustoAdicional from copying the old rows back over the shortened list.
    FDocumento.CustosAdicionais.removeAt(r);
    FDocumento.CustoAdicionalGuardado.clear();
    RecalcularCustoAdicional();
    MarcarAlterado();
}

// ---- complement ----

namespace {

// Appends to the memo under the wait window; a failed query is told and the memo kept.
void AcrescentarTexto(QPlainTextEdit *memo, const std::function<QString()> &texto)
{
    QString t;
    try {
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        // The text is produced inside the try and under the wait window, which is why callers pass
        // a function and not a finished string. If it throws, espera is destroyed before the
        // handler shows its message.
        t = texto();
        espera.Close();
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("A lista de itens não foi incluída no complemento."),
                 CausaErro(e));
        return;
    }
    // The memo is touched only after the text has been built completely, so a failure cannot leave
    // half of it behind. The empty paragraph separates the new text from what was there.
    memo->appendPlainText(QString());
    memo->appendPlainText(t);
}

} // namespace

void TFormNovoOrcamento::I1Click()
{
    // Builds the text from the document in memory, so it follows the budget as it is being edited.
    AcrescentarTexto(MemoComplemento, [this] { return TextoGruposItens(FDocumento); });
}

void TFormNovoOrcamento::I2Click()
{
    // Asks for the list by the budget's ID, unlike I1Click, which hands over the document itself.
    AcrescentarTexto(MemoComplemento, [this] { return TOrcamento::ListaGeralItens(FDocumento.Orcamento.ID); });
}

void TFormNovoOrcamento::I3Click()
{
    // Inserts the tag as plain text and not the items themselves. No query runs, so neither the
    // wait window nor the error handling of AcrescentarTexto is needed.
    MemoComplemento->appendPlainText(QStringLiteral("<grupo_itens>"));
}

void TFormNovoOrcamento::I4Click()
{
    MemoComplemento->appendPlainText(QStringLiteral("<lista_geral>"));
}
