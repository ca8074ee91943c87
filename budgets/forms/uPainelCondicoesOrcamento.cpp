/*
 * Moves the commercial terms between the open document and the widgets of one tab.
 * MostrarControles fills the combos, the transport text, the validity and the topic grid from
 * Doc(); edits travel back through the setters given to Ligar and through the grid's cellChanged
 * handler. The grid row serves as the index into Doc().Topicos, so code that changes that list
 * redraws the grid with MostrarTopicos. TopicoCustomGuardado keeps a loaded text that could not be
 * decoded in full, until the user edits the list.
 */
#include "budgets/forms/uPainelCondicoesOrcamento.h"

#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/forms/uGradeEditavel.h"
#include "budgets/uListaCodec.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "platform/XmlStore.h"
#include "registries/forms/frmCadFormaPagamento.h"
#include "registries/forms/frmCadPrazoEntrega.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");
const QString FiltroTopicos = QStringLiteral("Arquivo Tópico Customizado Tavolite (*.vxtc)|*.vxtc");

// Indexes in the order of the columns given to DefinirColunas; the two must be changed together.
enum { ColTopico, ColValorTopico };

// The combo with its add button beside it.
QWidget *ComBotao(QWidget *pai, QComboBox *combo, QToolButton *botao)
{
    auto *linha = new QWidget(pai);
    auto *l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(combo, 1);
    l->addWidget(botao);
    return linha;
}

// A two-line caption on a button, as the topic buttons show it.
QPushButton *BotaoDuasLinhas(QWidget *pai, const char *nome, const QString &texto, int imagem)
{
    auto *b = Nomeado(new QPushButton(texto, pai), nome);
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    b->setMinimumHeight(44);
    b->setMinimumWidth(170);
    return b;
}

// The extension is added only to a name that has no suffix at all: "termos" becomes "termos.vxtc",
// while "termos.txt" and "termos.v2" stay as typed.
QString CaminhoTopicos(QString arquivo)
{
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".vxtc");
    return arquivo;
}

} // namespace

TPainelCondicoesOrcamento::TPainelCondicoesOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabEntregaPag", parent)
{
    auto *campos = new QWidget(this);
    CombPrazoEntrega = Nomeado(new QComboBox(campos), "CombPrazoEntrega");
    CombCondicoesPagamento = Nomeado(new QComboBox(campos), "CombCondicoesPagamento");
    EdtTransporte = Nomeado(new QLineEdit(campos), "EdtTransporte");
    LimitarTamanho<TOrcamento>(EdtTransporte, QStringLiteral("transporte"));
    SpnDiasUteis = Nomeado(new QSpinBox(campos), "SpnDiasUteis");
    // QSpinBox holds its value within this range, so setValue with 120 would show 100.
    SpnDiasUteis->setRange(0, 100);
    SpnDiasUteis->setFixedWidth(110);
    QToolButton *addEntrega
        = BotaoCombo(campos, QStringLiteral("BtnAddEntrega"), QStringLiteral("Adicionar Prazo Entrega"), 0);
    QToolButton *addCondPag
        = BotaoCombo(campos, QStringLiteral("BtnAddCondPag"), QStringLiteral("Adicionar Condições de Pagamento"), 0);
    auto *f = new QFormLayout(campos);
    f->addRow(QStringLiteral("Prazo de Entrega:"), ComBotao(campos, CombPrazoEntrega, addEntrega));
    f->addRow(QStringLiteral("Condições Pagamento:"), ComBotao(campos, CombCondicoesPagamento, addCondPag));
    f->addRow(QStringLiteral("Transporte:"), EdtTransporte);
    f->addRow(QStringLiteral("Validade Dias Utéis:"), SpnDiasUteis);
    auto *l = new QVBoxLayout(this);
    l->addWidget(campos);
    l->addWidget(MontarTopicos(), 1);

    // Makes a reader for a combo: the returned function looks up the selected ID when it is
    // called, not now. The pointer is copied into the inner lambda, so the reader stays usable
    // after the constructor's locals are gone.
    const auto id = [](QComboBox *c) { return [c] { return IDSelecionado(c); }; };
    // Each pair joins a control to a setter that copies the control's current value into the
    // TOrcamento it receives. A new field needs its pair here and its line in MostrarControles, or
    // it would travel in one direction only.
    Ligar(CombPrazoEntrega, [f = id(CombPrazoEntrega)](TOrcamento &o) { o.PrazoEntregaID = f(); });
    Ligar(CombCondicoesPagamento, [f = id(CombCondicoesPagamento)](TOrcamento &o) { o.PagamentoID = f(); });
    Ligar(EdtTransporte, [this](TOrcamento &o) { o.Transporte = EdtTransporte->text(); });
    Ligar(SpnDiasUteis, [this](TOrcamento &o) { o.ValidadeDias = SpnDiasUteis->value(); });
    connect(addEntrega, &QToolButton::clicked, this, &TPainelCondicoesOrcamento::BtnAddEntregaClick);
    connect(addCondPag, &QToolButton::clicked, this, &TPainelCondicoesOrcamento::BtnAddCondPagClick);
}

// Builds the topic group and returns it for the constructor to place in the layout. The grid is
// kept in a member because the handlers need it; the buttons and the menu are reached only through
// their connections.
QWidget *TPainelCondicoesOrcamento::MontarTopicos()
{
    auto *grupo = Nomeado(new QGroupBox(QStringLiteral("Tópicos Condições Comerciais"), this), "GpTopicos");
    NxGridCondicoesComerciais = Nomeado(new QTableWidget(grupo), "NxGridCondicoesComerciais");
    DefinirColunas(NxGridCondicoesComerciais,
                   {{QStringLiteral("NxColTopico"), QStringLiteral("Tópico "), tcTexto, 260},
                    {QStringLiteral("NxColValorTopico"), QStringLiteral(" Valor "), tcTexto, 0}});
    TornarEditavel(NxGridCondicoesComerciais, {ColTopico, ColValorTopico}, {ColTopico, ColValorTopico});
    QPushButton *adicionar = BotaoDuasLinhas(grupo, "BtnAddTopico", QStringLiteral("Adicionar\nTópico Customizado"), 0);
    QPushButton *remover = BotaoDuasLinhas(grupo, "BtnRemoverTopico", QStringLiteral("Remover\nTópico Customizado"), 1);
    QPushButton *arquivo = BotaoDuasLinhas(grupo, "BtnSalvarCarregar", QStringLiteral("Salvar/Carregar"), 21);
    auto *menu = Nomeado(new QMenu(this), "PMTopicos");
    QAction *c1 = menu->addAction(QStringLiteral("Carregar tópicos customizados"));
    c1->setObjectName(QStringLiteral("C1"));
    QAction *s1 = menu->addAction(QStringLiteral("Salvar tópicos customizados"));
    s1->setObjectName(QStringLiteral("S1"));
    // A button with a menu opens it when pressed, so this one has no clicked handler; the work
    // hangs on the two actions.
    arquivo->setMenu(menu);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(adicionar);
    botoes->addWidget(remover);
    botoes->addWidget(arquivo);
    botoes->addStretch();
    auto *l = new QHBoxLayout(grupo);
    l->addWidget(NxGridCondicoesComerciais, 1);
    l->addLayout(botoes);

    connect(adicionar, &QPushButton::clicked, this, &TPainelCondicoesOrcamento::BtnAddTopicoClick);
    connect(remover, &QPushButton::clicked, this, &TPainelCondicoesOrcamento::BtnRemoverTopicoClick);
    connect(c1, &QAction::triggered, this, &TPainelCondicoesOrcamento::C1Click);
    connect(s1, &QAction::triggered, this, &TPainelCondicoesOrcamento::S1Click);
    // cellChanged is also emitted when code writes a cell, which is why MostrarTopicos blocks the
    // grid's signals.
    connect(NxGridCondicoesComerciais, &QTableWidget::cellChanged, this,
            &TPainelCondicoesOrcamento::NxGridCondicoesComerciaisChange);
    return grupo;
}

// Each call reloads both combos from their tables and hands over the document's ID, so entries
// registered since the last call are picked up.
void TPainelCondicoesOrcamento::MostrarControles()
{
    const TOrcamento &o = Doc().Orcamento;
    CarregarPrazosEntrega(o.PrazoEntregaID);
    CarregarCondicoesPagamento(o.PagamentoID);
    EdtTransporte->setText(o.Transporte);
    SpnDiasUteis->setValue(o.ValidadeDias);
    MostrarTopicos();
}

void TPainelCondicoesOrcamento::CarregarPrazosEntrega(int ID)
{
    CarregarTabela(CombPrazoEntrega, QStringLiteral("tb_ValidadeDias"), QStringLiteral("descricaoValidade"), ID);
}

void TPainelCondicoesOrcamento::CarregarCondicoesPagamento(int ID)
{
    CarregarTabela(CombCondicoesPagamento, QStringLiteral("tb_Condicao_Pagamento"),
                   QStringLiteral("descricaoPagamento"), ID);
}

void TPainelCondicoesOrcamento::BtnAddEntregaClick()
{
    // The ID is read before the form opens because the reload afterwards refills the combo. The
    // user's earlier choice is handed back, not the entry that was just registered.
    const int id = IDSelecionado(CombPrazoEntrega);
    TFormCadPrazoEntrega form(window());
    ExecutarModal(form);
    CarregarPrazosEntrega(id);
}

void TPainelCondicoesOrcamento::BtnAddCondPagClick()
{
    // Read first for the same reason as in BtnAddEntregaClick: the reload needs the choice from
    // before the form.
    const int id = IDSelecionado(CombCondicoesPagamento);
    TFormCadFormaPagamento form(window());
    ExecutarModal(form);
    CarregarCondicoesPagamento(id);
}

// ---- custom topics ----

void TPainelCondicoesOrcamento::MostrarTopicos()
{
    QTableWidget *g = NxGridCondicoesComerciais;
    // Without the blocker each cell written below would enter NxGridCondicoesComerciaisChange,
    // which clears TopicoCustomGuardado and marks the budget as altered, although the list was
    // merely shown.
    const QSignalBlocker bloqueio(g);
    g->setRowCount(0);
    // as_const keeps the loop from detaching the shared Qt list.
    for (const TTopicoCustom &t : std::as_const(Doc().Topicos)) {
        const int r = AdicionarLinha(g);
        DefinirCelulaTexto(g, ColTopico, t.Titulo, r);
        DefinirCelulaTexto(g, ColValorTopico, t.Valor, r);
    }
}

// Does not mark the budget as altered; a caller acting for the user does that itself, as C1Click
// does.
void TPainelCondicoesOrcamento::CarregarTopicos(const QString &Texto)
{
    TOrcamentoDocumento &d = Doc();
    bool completa = true;
    d.Topicos = DecodificarTopicos(Texto, &completa);
    // A text decoded in full needs no copy, so the field is emptied. When some of it could not be
    // decoded, the whole text is kept, and S1Click passes it on beside the topics that were
    // understood.
    d.TopicoCustomGuardado = completa ? QString() : Texto;
    MostrarTopicos();
}

// The changed cell into its topic; the user's list replaces the stored one.
void TPainelCondicoesOrcamento::NxGridCondicoesComerciaisChange(int Linha, int Coluna)
{
    TOrcamentoDocumento &d = Doc();
    // Guards the list access below against a grid row that has no topic.
    if (Linha < 0 || Linha >= d.Topicos.size())
        return;
    const QString texto = CelulaTexto(NxGridCondicoesComerciais, Coluna, Linha);
    (Coluna == ColTopico ? d.Topicos[Linha].Titulo : d.Topicos[Linha].Valor) = texto;
    d.TopicoCustomGuardado.clear();
    FJanela.MarcarAlterado();
}

void TPainelCondicoesOrcamento::BtnAddTopicoClick()
{
    TOrcamentoDocumento &d = Doc();
    // The document changes first and the grid is rebuilt from it. With three topics the new one
    // gets index 3, which is also the row selected below, so the redraw must come before
    // selectRow.
    d.Topicos.append({QStringLiteral("DIGITE TITULO TÓPICO"), QStringLiteral("DIGITE VALOR DO TÓPICO")});
    d.TopicoCustomGuardado.clear();
    MostrarTopicos();
    NxGridCondicoesComerciais->setFocus();
    NxGridCondicoesComerciais->selectRow(int(d.Topicos.size()) - 1);
    FJanela.MarcarAlterado();
}

void TPainelCondicoesOrcamento::BtnRemoverTopicoClick()
{
    TOrcamentoDocumento &d = Doc();
    const int r = LinhaSelecionada(NxGridCondicoesComerciais);
    // A negative row means that nothing is selected; the upper limit protects the two accesses to
    // the list that follow.
    if (r < 0 || r >= d.Topicos.size()) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista de tópicos customizados"));
        return;
    }
    // The title is read while the topic still exists, and a refusal leaves both the list and the
    // stored text untouched.
    if (!ConfirmarExclusao(d.Topicos[r].Titulo))
        return;
    d.Topicos.removeAt(r);
    d.TopicoCustomGuardado.clear();
    MostrarTopicos();
    FJanela.MarcarAlterado();
}

void TPainelCondicoesOrcamento::S1Click()
{
    // The selection is only a condition for going on: the file receives the whole list, not just
    // the selected topic.
    if (LinhaSelecionada(NxGridCondicoesComerciais) < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista de tópicos customizados"));
        return;
    }
    QString arquivo;
    if (!Dialogos().SalvarArquivo(window(), QStringLiteral("Salvar tópicos customizados"), FiltroTopicos, arquivo))
        return;
    const TOrcamentoDocumento &d = Doc();
    XmlStore xml;
    xml.FileName = CaminhoTopicos(arquivo);
    // The key must stay the same as the one C1Click reads. TextoListaGuardado gets both the kept
    // text, empty unless a decoding was incomplete, and the list encoded now.
    xml.writeString(QStringLiteral("topicos"), TextoListaGuardado(d.TopicoCustomGuardado, CodificarTopicos(d.Topicos)));
    if (!xml.save())
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Os tópicos customizados não foram salvos no arquivo."),
                 xml.errorString());
}

void TPainelCondicoesOrcamento::C1Click()
{
    QString arquivo;
    if (!Dialogos().AbrirArquivo(window(), QStringLiteral("Carregar tópicos customizados"), FiltroTopicos, arquivo))
        return;
    XmlStore xml;
    xml.FileName = arquivo;
    // Existence is tested before the load, and again to choose the cause in the message: a missing
    // file has its own text, while a failed load reports the XmlStore error.
    if (!QFileInfo::exists(arquivo) || !xml.load()) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Os tópicos customizados não foram carregados do arquivo."),
                 QFileInfo::exists(arquivo) ? xml.errorString() : QStringLiteral("o arquivo não existe"));
        return;
    }
    // Reached only after a successful load, so a failed one leaves the current topics in place.
    // The topics read replace the list; they are not added to it.
    CarregarTopicos(xml.readString(QStringLiteral("topicos")));
    FJanela.MarcarAlterado();
}
