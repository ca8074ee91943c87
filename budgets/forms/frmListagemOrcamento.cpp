/*
 * Builds the budget grid, its searches and the actions that open, create or copy a budget. The
 * constructor ties columns, query fields and search kinds together by position, so their orders
 * must agree. A search runs through CarregarRegistros, which turns the chosen kind and the typed
 * text into a clause with Condicao and hands it to Filtrar; PreencherLinha then makes a grid row
 * from a record in Itens. NovoRegistro passes the ID of the created budget to BtnNovoClick through
 * FNovoID, while Duplicar serves both copy actions and reloads the list itself.
 */
#include "budgets/forms/frmListagemOrcamento.h"

#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmWizardOrc.h"
#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLinhaGrid.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "core/uTextoBusca.h"
#include "platform/ImageList.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Positions in the column list given to DefinirColunas. PreencherLinha writes by these numbers and
// Duplicar reads by them, so a column added or moved there must move here too.
enum TColunaOrc { ColID, ColImg, ColOrcamento, ColCliente, ColData, ColValorTotal, ColStatus, ColAtivo };

// Indexes into ImgLista24. The same numbers serve as cell values in the image columns and as icons
// of the duplicate button and its menu.
constexpr int ImagemOrcamento = 46;
constexpr int ImagemAberto = 49;
constexpr int ImagemCancelado = 50;
constexpr int ImagemAprovado = 51;
constexpr int ImagemDuplicar = 41;
constexpr int ImagemRevisao = 47;

const QString TituloOrc = QStringLiteral("Orçamento");

QPushButton *BotaoFiltrar(QWidget *pai, const QString &nome)
{
    auto *b = new QPushButton(QStringLiteral("Filtrar"), pai);
    b->setObjectName(nome);
    b->setMinimumWidth(80);
    return b;
}

// A hidden container without margins, to stand in the search box in place of the text field. Its
// layout is a QHBoxLayout, which the callers rely on when they cast layout() without a check.
QWidget *Painel(QWidget *pai, const QString &nome)
{
    auto *p = new QWidget(pai);
    p->setObjectName(nome);
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    p->hide();
    return p;
}

// A status combo with its "Filtrar" button.
QWidget *PainelStatus(QWidget *pai, const QString &nome, const QString &nomeCombo, const QString &nomeBotao,
                      QComboBox *&combo, QPushButton *&botao)
{
    // The combo and the button go back through reference parameters, so the form's own pointers
    // are set by this call and can be connected only after it.
    QWidget *p = Painel(pai, nome);
    combo = new QComboBox(p);
    combo->setObjectName(nomeCombo);
    combo->setMinimumWidth(220);
    botao = BotaoFiltrar(p, nomeBotao);
    auto *l = static_cast<QHBoxLayout *>(p->layout());
    l->addWidget(combo);
    l->addWidget(botao);
    l->addStretch();
    return p;
}

QDateEdit *Data(QWidget *pai, const QString &nome, const QDate &data)
{
    auto *d = new QDateEdit(data, pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumWidth(120);
    return d;
}

} // namespace

TFormListagemOrcamento::TFormListagemOrcamento(QWidget *parent)
    : TFormListagemGenerico(parent)
{
    setObjectName(QStringLiteral("FormListagemOrcamento"));
    LblTitulo->setText(QStringLiteral("Listagem de orçamentos"));
    LblDescricao->setText(QStringLiteral("Lista os orçamentos gerados no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_abrir_orcamento")));
    HelpContext = 100;
    // Hidden but left in its layout: its position there is looked up further down to place
    // BtnDuplicar.
    BtnDeletar->hide();

    const ImageList *imagens = &dtmPrincipal().ImgLista24;
    // One entry for each TColunaOrc value, in the same order.
    DefinirColunas(NxGridListagem,
                   {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 70, false},
                    {QStringLiteral("NxColImg"), QString(), tcImagem, 34, true, imagens},
                    {QStringLiteral("NxColOrcamento"), QStringLiteral(" Orçamento"), tcTexto, 150},
                    {QStringLiteral("NxColCliente"), QStringLiteral(" Cliente"), tcTexto, 0},
                    {QStringLiteral("NxColData"), QStringLiteral("Data"), tcTexto, 140},
                    {QStringLiteral("NxColValorTotal"), QStringLiteral("Valor Total "), tcFloat, 130, true, nullptr,
                     QStringLiteral(",0.00")},
                    {QStringLiteral("NxColStatus"), QString(), tcImagem, 34, true, imagens},
                    {QStringLiteral("NxColAtivo"), QString(), tcTexto, 0, false}});
    // The aliases after AS are the keys PreencherLinha asks Itens for, and Condicao writes its
    // conditions with the table aliases ORC and CLIENTE; renaming one here breaks the other side.
    // The INNER JOIN leaves out a budget whose clienteID matches no person.
    DefinirConsulta({QStringLiteral("ORC.ID AS ID, ORC.orcamentoN AS N_ORCAMENTO, ORC.revisao AS REVISAO,"
                                    " ORC.dataOrcamento AS DATA, CLIENTE.nome AS CLIENTE, ORC.valorOrcamento AS VALOR,"
                                    " ORC.statusID AS STATUS, ORC.statusMontID AS STATUS_MONT"),
                     QStringLiteral("FROM tb_Orcamento ORC INNER JOIN tb_Pessoa CLIENTE ON CLIENTE.ID = ORC.clienteID"),
                     QStringLiteral("ORC.ID"), QString(), QString()});
    // The order is that of TTipoBuscaOrc. The index is what Condicao switches on, so index 3,
    // "Intervalo Datas", must remain tbIntervaloDatas.
    const QStringList tipos {QStringLiteral("Nº Orcamento (Sem Revisão)"),
                             QStringLiteral("Cliente"),
                             QStringLiteral("Projeto"),
                             QStringLiteral("Intervalo Datas"),
                             QStringLiteral("Status"),
                             QStringLiteral("Status Montagem")};
    // The lambda copies t, so each search kind keeps its own number after the loop has ended.
    for (int t = 0; t < tipos.size(); ++t)
        AdicionarTipoBusca(tipos.at(t), [this, t](const QString &valor) { return Condicao(t, valor); });

    // The panels of the kinds that filter by other controls than the search text.
    PnDataIntervalo = Painel(GroupBoxBusca, QStringLiteral("PnDataIntervalo"));
    // The interval starts as the current month up to today: on 17 March it reads 01/03 to 17/03.
    DtDataInicio = Data(PnDataIntervalo, QStringLiteral("DtDataInicio"), QDate(Hoje().year(), Hoje().month(), 1));
    DtDataFim = Data(PnDataIntervalo, QStringLiteral("DtDataFim"), Hoje());
    BtnFiltrarData = BotaoFiltrar(PnDataIntervalo, QStringLiteral("BtnFiltrarData"));
    auto *datas = static_cast<QHBoxLayout *>(PnDataIntervalo->layout());
    datas->addWidget(new QLabel(QStringLiteral("De"), PnDataIntervalo));
    datas->addWidget(DtDataInicio);
    datas->addSpacing(8);
    datas->addWidget(new QLabel(QStringLiteral("Até"), PnDataIntervalo));
    datas->addWidget(DtDataFim);
    datas->addWidget(BtnFiltrarData);
    datas->addStretch();

    PnStatus = PainelStatus(GroupBoxBusca, QStringLiteral("PnStatus"), QStringLiteral("CombStatus"),
                            QStringLiteral("BtnFiltrarStatus"), CombStatus, BtnFiltrarStatus);
    PnStatusMont = PainelStatus(GroupBoxBusca, QStringLiteral("PnStatusMont"), QStringLiteral("CombStatusMont"),
                                QStringLiteral("BtnFiltrarStatusMont"), CombStatusMont, BtnFiltrarStatusMont);

    // The cast gives null when the search box has another kind of layout, and the panels are then
    // not placed in it. The stretch of 1 lets the visible panel take the free width.
    if (auto *busca = qobject_cast<QHBoxLayout *>(GroupBoxBusca->layout()))
        for (QWidget *p : {PnDataIntervalo, PnStatus, PnStatusMont})
            busca->addWidget(p, 1);
    // The three buttons share one handler because Condicao reads the kind and its controls at the
    // moment of the search; which button was pressed makes no difference. The loop copies the
    // pointers, so it must come after the panels are built.
    for (QPushButton *b : {BtnFiltrarData, BtnFiltrarStatus, BtnFiltrarStatusMont})
        connect(b, &QPushButton::clicked, this, [this] {
            DefinirFonteGrid();
            CarregarRegistros();
        });
    // This signal comes only when the index changes, so FormShow calls AjustarPaineisBusca itself
    // for the kind already selected.
    connect(CombTipoBusca, &QComboBox::currentIndexChanged, this, &TFormListagemOrcamento::AjustarPaineisBusca);

    BtnDuplicar = new QPushButton(QStringLiteral("Duplicar"), Conteudo);
    BtnDuplicar->setObjectName(QStringLiteral("BtnDuplicar"));
    BtnDuplicar->setMinimumSize(110, 32);
    BtnDuplicar->setIcon(QIcon(imagens->pixmap(ImagemDuplicar)));
    // The menu is a child of the button and is deleted with it. With a menu set, a click on the
    // button opens it, so the work hangs on the two actions and not on the button's clicked
    // signal.
    PMDuplicar = new QMenu(BtnDuplicar);
    PMDuplicar->setObjectName(QStringLiteral("PMDuplicar"));
    O1 = PMDuplicar->addAction(QIcon(imagens->pixmap(ImagemOrcamento)), QStringLiteral("Orçamento (Novo)"));
    O1->setObjectName(QStringLiteral("O1"));
    O2 = PMDuplicar->addAction(QIcon(imagens->pixmap(ImagemRevisao)), QStringLiteral("Orçamento (Revisão)"));
    O2->setObjectName(QStringLiteral("O2"));
    BtnDuplicar->setMenu(PMDuplicar);
    connect(O1, &QAction::triggered, this, &TFormListagemOrcamento::O1Click);
    connect(O2, &QAction::triggered, this, &TFormListagemOrcamento::O2Click);
    // Beside Editar, where the hidden Deletar would be.
    for (int i = 0; i < Conteudo->layout()->count(); ++i)
        if (auto *rodape = qobject_cast<QBoxLayout *>(Conteudo->layout()->itemAt(i)->layout()))
            if (const int pos = rodape->indexOf(BtnDeletar); pos >= 0)
                rodape->insertWidget(pos + 1, BtnDuplicar);

    resize(960, 620);
}

// The budget status decides first, and the assembly status counts only when StatusID is 3. So (3,
// 2) gives the cancelled image with "Projeto cancelado", while (1, 2) is still "Orçamento em
// aberto". An unknown StatusID gives image -1 and an empty hint.
TFormListagemOrcamento::TImagemStatus TFormListagemOrcamento::ImagemStatus(int StatusID, int StatusMontID)
{
    switch (StatusID) {
    case 1:
        return {ImagemAberto, QStringLiteral("Orçamento em aberto")};
    case 2:
        return {ImagemCancelado, QStringLiteral("Orçamento cancelado")};
    case 3:
        switch (StatusMontID) {
        case 2:
            return {ImagemCancelado, QStringLiteral("Projeto cancelado")};
        case 4:
            return {ImagemAprovado, QStringLiteral("Projeto finalizado")};
        case 3:
            return {ImagemAprovado, QStringLiteral("Projeto em montagem")};
        case 1:
            return {ImagemAprovado, QStringLiteral("Projeto aguardando definição")};
        // An approved budget whose assembly status is none of 1 to 4, for example 0, which is what
        // toInt gives for an empty field.
        default:
            return {ImagemAprovado, QStringLiteral("Orçamento aprovado")};
        }
    default:
        return {-1, QString()};
    }
}

// Each kind sets a condition only when its input is usable: text that is not empty, two filled
// dates, or a selected ID above zero. Otherwise the clause stays as constructed. The date and
// status kinds read their own controls and ignore texto.
TClausulaSQL TFormListagemOrcamento::Condicao(int tipo, const QString &texto) const
{
    TClausulaSQL c;
    switch (tipo) {
    case tbNumero:
        // The revision is not part of the condition, so revisions 0 and 2 of one number are both
        // found.
        if (!texto.isEmpty())
            c.Texto = QStringLiteral("ORC.orcamentoN = ") + c.Valor(texto);
        break;
    case tbCliente:
        // Like returns a whole clause, so it replaces c instead of adding to it. The column holds
        // text without accents, which is why CarregarRegistros prepares the typed text before it
        // gets here.
        if (!texto.isEmpty())
            c = TKVSQL::Like(QStringLiteral("CLIENTE.nome_NAOACENTO"), texto, lkTodos, false, false);
        break;
    case tbProjeto:
        if (!texto.isEmpty())
            c = TKVSQL::Like(QStringLiteral("ORC.projeto_NAOACENTO"), texto, lkTodos, false, false);
        break;
    case tbIntervaloDatas:
        // By the day alone: a budget made at any hour of the last day is in the interval.
        if (!DataVazia(DtDataInicio->date()) && !DataVazia(DtDataFim->date())) {
            // Two separate statements hand the start to c before the end; as arguments of a single
            // call their order would be unspecified. BETWEEN includes both days, and a start later
            // than the end matches no budget.
            const QString de = c.Valor(FormatarDataSQL(DtDataInicio->date()));
            const QString ate = c.Valor(FormatarDataSQL(DtDataFim->date()));
            c.Texto = QStringLiteral("date(ORC.dataOrcamento) BETWEEN %1 AND %2").arg(de, ate);
        }
        break;
    case tbStatus:
        // An ID of zero or less counts as no choice and sets no condition.
        if (const int id = IDSelecionado(CombStatus); id > 0)
            c.Texto = QStringLiteral("ORC.statusID = ") + c.Valor(id);
        break;
    case tbStatusMontagem:
        if (const int id = IDSelecionado(CombStatusMont); id > 0)
            c.Texto = QStringLiteral("ORC.statusMontID = ") + c.Valor(id);
        break;
    default:
        break;
    }
    return c;
}

void TFormListagemOrcamento::AjustarPaineisBusca()
{
    // The index is compared with the enum, so the kinds that search by text must stay before
    // tbIntervaloDatas. With no kind selected the index is -1: the three panels hide and the text
    // field shows.
    const int tipo = CombTipoBusca->currentIndex();
    PnDataIntervalo->setVisible(tipo == tbIntervaloDatas);
    PnStatus->setVisible(tipo == tbStatus);
    PnStatusMont->setVisible(tipo == tbStatusMontagem);
    // The panels take the search text's place.
    EdtBusca->setVisible(tipo < tbIntervaloDatas);
}

void TFormListagemOrcamento::FormShow()
{
    // The status combos are filled at each showing and not in the constructor, so they follow the
    // tables' present content.
    TFormListagemGenerico::FormShow();
    CarregarCombo(CombStatus, QStringLiteral("tb_Status"), QStringLiteral("descricaoStatus"), ordID);
    CarregarCombo(CombStatusMont, QStringLiteral("tb_Status_Montagem"), QStringLiteral("descricaoStatus"), ordID);
    AjustarPaineisBusca();
}

void TFormListagemOrcamento::CarregarRegistros()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // With no kind selected the index is -1 and qMax makes it 0, a search by number. The text is
    // trimmed and put in upper case before its accents go: " José " becomes "JOSÉ" and then
    // "JOSE", the form compared with the _NAOACENTO columns.
    Filtrar(Condicao(qMax(0, CombTipoBusca->currentIndex()),
                     RemoverAcentos(TextoBusca(EdtBusca->text()).trimmed().toUpper())));
    espera.Close();
}

void TFormListagemOrcamento::PreencherLinha(int i)
{
    // Itens is read by query alias. The fields go through toInt, so an empty revision counts as 0.
    const int revisao = Itens.GetItemList(i, QStringLiteral("REVISAO")).toInt();
    const TImagemStatus status = ImagemStatus(Itens.GetItemList(i, QStringLiteral("STATUS")).toInt(),
                                              Itens.GetItemList(i, QStringLiteral("STATUS_MONT")).toInt());
    TLinhaGrid linha(NxGridListagem);
    linha.Inteiro(ColID, Itens.GetItemList(i, QStringLiteral("ID")).toInt());
    linha.Inteiro(ColImg, ImagemOrcamento);
    // This displayed text, and not the bare number, is what Duplicar reads back to name the source
    // budget in its messages.
    linha.Texto(ColOrcamento, NumeroOrcamentoExibicao(Itens.GetItemList(i, QStringLiteral("N_ORCAMENTO")), revisao));
    linha.Texto(ColCliente, Itens.GetItemList(i, QStringLiteral("CLIENTE")));
    linha.Texto(ColData, Itens.GetItemList(i, QStringLiteral("DATA")));
    linha.Float(ColValorTotal, TextoParaValor(Itens.GetItemList(i, QStringLiteral("VALOR"))));
    linha.Inteiro(ColStatus, status.Imagem);
    if (QTableWidgetItem *celula = linha.Celula(ColStatus))
        celula->setToolTip(status.Dica);
    linha.Inserir();
}

// Refuses without touching the database, which keeps budgets in place even if the hidden button's
// action were reached another way.
bool TFormListagemOrcamento::DeletarRegistro()
{
    return false;
}

// Nothing is looked up, since DeletarRegistro deletes nothing whatever the answer.
bool TFormListagemOrcamento::VerificarRelacionamento()
{
    return false;
}

void TFormListagemOrcamento::BtnNovoClick()
{
    // Cleared before the inherited click, so a refused permission or a cancelled wizard leaves 0
    // and an earlier budget is not selected again.
    FNovoID = 0;
    TFormListagemGenerico::BtnNovoClick();
    if (FNovoID > 0)
        SelecionarID(FNovoID);
}

void TFormListagemOrcamento::NovoRegistro()
{
    // Starts as unchanged, so both early returns below report that the list has nothing new.
    InfoAlterado = false;
    if (!PermissaoConcedida(paOrcamentoAcesso))
        return;
    TFormWizardOrc wizard(this);
    // Both conditions are needed: an accepted wizard that gives no positive ID has no budget to
    // open.
    if (ExecutarModal(wizard) != QDialog::Accepted || wizard.OrcGerado <= 0)
        return;
    FNovoID = wizard.OrcGerado;
    TFormNovoOrcamento editor(this);
    editor.OrcamentoID = FNovoID;
    editor.RegistroAlterado = true; // the list shows the new budget whatever the editor does
    ExecutarModal(editor);
    InfoAlterado = true;
}

void TFormListagemOrcamento::EditarRegistro()
{
    TFormNovoOrcamento editor(this);
    editor.OrcamentoID = IDAtivo;
    // The dialog's result is not used; RegistroAlterado alone tells whether the list has to follow
    // a change.
    ExecutarModal(editor);
    InfoAlterado = editor.RegistroAlterado;
}

void TFormListagemOrcamento::O1Click()
{
    Duplicar(coNovo);
}

void TFormListagemOrcamento::O2Click()
{
    Duplicar(coRevisao);
}

// Checks permission, selection and confirmation before it copies anything. A new budget and a
// revision need the same permission, paOrcamentoRevisao; tipo changes only the texts and what
// DuplicarOrcamento is asked to make.
void TFormListagemOrcamento::Duplicar(TTipoCopiaOrcamento tipo)
{
    if (!PermissaoConcedida(paOrcamentoRevisao))
        return;
    if (!TemSelecao(NxGridListagem)) {
        TKVMsgBox::Msg(TituloOrc, QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("qual orçamento deseja criar uma revisão")});
        return;
    }
    const QString pergunta = tipo == coNovo
        ? QStringLiteral("Tem certeza que deseja criar um novo orçamento duplicado com base neste?")
        : QStringLiteral("Tem certeza que deseja criar uma revisão para este orcamento?");
    // Any answer other than yes, including a closed message, ends here with nothing created.
    if (TKVMsgBox::Msg(TituloOrc, pergunta, msgInterrogacao) != msgRSim)
        return;

    // Read before the reload below, which fills the grid anew; the number is still needed for the
    // final message.
    const int origem = CelulaInteiro(NxGridListagem, ColID, -1);
    const QString numeroOrigem = CelulaTexto(NxGridListagem, ColOrcamento, -1);
    TOrcamento novo;
    QString erro;
    bool ok = false;
    {
        // The wait window lives in this block alone, so it is gone before the reload shows its own
        // and before any message opens.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        ok = DuplicarOrcamento(origem, tipo, novo, erro);
        espera.Close();
    }
    // The list is reloaded after a failure as well, under the search still in force. A copy which
    // that search leaves out is not among the rows.
    DefinirFonteGrid();
    CarregarRegistros();
    if (ok)
        SelecionarID(novo.ID);

    // A new budget is named by the number DuplicarOrcamento put in novo; a revision is named by
    // its source, as the grid showed it before the reload.
    if (tipo == coNovo) {
        if (ok)
            TKVMsgBox::Msg(TituloOrc, QStringLiteral("O novo orçamento #1 foi criado com sucesso."), msgInformacao,
                           {novo.OrcamentoN});
        else
            MsgFalha(lcBudgets(), TituloOrc, QStringLiteral("Ocorreu um erro ao tentar criar orçamento #1."), erro,
                     msgErro, {novo.OrcamentoN});
    } else {
        if (ok)
            TKVMsgBox::Msg(TituloOrc, QStringLiteral("A revisão do orçamento #1 foi criado com sucesso."),
                           msgInformacao, {numeroOrigem});
        else
            MsgFalha(lcBudgets(), TituloOrc, QStringLiteral("Ocorreu um erro ao criar a revisão do orçamento #1."),
                     erro, msgErro, {numeroOrigem});
    }
}
