/*
 * Lets the user find or compose an address on one tab, or pick a stored one from a list on the
 * other, and leaves the result in Endereco and ResultadoEndereco. A complete CEP in EdtCEP starts
 * a look-up; PreencherLookup fills the fields and HabilitarCampos then decides which of them stay
 * open. The street search works the other way round: a double click on a result writes its CEP
 * into EdtCEP, which starts that same look-up. Country, state, city and neighbourhood lists each
 * load from the ID chosen one level above, so they must be loaded in that order. Confirmar relies
 * on Validar having passed.
 */
#include "registries/forms/frmCEP.h"

#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoading.h"
#include "core/uOrdemNome.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCadCidade.h"
#include "registries/forms/frmCadEstado.h"
#include "registries/forms/frmCadPais.h"
#include "registries/uEndereco.h"
#include "registries/uTipoLogradouro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PaisCEP = 1; // the country whose postal codes the service resolves
constexpr int AjudaBusca = 116;
constexpr int AjudaListagem = 173;
constexpr int EsquerdaPainel = 266;
// Each 9 demands a digit and the underscore marks an empty place. text() leaves the empty places
// out but keeps the hyphen, so a blank editor reads "-" and five digits read "01310-". That is why
// the code counts digits instead of testing for an empty text.
const char *const MascaraCEP = "99999-999;_";
// Has eight digits like a real CEP, so EdtCEPChange has to exclude it by name.
const char *const CEPIgnorado = "00000-000";

// The values are the item positions in CombTipoBusca; the enum and the addItems call must keep the
// same order.
enum TTipoBusca { tbCEP, tbEndereco, tbCidade, tbBairro, tbUF, tbPais };

// Place names compared as the user reads them: without case and accents.
QString Chave(const QString &texto)
{
    // simplified() also trims the ends and joins runs of blanks, so " São  Paulo " and "SAO PAULO"
    // give the same key.
    return RemoverAcentos(texto).simplified().toUpper();
}

// Takes the first item with the same key. An empty text never matches, not even an empty item;
// without a match the selection is cleared, so no earlier choice survives a failed search.
bool SelecionarTextoSemAcento(QComboBox *combo, const QString &texto)
{
    const QString chave = Chave(texto);
    for (int i = 0; i < combo->count() && !chave.isEmpty(); ++i) {
        if (Chave(combo->itemText(i)) == chave) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    LimparSelecao(combo);
    return false;
}

QLabel *Rotulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("color: #404040;"));
    return l;
}

QToolButton *BotaoAdicionar(const char *nome, const QString &dica, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setIcon(dtmPrincipal().ImgLista16.icon(dtmPrincipal().ImgLista16.indexOf(QStringLiteral("im16_adicionar"))));
    b->setAutoRaise(true);
    return b;
}

// A field with its button at the right.
QWidget *ComBotao(QWidget *campo, QWidget *botao, QWidget *pai)
{
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    // The layout moves both widgets into w, so the parent they were created with holds only until
    // here.
    l->addWidget(campo, 1);
    l->addWidget(botao);
    return w;
}

QComboBox *Combo(const char *nome, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The filter goes between the joins and the ORDER BY and names the aliases given here.
// BuscarEnderecos filters by them and PreencherGrid reads them as keys, so renaming one means
// changing all three places.
TClausulaSQL SqlEnderecos(const TClausulaSQL &filtro)
{
    // The COALESCE calls fall back to the accented name where the unaccented copy is null, so such
    // rows can still be searched. The inner joins leave out an address that lacks any of its
    // related records.
    return QStringLiteral(
               "SELECT tb_Endereco.ID AS ID, tb_Endereco.cep AS CEP, "
               "(tb_TipoLogradouro.descricaoLogradouro || ' ' || tb_Endereco.logradouro) AS ENDERECO, "
               "(COALESCE(tb_TipoLogradouro.descricaoLogradouro_NAOACENTO, tb_TipoLogradouro.descricaoLogradouro) "
               "|| ' ' || COALESCE(tb_Endereco.logradouro_NAOACENTO, tb_Endereco.logradouro)) AS ENDERECO_NOACENTO, "
               "tb_Cidade.nomeCidade AS CIDADE, "
               "COALESCE(tb_Cidade.nomeCidade_NAOACENTO, tb_Cidade.nomeCidade) AS CIDADE_NOACENTO, "
               "tb_Bairro.nomeBairro AS BAIRRO, "
               "COALESCE(tb_Bairro.nomeBairro_NAOACENTO, tb_Bairro.nomeBairro) AS BAIRRO_NOACENTO, "
               "tb_Estado.siglaUF AS UF, (tb_Estado.nomeEstado || ' - ' || tb_Estado.siglaUF) AS ESTADO_COMPLETO, "
               "COALESCE(tb_Pais.nomePais_NAOACENTO, tb_Pais.nomePais) AS PAIS_NOACENTO, tb_Pais.nomePais AS PAIS "
               "FROM tb_Endereco "
               "INNER JOIN tb_TipoLogradouro ON tb_TipoLogradouro.ID = tb_Endereco.tipoLogradouroID "
               "INNER JOIN tb_Cidade ON tb_Cidade.ID = tb_Endereco.cidadeID "
               "INNER JOIN tb_Estado ON tb_Estado.ID = tb_Cidade.estadoID "
               "INNER JOIN tb_Bairro ON tb_Bairro.ID = tb_Endereco.bairroID "
               "INNER JOIN tb_Pais ON tb_Pais.ID = tb_Estado.paisID ")
        + filtro + QStringLiteral(" ORDER BY ENDERECO ASC, CEP ASC");
}

} // namespace

TFormCEP::TFormCEP(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormCEP"));
    LblTitulo->setText(QStringLiteral("Catalogação de Endereços"));
    LblDescricao->setText(QStringLiteral(
        "Realiza a busca de CEP através da internet. Uma conexão de internet é requirida para esse processo"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_agenda")));
    HelpContext = AjudaBusca;
    BtnOK->setText(QStringLiteral("Selecionar CEP"));
    BtnCancelar->setText(QStringLiteral("Fechar"));

    ChkConectaInternet = new QCheckBox(QStringLiteral("Não conectar na internet (inserir manualmente)"), this);
    ChkConectaInternet->setObjectName(QStringLiteral("ChkConectaInternet"));
    // Puts the check box to the left of the buttons in the base dialog's footer. This depends on
    // the footer being named PnRodape and having a horizontal layout.
    if (auto *rodape = findChild<QWidget *>(QStringLiteral("PnRodape")))
        if (auto *botoes = qobject_cast<QHBoxLayout *>(rodape->layout()))
            botoes->insertWidget(0, ChkConectaInternet);

    PageGrupoCEP = new QTabWidget(Conteudo);
    PageGrupoCEP->setObjectName(QStringLiteral("PageGrupoCEP"));
    PageGrupoCEP->setTabPosition(QTabWidget::South);

    // ---- first tab ----
    TabBuscaCEP = new QWidget;
    TabBuscaCEP->setObjectName(QStringLiteral("TabBuscaCEP"));
    CombPais = Combo("CombPais", TabBuscaCEP);
    BtnAddPais = BotaoAdicionar("BtnAddPais", QStringLiteral("Adicionar País"), TabBuscaCEP);
    EdtCEP = new QLineEdit(TabBuscaCEP);
    EdtCEP->setObjectName(QStringLiteral("EdtCEP"));
    EdtCEP->setMaxLength(9);
    DefinirMascaraCEP(true);
    BtnIgnorarCEP = new QPushButton(QStringLiteral("Ignorar CEP"), TabBuscaCEP);
    BtnIgnorarCEP->setObjectName(QStringLiteral("BtnIgnorarCEP"));
    BtnIgnorarCEP->setIcon(
        dtmPrincipal().ImgLista32.icon(dtmPrincipal().ImgLista32.indexOf(QStringLiteral("img32_ignorecep"))));
    BtnIgnorarCEP->setIconSize(QSize(16, 16));
    CombTipoLogradouro = Combo("CombTipoLogradouro", TabBuscaCEP);
    EdtEndereco = new QLineEdit(TabBuscaCEP);
    EdtEndereco->setObjectName(QStringLiteral("EdtEndereco"));
    EdtEndereco->setPlaceholderText(QStringLiteral("Tecle Enter para buscar o logradouro na cidade"));
    CombBairro = Combo("CombBairro", TabBuscaCEP);
    CombUF = Combo("CombUF", TabBuscaCEP);
    BtnAddEstado = BotaoAdicionar("BtnAddEstado", QStringLiteral("Adicionar Estado"), TabBuscaCEP);
    CombCidade = Combo("CombCidade", TabBuscaCEP);
    BtnAddCidade = BotaoAdicionar("BtnAddCidade", QStringLiteral("Adicionar Cidade"), TabBuscaCEP);

    auto *busca = new QGridLayout(TabBuscaCEP);
    busca->setContentsMargins(16, 12, 16, 12);
    busca->setHorizontalSpacing(20);
    busca->setVerticalSpacing(3);
    // 266 - 16 (margin) - 20 (spacing) = 230, so the second column starts at x = 266. The results
    // panel is placed at that same x and lines up with the street editor; changing the margin or
    // the spacing means changing this sum too.
    busca->setColumnMinimumWidth(0, EsquerdaPainel - 16 - 20);
    busca->setColumnStretch(1, 1);
    busca->addWidget(Rotulo(QStringLiteral("País:"), TabBuscaCEP), 0, 0);
    busca->addWidget(Rotulo(QStringLiteral("CEP:"), TabBuscaCEP), 0, 1);
    busca->addWidget(ComBotao(CombPais, BtnAddPais, TabBuscaCEP), 1, 0);
    auto *linhaCEP = new QHBoxLayout;
    linhaCEP->setSpacing(8);
    EdtCEP->setFixedWidth(110);
    linhaCEP->addWidget(EdtCEP);
    linhaCEP->addWidget(BtnIgnorarCEP);
    linhaCEP->addStretch();
    busca->addLayout(linhaCEP, 1, 1);
    busca->addWidget(Rotulo(QStringLiteral("Tipo de Logradouro:"), TabBuscaCEP), 2, 0);
    busca->addWidget(Rotulo(QStringLiteral("Endereço:"), TabBuscaCEP), 2, 1);
    busca->addWidget(CombTipoLogradouro, 3, 0);
    busca->addWidget(EdtEndereco, 3, 1);
    busca->addWidget(Rotulo(QStringLiteral("Bairro:"), TabBuscaCEP), 4, 0, 1, 2);
    busca->addWidget(CombBairro, 5, 0, 1, 2);
    busca->addWidget(Rotulo(QStringLiteral("Estado / UF:"), TabBuscaCEP), 6, 0);
    busca->addWidget(Rotulo(QStringLiteral("Cidade:"), TabBuscaCEP), 6, 1);
    busca->addWidget(ComBotao(CombUF, BtnAddEstado, TabBuscaCEP), 7, 0);
    busca->addWidget(ComBotao(CombCidade, BtnAddCidade, TabBuscaCEP), 7, 1);
    busca->setRowStretch(8, 1);
    for (int linha : {1, 3, 5, 7})
        busca->setRowMinimumHeight(linha, 26);
    for (int linha : {2, 4, 6})
        busca->setRowMinimumHeight(linha, 24);

    // Street search results float over the fields, under the street editor.
    PnLog = new QFrame(TabBuscaCEP);
    // The panel belongs to no layout; MostrarPainelLogradouros gives it its place each time it
    // opens.
    PnLog->setObjectName(QStringLiteral("PnLog"));
    PnLog->setFrameShape(QFrame::Box);
    PnLog->setAutoFillBackground(true);
    // The name in the selector keeps the border off the grid and the label inside, which are
    // frames too.
    PnLog->setStyleSheet(QStringLiteral("QFrame#PnLog { background: white; border: 1px solid #8FA8C8; }"));
    NxGridLogradouro = new QTableWidget(PnLog);
    NxGridLogradouro->setObjectName(QStringLiteral("NxGridLogradouro"));
    // The CEP must stay in column 0, where NxGridLogradouroCellDblClick reads it.
    DefinirColunas(NxGridLogradouro,
                   {{QStringLiteral("NxColLogCEP"), QStringLiteral(" CEP"), tcTexto, 80},
                    {QStringLiteral("NxColLogEndereco"), QStringLiteral(" Endereco"), tcTexto, 0},
                    {QStringLiteral("NxColLogBairro"), QStringLiteral("Bairro"), tcTexto, 130}});
    LblInfo = new QLabel(QStringLiteral("* Selecione o endereço dando um duplo clique"), PnLog);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    BtnFecharLog = new QPushButton(QStringLiteral("Fechar"), PnLog);
    BtnFecharLog->setObjectName(QStringLiteral("BtnFecharLog"));
    auto *painel = new QVBoxLayout(PnLog);
    painel->setContentsMargins(6, 6, 6, 6);
    painel->addWidget(NxGridLogradouro, 1);
    auto *rodapePainel = new QHBoxLayout;
    rodapePainel->addWidget(LblInfo, 1);
    rodapePainel->addWidget(BtnFecharLog);
    painel->addLayout(rodapePainel);
    PnLog->hide();

    // ---- second tab ----
    TabListagem = new QWidget;
    TabListagem->setObjectName(QStringLiteral("TabListagem"));
    CombTipoBusca = Combo("CombTipoBusca", TabListagem);
    CombTipoBusca->addItems({QStringLiteral("CEP"), QStringLiteral("Endereço"), QStringLiteral("Cidade"),
                             QStringLiteral("Bairro"), QStringLiteral("UF"), QStringLiteral("País")});
    CombTipoBusca->setCurrentIndex(tbCEP);
    DefinirOpcaoCombo(CombTipoBusca, 1); // a fixed list: no search popup
    CombTipoBusca->setFixedWidth(120);
    EdtBusca = new QLineEdit(TabListagem);
    EdtBusca->setObjectName(QStringLiteral("EdtBusca"));
    EdtBusca->setToolTip(QStringLiteral("Digite o que deseja buscar"));
    EdtBusca->setPlaceholderText(QStringLiteral("Digite o que deseja buscar"));
    NxGridGridCEP = new QTableWidget(TabListagem);
    NxGridGridCEP->setObjectName(QStringLiteral("NxGridGridCEP"));
    // The column order is fixed by two other places: PreencherGrid writes the ID to column 0 and
    // its list of names to columns 1 to 7, and Confirmar reads the cells by number.
    DefinirColunas(NxGridGridCEP,
                   {{QStringLiteral("NxColID"), QString(), tcInteiro, 0, false},
                    {QStringLiteral("NxColCEP"), QStringLiteral("CEP"), tcTexto, 80},
                    {QStringLiteral("NxColEndereco"), QStringLiteral(" Endereço"), tcTexto, 0},
                    {QStringLiteral("NxColCidade"), QStringLiteral(" Cidade"), tcTexto, 130},
                    {QStringLiteral("NxColBairro"), QStringLiteral(" Bairro"), tcTexto, 120},
                    {QStringLiteral("NxColUF"), QStringLiteral("UF"), tcTexto, 35},
                    {QStringLiteral("NxColUFCompleta"), QString(), tcTexto, 0, false},
                    {QStringLiteral("NxColPais"), QStringLiteral(" País"), tcTexto, 80}});
    auto *lista = new QVBoxLayout(TabListagem);
    lista->setContentsMargins(12, 10, 12, 8);
    auto *linhaBusca = new QHBoxLayout;
    linhaBusca->addWidget(CombTipoBusca);
    linhaBusca->addWidget(EdtBusca, 1);
    lista->addLayout(linhaBusca);
    lista->addWidget(NxGridGridCEP, 1);

    PageGrupoCEP->addTab(TabBuscaCEP, QStringLiteral("Busca CEP"));
    PageGrupoCEP->addTab(TabListagem, QStringLiteral("Endereços Utilizados"));
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(PageGrupoCEP);
    resize(720, 470);

    // Connected after the tabs were added, so adding the first one does not call the handler.
    connect(PageGrupoCEP, &QTabWidget::currentChanged, this, &TFormCEP::PageGrupoCEPChange);
    // activated comes only from a choice by the user. Code that selects an item in these combos
    // must therefore reload the dependent lists itself, as PreencherLookup does.
    connect(CombPais, &QComboBox::activated, this, &TFormCEP::CombPaisChange);
    connect(CombUF, &QComboBox::activated, this, &TFormCEP::CombUFChange);
    connect(CombCidade, &QComboBox::activated, this, &TFormCEP::CombCidadeChange);
    // textChanged also comes from setText, and NxGridLogradouroCellDblClick counts on that to
    // start the look-up.
    connect(EdtCEP, &QLineEdit::textChanged, this, &TFormCEP::EdtCEPChange);
    connect(EdtEndereco, &QLineEdit::textChanged, this, &TFormCEP::EdtEnderecoChange);
    connect(BtnIgnorarCEP, &QPushButton::clicked, this, &TFormCEP::BtnIgnorarCEPClick);
    connect(BtnAddPais, &QToolButton::clicked, this, &TFormCEP::BtnAddPaisClick);
    connect(BtnAddEstado, &QToolButton::clicked, this, &TFormCEP::BtnAddEstadoClick);
    connect(BtnAddCidade, &QToolButton::clicked, this, &TFormCEP::BtnAddCidadeClick);
    connect(BtnFecharLog, &QPushButton::clicked, PnLog, &QWidget::hide);
    connect(NxGridLogradouro, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { NxGridLogradouroCellDblClick(linha); });
    // Goes through the button, so a double click takes the same path as pressing OK.
    connect(NxGridGridCEP, &QTableWidget::cellDoubleClicked, BtnOK, &QPushButton::click);
    connect(ChkConectaInternet, &QCheckBox::toggled, this, &TFormCEP::ChkConectaInternetClick);
}

TFormCEP::~TFormCEP() = default;

// The order matters: the states need the selected country, and CombBairro has no line edit until
// it is editable. BuscaCEPAtivado is set near the end, so no look-up can start while the fields
// are still being prepared.
void TFormCEP::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    // The neighbourhood keeps a text of its own (the service's, or typed) besides the stored
    // ones; whether the user may type follows the field state.
    CombBairro->setEditable(true);
    CombBairro->setInsertPolicy(QComboBox::NoInsert);
    DefinirCaixaTexto(CombBairro->lineEdit(), ecUpperCase);
    CombBairro->lineEdit()->setReadOnly(true);

    CarregarPaises();
    CarregarEstados();
    CarregarTiposLogradouro();
    AtualizarBotoes();
    CarregarEnderecos();
    PageGrupoCEP->setCurrentIndex(0);
    BuscaCEPAtivado = true;
    HelpContext = AjudaBusca;
    // Filtering the whole application does two jobs: it brings the Enter key of EdtEndereco and
    // EdtBusca, on which this code installs no filter of their own, and it shows clicks on any
    // widget, which may have to close the results panel. Qt drops the filter when the dialog is
    // destroyed.
    qApp->installEventFilter(this);
}

void TFormCEP::FormShow()
{
    PnLog->hide();
}

// Escape works in two stages: it first closes an open results panel and only the next press
// rejects the dialog. Other keys are ignored here so that they can travel on.
void TFormCEP::FormKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (PnLog->isVisible())
        PnLog->hide();
    else
        reject();
    event->accept();
}

// Returning true for Enter keeps it from the dialog's default button. With the manual box ticked,
// Enter in the street editor starts no search and goes on to the base class. Mouse releases are
// only observed, never consumed, so the clicked widget still gets them.
bool TFormCEP::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (obj == EdtEndereco || obj == EdtBusca)) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (obj == EdtBusca) {
                EdtBuscaEnter();
                return true;
            }
            if (!ChkConectaInternet->isChecked()) {
                EdtEnderecoEnter();
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        AppEventGeralMessage(obj, event);
    }
    return TFormDialogoGenerico::eventFilter(obj, event);
}

void TFormCEP::AppEventGeralMessage(QObject *obj, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    auto *w = qobject_cast<QWidget *>(obj);
    // The application filter also sees objects that are no widgets, such as the native window that
    // gets the event first; these are left out here.
    if (!w || mouse->button() != Qt::LeftButton || !BuscaCEPAtivado || !PnLog->isVisible())
        return;
    const QPoint ponto = mouse->globalPosition().toPoint();
    // Compares screen positions instead of the receiving widget, because a click usually lands on
    // an inner child such as the viewport of the grid. The window test below is still needed:
    // another window lying over the panel has the same positions.
    const auto sobre = [&ponto](const QWidget *alvo) {
        return QRect(alvo->mapToGlobal(QPoint(0, 0)), alvo->size()).contains(ponto);
    };
    // The panel, its grid and buttons, and the street editor keep it open.
    if (w->window() == this && (sobre(PnLog) || sobre(EdtEndereco)))
        return;
    PnLog->hide();
}

// ---- loaders ----

int TFormCEP::IDPais() const
{
    return IDSelecionado(CombPais);
}

void TFormCEP::CarregarPaises()
{
    CarregarComboSelecionar(CombPais, QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), ordDescricaoAsc, PaisCEP);
}

// EdtEnderecoEnter cuts the state's abbreviation out of this "name - abbreviation" text, so the
// format has to stay. Sorting by the unaccented name keeps names with an accented first letter
// among the others.
void TFormCEP::CarregarEstados()
{
    CarregarComboSQL(CombUF,
                     TClausulaSQL(QStringLiteral("SELECT ID, (nomeEstado || ' - ' || siglaUF) AS DESCRICAO "
                                                 "FROM tb_Estado WHERE paisID = :PAIS "
                                                 "ORDER BY COALESCE(nomeEstado_NAOACENTO, nomeEstado)"))
                         .Param(QStringLiteral("PAIS"), IDPais()));
}

// Reads the state at the moment of the call, so CombUF must already hold its final choice.
void TFormCEP::CarregarCidades()
{
    CarregarComboSQL(CombCidade,
                     TClausulaSQL(QStringLiteral("SELECT ID, nomeCidade AS DESCRICAO FROM tb_Cidade "
                                                 "WHERE estadoID = :ESTADO ORDER BY ")
                                  + OrdemNome(QStringLiteral("nomeCidade")))
                         .Param(QStringLiteral("ESTADO"), IDSelecionado(CombUF)));
}

// Loading replaces the items and may disturb the typed text. Callers that need a text in
// CombBairro set it after this call.
void TFormCEP::CarregarBairros()
{
    CarregarComboSQL(CombBairro,
                     TClausulaSQL(QStringLiteral("SELECT ID, nomeBairro AS DESCRICAO FROM tb_Bairro "
                                                 "WHERE cidadeID = :CIDADE "
                                                 "ORDER BY COALESCE(nomeBairro_NAOACENTO, nomeBairro)"))
                         .Param(QStringLiteral("CIDADE"), IDSelecionado(CombCidade)));
}

void TFormCEP::CarregarTiposLogradouro()
{
    CarregarComboSQL(CombTipoLogradouro,
                     QStringLiteral("SELECT ID, descricaoLogradouro AS DESCRICAO FROM tb_TipoLogradouro "
                                    "ORDER BY COALESCE(descricaoLogradouro_NAOACENTO, descricaoLogradouro)"));
}

void TFormCEP::CarregarEnderecos()
{
    PreencherGrid(TKVSQL::SQLComando(SqlEnderecos(TClausulaSQL())));
}

// Expects the text without accents and in upper case, as EdtBuscaEnter prepares it, to suit the
// unaccented columns. The abbreviation of the state and the CEP are compared with "=", the names
// with Like.
void TFormCEP::BuscarEnderecos(const QString &texto)
{
    TClausulaSQL filtro;
    switch (CombTipoBusca->currentIndex()) {
    case tbEndereco:
        filtro = TKVSQL::Like(QStringLiteral("ENDERECO_NOACENTO"), texto, lkTodos, true, false);
        break;
    case tbCidade:
        filtro = TKVSQL::Like(QStringLiteral("CIDADE_NOACENTO"), texto, lkTodos, true, false);
        break;
    case tbBairro:
        filtro = TKVSQL::Like(QStringLiteral("BAIRRO_NOACENTO"), texto, lkTodos, true, false);
        break;
    case tbUF:
        filtro = TKVSQL::Where(QStringLiteral("UF"), QStringLiteral("="), texto, true, true);
        break;
    case tbPais:
        filtro = TKVSQL::Like(QStringLiteral("PAIS_NOACENTO"), texto, lkTodos, true, false);
        break;
    default: {
        // Eight digits typed without the hyphen find the CEP as it is stored.
        const QString digitos = SomenteNumeros(texto);
        // "01310100" becomes "01310-100". The comparison with texto makes sure nothing but digits
        // was typed: "01310-100" also has eight digits but differs from them and is used as it
        // stands.
        const QString cep = digitos.size() == 8 && digitos == texto ? digitos.left(5) + u'-' + digitos.mid(5) : texto;
        filtro = TKVSQL::Where(QStringLiteral("CEP"), QStringLiteral("="), cep, true, true);
        break;
    }
    }
    PreencherGrid(TKVSQL::SQLComando(SqlEnderecos(filtro)));
}

void TFormCEP::PreencherGrid(const TKVListItem &linhas)
{
    static const QStringList colunas {
        QStringLiteral("CEP"), QStringLiteral("ENDERECO"),        QStringLiteral("CIDADE"), QStringLiteral("BAIRRO"),
        QStringLiteral("UF"),  QStringLiteral("ESTADO_COMPLETO"), QStringLiteral("PAIS")};
    // All rows at once: one insertion per row costs a header update each.
    NxGridGridCEP->setUpdatesEnabled(false);
    // Going through zero drops the old cells before the new rows are made.
    NxGridGridCEP->setRowCount(0);
    NxGridGridCEP->setRowCount(linhas.CountItem());
    // The list counts its items from 1 and the grid its rows from 0, hence i - 1. The names in
    // colunas start at grid column 1 because the ID takes column 0, hence c + 1.
    for (int i = 1; i <= linhas.CountItem(); ++i) {
        DefinirCelulaInteiro(NxGridGridCEP, 0, linhas.GetItemList(i, QStringLiteral("ID")).toInt(), i - 1);
        for (int c = 0; c < colunas.size(); ++c)
            DefinirCelulaTexto(NxGridGridCEP, c + 1, linhas.GetItemList(i, colunas.at(c)), i - 1);
    }
    NxGridGridCEP->setUpdatesEnabled(true);
}

// ---- field states ----

void TFormCEP::AtualizarBotoes()
{
    const int pais = IDPais();
    BtnAddPais->setEnabled(true);
    // States and cities of country 1 come with the database.
    BtnAddEstado->setEnabled(pais > 0 && pais != PaisCEP);
    // A new city is stored under a state, so one must be selected first.
    BtnAddCidade->setEnabled(pais > 0 && pais != PaisCEP && IDSelecionado(CombUF) > 0);
}

// The index goes first: changing it rewrites the edit text and would wipe a text set before it.
// Afterwards no stored item is selected and only the text counts, which is also what Confirmar
// passes on.
void TFormCEP::DefinirTextoBairro(const QString &texto)
{
    CombBairro->setCurrentIndex(-1);
    CombBairro->setEditText(texto.toUpper());
}

// Works in two passes. The first opens fields by result: cepCompleto locks all five, cepUnico
// opens street, type and neighbourhood but locks state and city, cepInexiste opens everything. The
// second reopens whatever is still empty. It reads the fields to do so, and must therefore run
// after they have been filled or cleared.
void TFormCEP::HabilitarCampos(TTipoCEP tipo)
{
    const bool completo = tipo == cepCompleto;
    EdtEndereco->setEnabled(!completo);
    CombBairro->setEnabled(!completo);
    CombTipoLogradouro->setEnabled(!completo);
    CombUF->setEnabled(tipo == cepInexiste);
    CombCidade->setEnabled(tipo == cepInexiste);
    // A street type the look-up just matched stays; only a CEP without street leaves it open.
    if (!completo && (tipo == cepInexiste || EdtEndereco->text().trimmed().isEmpty()))
        LimparSelecao(CombTipoLogradouro);
    if (tipo == cepInexiste)
        DefinirTextoBairro(QString());
    // Kept apart from the enabled state because CombBairro has two: it can be open for choosing,
    // and its line edit can accept typing. The last line of the method applies it.
    m_digitacaoBairro = !completo;

    // What the service named but we could not match stays open, so the user is never stuck.
    if (IDSelecionado(CombTipoLogradouro) < 0)
        CombTipoLogradouro->setEnabled(true);
    if (EdtEndereco->text().trimmed().isEmpty())
        EdtEndereco->setEnabled(true);
    // A complete CEP that came without a neighbourhood ends here: the street stays locked, but the
    // neighbourhood can be chosen or typed.
    if (TextoSelecionado(CombBairro).trimmed().isEmpty()) {
        CombBairro->setEnabled(true);
        m_digitacaoBairro = true;
    }
    if (IDSelecionado(CombUF) < 0)
        CombUF->setEnabled(true);
    if (IDSelecionado(CombCidade) < 0)
        CombCidade->setEnabled(true);
    CombBairro->lineEdit()->setReadOnly(!m_digitacaoBairro);
}

// EdtCEP is left alone, so the user still sees the code the message is about. The states are
// reloaded before the cities, which depend on them, and HabilitarCampos comes last because it
// looks at the emptied fields.
void TFormCEP::LimparEndereco()
{
    CarregarTiposLogradouro();
    LimparSelecao(CombTipoLogradouro);
    CarregarEstados();
    CarregarCidades();
    CombBairro->clear();
    EdtEndereco->clear();
    DefinirTextoBairro(QString());
    HabilitarCampos(cepInexiste);
}

void TFormCEP::DefinirMascaraCEP(bool brasil)
{
    // An empty mask removes the fixed format, since postal codes of other countries need not
    // follow it.
    EdtCEP->setInputMask(brasil ? QString::fromLatin1(MascaraCEP) : QString());
}

// ---- handlers ----

void TFormCEP::PageGrupoCEPChange(int indice)
{
    HelpContext = indice == 0 ? AjudaBusca : AjudaListagem;
    if (PageGrupoCEP->widget(indice) == TabListagem)
        PnLog->hide();
}

// The look-up serves only PaisCEP. Any other country gets a free code and an empty address with
// every field open, while a return to PaisCEP only restores the mask and reloads the lists.
void TFormCEP::CombPaisChange()
{
    CarregarEstados();
    CarregarCidades();
    if (IDPais() == PaisCEP) {
        DefinirMascaraCEP(true);
    } else {
        DefinirMascaraCEP(false);
        EdtCEP->clear();
        LimparEndereco();
    }
    AtualizarBotoes();
}

void TFormCEP::CombUFChange()
{
    CarregarCidades();
    AtualizarBotoes();
}

void TFormCEP::CombCidadeChange()
{
    // Read before the reload, which replaces the items and can change the text with them.
    const QString texto = TextoSelecionado(CombBairro);
    CarregarBairros();
    // What the user typed for the neighbourhood stays.
    CombBairro->setEditText(texto);
}

// Searches within the selected country only, as two countries may share an abbreviation. An empty
// or unknown one gives -1 and so no state. The result is read back from the combo, because an ID
// found in the table counts only if the loaded list has it too.
bool TFormCEP::SelecionarEstadoPorSigla(const QString &sigla)
{
    const TKVListItem linhas = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT ID FROM tb_Estado WHERE paisID = :PAIS AND UPPER(siglaUF) = :UF "
                                    "ORDER BY ID LIMIT 1"))
            .Param(QStringLiteral("PAIS"), IDPais())
            .Param(QStringLiteral("UF"), sigla.trimmed().toUpper()));
    const int id = linhas.CountItem() > 0 && !sigla.trimmed().isEmpty()
        ? linhas.GetItemList(1, QStringLiteral("ID")).toInt()
        : -1;
    SelecionarID(CombUF, id);
    return IDSelecionado(CombUF) > 0;
}

// Runs at every change of the text, but goes on only with eight digits: "01310-10" has seven and
// returns, and the last digit starts the look-up without a button. The ignored CEP, another
// country and the manual box also stop it here.
void TFormCEP::EdtCEPChange()
{
    const QString texto = EdtCEP->text();
    if (!BuscaCEPAtivado || SomenteNumeros(texto).size() != 8 || texto == QLatin1String(CEPIgnorado)
        || IDPais() != PaisCEP || ChkConectaInternet->isChecked())
        return;
    TBuscaCEP busca;
    {
        // The inner block ends the wait notice before PreencherLookup can open a message box.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        busca.BuscaCEP(texto);
        espera.Close();
    }
    // A failed look-up leaves the fields empty: the CEP reads as not found, or as unanswered.
    PreencherLookup(busca, busca.TipoCEP());
}

// Fills from the top down: the state must be selected before its cities load, and the city before
// its neighbourhoods. HabilitarCampos comes last because it judges the filled fields; a name that
// found no match leaves its field empty and thereby open.
void TFormCEP::PreencherLookup(const TBuscaCEP &busca, TTipoCEP tipo)
{
    if (tipo == cepInexiste) {
        LimparEndereco();
        // A service that did not answer says nothing about the CEP: the user types the address.
        if (busca.SemResposta)
            TKVMsgBox::Msg(QStringLiteral("CEP"),
                           QStringLiteral("O serviço de CEP não respondeu. Verifique a conexão com a internet ou "
                                          "preencha o endereço manualmente."),
                           msgAtencao);
        else
            TKVMsgBox::Msg(QStringLiteral("CEP"), QStringLiteral("O CEP informado não foi localizado."), msgAtencao);
        return;
    }
    EdtEndereco->setText(busca.Logradouro.toUpper());
    SelecionarID(CombTipoLogradouro, TTipoLogradouro::LocalizarID(busca.TipoLogradouro));
    const bool temEstado = SelecionarEstadoPorSigla(busca.Estado);
    CarregarCidades();
    // Without a state there is no city list worth searching, so the match is not even tried.
    const bool temCidade = temEstado && SelecionarTextoSemAcento(CombCidade, busca.Cidade);
    if (temCidade)
        CarregarBairros();
    else
        CombBairro->clear();
    // Set after the list was loaded or cleared, so that the name from the service survives. It
    // shows even when the stored neighbourhoods do not include it.
    DefinirTextoBairro(busca.Bairro);
    AtualizarBotoes();
    if (tipo == cepUnico)
        TKVMsgBox::Msg(QStringLiteral("CEP"),
                       QStringLiteral("O CEP informado é unico. Por favor complete logradouro e bairro."), msgAtencao);
    HabilitarCampos(tipo);
}

// Unticking changes no field. EdtCEPChange and eventFilter read the box itself, so the look-ups
// work again from the next change or Enter.
void TFormCEP::ChkConectaInternetClick(bool manual)
{
    // Offline everything is typed by hand: every field open, what is filled stays.
    if (!manual)
        return;
    for (QWidget *campo : {static_cast<QWidget *>(EdtEndereco), static_cast<QWidget *>(CombBairro),
                           static_cast<QWidget *>(CombTipoLogradouro), static_cast<QWidget *>(CombUF),
                           static_cast<QWidget *>(CombCidade)})
        campo->setEnabled(true);
    m_digitacaoBairro = true;
    // The line edit exists only once FormCreate has made the combo editable.
    if (CombBairro->lineEdit())
        CombBairro->lineEdit()->setReadOnly(false);
}

void TFormCEP::EdtEnderecoChange()
{
    // The results belong to the text that was searched. This runs for setText and clear() as well,
    // so code that opens the panel must change the editor first.
    PnLog->hide();
}

void TFormCEP::EdtEnderecoEnter()
{
    // Kept because the editor itself shows the wait text during the search; without this copy the
    // typed street would be lost.
    const QString termo = EdtEndereco->text();
    if (termo.trimmed().isEmpty() || IDSelecionado(CombUF) < 0 || IDSelecionado(CombCidade) < 0) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"),
                       QStringLiteral("Selecione um estado e cidade para a busca."), msgAtencao);
        return;
    }
    TBuscaCEP busca;
    bool ok = false;
    {
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        EdtEndereco->setText(QStringLiteral("Buscando ... Aguarde"));
        // Paints the wait text at once, not at the next turn of the event loop, which may come
        // only after the search.
        EdtEndereco->repaint();
        // "São Paulo - SP" gives "SP". Counting from the end still works when the name of the
        // state contains the same separator.
        const QString sigla = CombUF->currentText().section(QStringLiteral(" - "), -1).trimmed();
        ok = busca.BuscaCEPLogradouro(sigla, RemoverAcentos(CombCidade->currentText()).toLower(),
                                      RemoverAcentos(termo).toLower());
        espera.Close();
    }
    const TKVListItem &lista = busca.ListaLogradouros();
    if (ok && lista.CountItem() > 0) {
        EdtEndereco->clear();
        NxGridLogradouro->setRowCount(0);
        for (int i = 1; i <= lista.CountItem(); ++i) {
            AdicionarLinha(NxGridLogradouro);
            DefinirUltimaCelulaTexto(NxGridLogradouro, 0, lista.GetItemList(i, QStringLiteral("CEP")));
            DefinirUltimaCelulaTexto(NxGridLogradouro, 1, lista.GetItemList(i, QStringLiteral("ENDERECO")));
            DefinirUltimaCelulaTexto(NxGridLogradouro, 2, lista.GetItemList(i, QStringLiteral("BAIRRO")));
        }
        // Comes after EdtEndereco->clear(), whose change signal hides the panel.
        MostrarPainelLogradouros();
        return;
    }
    // Nothing to pick: the typed street stays for the user to go on by hand.
    EdtEndereco->setText(termo);
    // An answer without streets only brings the typed text back; the message is for a search that
    // failed.
    if (!ok)
        TKVMsgBox::Msg(
            QStringLiteral("CEP"),
            QStringLiteral("Não foi possível consultar os logradouros no serviço de CEP. Verifique a conexão "
                           "com a internet ou preencha o endereço manualmente."),
            msgAtencao);
}

// Measured at each opening, because the dialog may have been resized. A tab 700 pixels wide gives
// 700 - 266 - 8 = 426; one of 500 would give 226 and gets the minimum of 300. raise() puts the
// panel above the fields it covers.
void TFormCEP::MostrarPainelLogradouros()
{
    const QPoint abaixo = EdtEndereco->mapTo(TabBuscaCEP, QPoint(0, EdtEndereco->height() + 2));
    const int largura = qMax(300, TabBuscaCEP->width() - EsquerdaPainel - 8);
    const int altura = qMax(140, TabBuscaCEP->height() - abaixo.y() - 6);
    PnLog->setGeometry(EsquerdaPainel, abaixo.y(), largura, altura);
    PnLog->raise();
    PnLog->show();
}

void TFormCEP::NxGridLogradouroCellDblClick(int linha)
{
    const QString cep = CelulaTexto(NxGridLogradouro, 0, linha);
    PnLog->hide();
    // The change signal starts the look-up, which fills the address fields from the chosen CEP.
    EdtCEP->setText(cep);
}

void TFormCEP::BtnIgnorarCEPClick()
{
    // This value starts no look-up yet satisfies Validar, which asks for digits; the user then
    // fills in the address by hand.
    EdtCEP->setText(QString::fromLatin1(CEPIgnorado));
    LimparEndereco();
}

// Remembers the ID and not the position, since records added in the form can move the items. The
// former choice comes back; a record just added is in the list but is not selected.
void TFormCEP::AbrirCadastroLocal(QDialog &form, QComboBox *combo, void (TFormCEP::*recarregar)())
{
    const int escolhido = IDSelecionado(combo);
    ExecutarModal(form);
    (this->*recarregar)();
    SelecionarID(combo, escolhido);
}

void TFormCEP::BtnAddPaisClick()
{
    TFormCadPais form(this);
    // The country stays the same, so the states need no reload.
    AbrirCadastroLocal(form, CombPais, &TFormCEP::CarregarPaises);
    AtualizarBotoes();
}

void TFormCEP::BtnAddEstadoClick()
{
    TFormCadEstado form(this);
    // The new state belongs to the country shown. AtualizarBotoes enables the button only when one
    // other than PaisCEP is selected.
    form.PaisSelecionadoID = IDPais();
    form.PaisSelecionado = CombPais->currentText();
    AbrirCadastroLocal(form, CombUF, &TFormCEP::CarregarEstados);
    AtualizarBotoes();
}

void TFormCEP::BtnAddCidadeClick()
{
    TFormCadCidade form(this);
    form.EstadoID = IDSelecionado(CombUF);
    form.EstadoNome = CombUF->currentText();
    form.PaisNome = CombPais->currentText();
    // No button depends on the city, so AtualizarBotoes is not needed here.
    AbrirCadastroLocal(form, CombCidade, &TFormCEP::CarregarCidades);
}

// An empty search lists every address again. Other text is brought to upper case without accents,
// the form BuscarEnderecos expects.
void TFormCEP::EdtBuscaEnter()
{
    const QString texto = EdtBusca->text().trimmed();
    if (texto.isEmpty())
        CarregarEnderecos();
    else
        BuscarEnderecos(RemoverAcentos(texto).toUpper());
}

// ---- OK ----

bool TFormCEP::Validar()
{
    // On the list tab a selected row is enough, because its address is already stored; the fields
    // of the other tab are not looked at.
    if (PageGrupoCEP->currentWidget() == TabListagem) {
        if (TemSelecao(NxGridGridCEP))
            return true;
        TKVMsgBox::Msg(QStringLiteral("CEP"), QStringLiteral("Selecione um endereço na lista."), msgAtencao);
        return false;
    }
    // Returns false so that each check can show its message and leave in one statement. Only the
    // first missing field is reported.
    const auto emBranco = [](const char *mensagem) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QString::fromUtf8(mensagem), msgAtencao);
        return false;
    };
    // The mask leaves a hyphen in an empty editor, so the digits are tested and not the text.
    if (SomenteNumeros(EdtCEP->text()).isEmpty())
        return emBranco("Digite o CEP.");
    if (IDSelecionado(CombTipoLogradouro) < 0)
        return emBranco("Selecione o tipo de logradouro.");
    if (EdtEndereco->text().trimmed().isEmpty())
        return emBranco("Digite o endereço.");
    if (TextoSelecionado(CombBairro).trimmed().isEmpty())
        return emBranco("Digite/Selecione um bairro.");
    if (IDSelecionado(CombUF) < 0)
        return emBranco("Selecione um estado.");
    if (IDSelecionado(CombCidade) < 0)
        return emBranco("Selecione uma cidade.");
    return true;
}

// Both tabs end in the same structure. A listed address is copied from its row, while a typed one
// is found or stored first to get its ID. Endereco and ResultadoEndereco change only at the end,
// so a failed save leaves them as they were.
bool TFormCEP::Confirmar()
{
    TEnderecoSelecionadoCEP e;
    if (PageGrupoCEP->currentWidget() == TabListagem) {
        // Validar has made sure that a row is selected.
        const int linha = LinhaSelecionada(NxGridGridCEP);
        e.ID = CelulaInteiro(NxGridGridCEP, 0, linha);
        e.CEP = CelulaTexto(NxGridGridCEP, 1, linha);
        e.Completo = CelulaTexto(NxGridGridCEP, 2, linha);
        e.Cidade = CelulaTexto(NxGridGridCEP, 3, linha);
        e.Bairro = CelulaTexto(NxGridGridCEP, 4, linha);
        // Column 6 holds the full "name - abbreviation" text and not the short one of column 5, so
        // the state reads the same as from CombUF in the other branch.
        e.Estado = CelulaTexto(NxGridGridCEP, 6, linha);
        e.Pais = CelulaTexto(NxGridGridCEP, 7, linha);
    } else {
        TDadosEndereco dados;
        dados.TipoLogradouroID = IDSelecionado(CombTipoLogradouro);
        dados.Logradouro = EdtEndereco->text().trimmed();
        dados.CidadeID = IDSelecionado(CombCidade);
        // The neighbourhood goes by its text, not by an ID, since it may be one that is not stored
        // yet.
        dados.Bairro = TextoSelecionado(CombBairro).trimmed();
        dados.CEP = EdtCEP->text();
        QString erro;
        e.ID = LocalizarOuCriarEndereco(dados, &erro);
        // A negative ID means the address was not stored; erro carries the reason into the
        // message.
        if (e.ID < 0) {
            TKVMsgBox::Msg(QStringLiteral("CEP"), QStringLiteral("O endereço não foi gravado.\r\n#1"), msgErro, {erro});
            return false;
        }
        e.CEP = dados.CEP;
        e.Bairro = dados.Bairro;
        e.Pais = CombPais->currentText();
        // Joined with one blank like the ENDERECO column of the list, so the complete street looks
        // the same from either tab.
        e.Completo = CombTipoLogradouro->currentText() + u' ' + dados.Logradouro;
        e.Estado = CombUF->currentText();
        e.Cidade = CombCidade->currentText();
    }
    Endereco = e;
    // A fresh list each time, so keys of an earlier confirmation cannot remain. The dialog owns
    // it, and it goes when the dialog does unless it is moved out.
    ResultadoEndereco = std::make_unique<TKVListItemKey>();
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_ID"), e.ID);
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_CEP"), e.CEP);
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_BAIRRO"), e.Bairro);
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_PAIS"), e.Pais);
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_COMPLETO"), e.Completo);
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_ESTADO"), e.Estado);
    ResultadoEndereco->AddItemList(QStringLiteral("ENDERECO_CIDADE"), e.Cidade);
    return true;
}
