/*
 * Sets up the person form, fills it from an entity and applies the rules that depend on the role
 * and on the kind of person, PF or PJ. Configurar stores the role's settings, FormCreate fills the
 * lookups, and FormShow loads a record or prepares a new one and then sets what is enabled. Code
 * that fills fields does so under a TPreenchendoForm on m_carregando, because the same change
 * signals that report user input fire then too. NovoCadastro brings an already open form back to
 * the state of a new record.
 */
#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uRelogio.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/forms/frmCadGenPessoaInterno.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uSeletorEndereco.h"
#include "registries/uFuncionario.h"
#include "registries/uPessoaJuridica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

// Opening, loading and the field rules of the person form.

namespace {

constexpr int AjudaPessoa = 182;
constexpr int AjudaEmpresa = 183;
const QString PrefixoFacebook = QStringLiteral("https://www.facebook.com/");
const QString PrefixoSite = QStringLiteral("www.");

// A lookup "+" button, the table it adds to and the combos of that table.
struct TBotaoMais
{
    // The pointers are borrowed: the form owns the buttons and combos, and Fonte points at a
    // shared source object.
    QPushButton *Botao;
    const TFonteCombo *Fonte;
    QList<QComboBox *> Combos;
};

QList<TBotaoMais> BotoesMais(const TFormCadGenPessoa &f)
{
    // Two buttons may serve one table, and then both list the same combos, so an entry added
    // through either one shows up in both places. A new combo on one of these tables has to be
    // added to each row of that table.
    return {{f.BtnAddNacionalidade, &FontesCombo::Nacionalidade(), {f.CombNacionalidade}},
            {f.BtnInfoCargo, &FontesCombo::Profissao(), {f.CombCargoResp, f.CombFuncCargo}},
            {f.BtnRespCargo, &FontesCombo::Profissao(), {f.CombCargoResp, f.CombFuncCargo}},
            {f.BtnInfoOperadora, &FontesCombo::Operadora(), {f.CombOperadoraConjuge, f.CombRespOperadora}},
            {f.BtnRespOperadora, &FontesCombo::Operadora(), {f.CombOperadoraConjuge, f.CombRespOperadora}},
            {f.BtnInfoTipoTelefone, &FontesCombo::TipoTelefone(), {f.CombTipoTelefoneConjuge, f.CombRespTipoTelefone}},
            {f.BtnRespTipoTelefone, &FontesCombo::TipoTelefone(), {f.CombTipoTelefoneConjuge, f.CombRespTipoTelefone}},
            {f.BtnCBBanco, &FontesCombo::Banco(), {f.CombBanco}}};
}

} // namespace

// Takes over the settings that make this one form serve several roles. The later methods read
// m_config, so this has to run before they do.
void TFormCadGenPessoa::Configurar(const TConfiguracaoPessoa &configuracao)
{
    m_config = configuracao;
    // The object name is more than a label: FormEmpresa compares it to recognise the own company's
    // form, so it affects the help topics.
    if (!m_config.Nome.isEmpty())
        setObjectName(m_config.Nome);
    LblTitulo->setText(m_config.Titulo);
    setWindowTitle(m_config.Titulo);
    LblDescricao->setText(m_config.Descricao);
    if (!m_config.Logo.isEmpty())
        DefinirLogo(dtmPrincipal().ImgLista64.indexOf(m_config.Logo));
    const bool funcionario = m_config.CadTipoForm == caFuncionario;
    PgCadastroPessoas->setTabVisible(PgCadastroPessoas->indexOf(TabDadosInfo), funcionario);
    // Items are added in the order of m_config.Vinculos, so box i belongs to role i; AbrirVinculos
    // depends on this. The old boxes go first, or a second call would break the match.
    ChkGrupRegistroTipo->Limpar();
    for (const TConfiguracaoPessoa::TVinculo &v : m_config.Vinculos)
        ChkGrupRegistroTipo->AdicionarItem(v.Texto);
    ChkGrupRegistroTipo->setVisible(!m_config.Vinculos.isEmpty());
    // The group asks this function before a box changes, so the decision stays with the form and
    // not with the control.
    ChkGrupRegistroTipo->PermitirAlteracao
        = [this](int indice, bool marcado) { return VinculoPermitido(indice, marcado); };
}

// Wires the controls by type, so an editor that exists by now needs no line of its own, while one
// created later is not covered. The line edits inside combos, spin boxes and date editors are
// skipped, since their owners report changes through their own signals. The lookup lambdas capture
// their entry by value because the list it comes from lives only as long as the loop.
void TFormCadGenPessoa::LigarEventos()
{
    // Every user change makes the record dirty (see MarcarAlterado).
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            connect(e, &QLineEdit::textChanged, this, &TFormCadGenPessoa::MarcarAlterado);
    for (QComboBox *c : findChildren<QComboBox *>())
        connect(c, &QComboBox::currentIndexChanged, this, &TFormCadGenPessoa::MarcarAlterado);
    for (QDateEdit *d : findChildren<QDateEdit *>())
        connect(d, &QDateEdit::dateChanged, this, &TFormCadGenPessoa::MarcarAlterado);
    for (QPlainTextEdit *m : findChildren<QPlainTextEdit *>())
        connect(m, &QPlainTextEdit::textChanged, this, &TFormCadGenPessoa::MarcarAlterado);
    // Only these two are connected one by one; the role boxes report through the group's Alterado
    // signal.
    for (QCheckBox *c : {ChkAtivo, ChkMostrarAgenda})
        connect(c, &QCheckBox::toggled, this, &TFormCadGenPessoa::MarcarAlterado);
    connect(EdtNRemuneracao, &QDoubleSpinBox::valueChanged, this, &TFormCadGenPessoa::MarcarAlterado);
    connect(ChkGrupRegistroTipo, &TGrupoVerificacao::Alterado, this, &TFormCadGenPessoa::MarcarAlterado);
    connect(RdTipoPessoa, &TGrupoOpcoes::Alterando, this, &TFormCadGenPessoa::MarcarAlterado);
    connect(RdSexo, &TGrupoOpcoes::Alterando, this, &TFormCadGenPessoa::MarcarAlterado);

    // Both names are watched, because which of them is the person's name depends on the kind
    // chosen.
    connect(EdtNome, &QLineEdit::textChanged, this, &TFormCadGenPessoa::AtualizarTitulo);
    connect(EdtRazaoSocial, &QLineEdit::textChanged, this, &TFormCadGenPessoa::AtualizarTitulo);
    // Item 0 is PF, item 1 is PJ; DefinirTipoPessoa uses the same numbers when it sets the group.
    connect(RdTipoPessoa, &TGrupoOpcoes::Clicado, this,
            [this](int item) { DefinirTipoPessoa(item == 0 ? tpPF : tpPJ); });
    connect(PgCadastroPessoas, &QTabWidget::currentChanged, this, &TFormCadGenPessoa::PgCadastroPessoasChange);
    // The inner tabs share the handler with the outer ones, because the help topic of the first
    // page depends on which inner tab is open.
    connect(PagePgSubInformacao, &QTabWidget::currentChanged, this, &TFormCadGenPessoa::PgCadastroPessoasChange);
    // These editors need focus events, which eventFilter handles: the document numbers on leaving,
    // the two address fields on entering.
    for (QLineEdit *e : {EdtCPF, EdtCNPJ, EdtCPFCNPJ, EdtFacebook, EdtSite})
        e->installEventFilter(this);

    const auto clique = [this](QPushButton *b, void (TFormCadGenPessoa::*handler)()) {
        connect(b, &QPushButton::clicked, this, handler);
    };
    clique(BtnDefinirEnderecoDP, &TFormCadGenPessoa::BtnDefinirEnderecoDPClick);
    clique(BtnNovoTelefone, &TFormCadGenPessoa::BtnNovoTelefoneClick);
    clique(BtnEditarTelefone, &TFormCadGenPessoa::BtnEditarTelefoneClick);
    clique(BtnDeletarOperadora, &TFormCadGenPessoa::BtnDeletarOperadoraClick);
    clique(BtnAdicionaAdicional, &TFormCadGenPessoa::BtnAdicionaAdicionalClick);
    clique(BtnEditarAdicional, &TFormCadGenPessoa::BtnEditarAdicionalClick);
    clique(BtnRemoverAdicional, &TFormCadGenPessoa::BtnRemoverAdicionalClick);
    clique(BtnCBIncluir, &TFormCadGenPessoa::BtnCBIncluirClick);
    clique(BtnCBCancelar, &TFormCadGenPessoa::BtnCBCancelarClick);
    clique(BtnCBEditar, &TFormCadGenPessoa::BtnCBEditarClick);
    clique(BtnCBDeletar, &TFormCadGenPessoa::BtnCBDeletarClick);
    clique(BtnSelDoc, &TFormCadGenPessoa::BtnSelDocClick);
    clique(BtnIncluirDoc, &TFormCadGenPessoa::BtnIncluirDocClick);
    clique(BtnEditarDoc, &TFormCadGenPessoa::BtnEditarDocClick);
    clique(BtnCancelarDoc, &TFormCadGenPessoa::BtnCancelarDocClick);
    clique(BtnDeletarDoc, &TFormCadGenPessoa::BtnDeletarDocClick);
    // A double-click edits a row only where its Editar button may: never in view mode.
    connect(NxGridTelefone, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BtnEditarTelefone->isEnabled())
            BtnEditarTelefoneClick();
    });
    connect(NxGridAdicionais, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BtnEditarAdicional->isEnabled())
            BtnEditarAdicionalClick();
    });
    connect(NxGridDocDigitalizados, &QTableWidget::cellDoubleClicked, this,
            &TFormCadGenPessoa::NxGridDocDigitalizadosCellDblClick);

    // Lookup "+" buttons: the table form, then every combo of that table reloaded. Rows the
    // unsaved phones, contacts and accounts still name cannot be deleted there.
    for (const TBotaoMais &b : BotoesMais(*this))
        connect(b.Botao, &QPushButton::clicked, this,
                [this, b] { AbrirCadastroAuxiliar(this, *b.Fonte, b.Combos, IDsEmUso(*b.Fonte)); });
}

// Reacts to focus changes of the watched editors but never swallows them: each event still goes on
// to the base class, so normal focus handling takes place.
bool TFormCadGenPessoa::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (obj == EdtCPF)
            EdtCPFExit();
        else if (obj == EdtCNPJ)
            EdtCNPJExit();
        else if (obj == EdtCPFCNPJ)
            EdtCPFCNPJExit();
    } else if (event->type() == QEvent::FocusIn) {
        // An empty address editor starts with the usual prefix, the caret after it.
        auto *e = qobject_cast<QLineEdit *>(obj);
        // If obj is not a line edit the cast gives null, which equals neither editor, so text() is
        // not reached. A field that already has text is left alone.
        if ((e == EdtFacebook || e == EdtSite) && e->text().isEmpty()) {
            e->setText(e == EdtFacebook ? PrefixoFacebook : PrefixoSite);
            e->end(false);
        }
    }
    return TFormCadRegistro::eventFilter(obj, event);
}

void TFormCadGenPessoa::FormCreate()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    TPreenchendoForm preenchendo(m_carregando);
    // The base class goes first; the steps below build on the form it prepared.
    TFormCadRegistro::FormCreate();
    // A date editor starts empty, not on the editor's own default date.
    for (QDateEdit *d : findChildren<QDateEdit *>())
        MostrarData(d, DataZero());
    CarregarCombos();
    // The same font rule for the four child grids, whose rows come later from MostrarSatelites.
    for (QTableWidget *g : {NxGridTelefone, NxGridAdicionais, NxGridListagemCB, NxGridDocDigitalizados})
        DefinirFonteGrid(g, fsNegrito, 0);
    // Puts buttons, captions and the remembered rows into the adding state, so neither tab starts
    // with an edit pending.
    ModoConta(false);
    ModoDocumento(false);
    for (const TBotaoMais &b : BotoesMais(*this))
        HabilitarBotaoAdicionar(b.Botao, *b.Fonte);
    espera.Close();
    // Decided by the object name, so a name given by Configurar must be in place by this point.
    HelpContext = FormEmpresa(this) ? AjudaEmpresa : AjudaPessoa;
}

// Fills the lists only and chooses no entry of a record. It has to run before MostrarEntidade,
// which selects by id among the entries loaded here.
void TFormCadGenPessoa::CarregarCombos()
{
    CarregarCombo(CombEstadoCivil, FontesCombo::EstadoCivil());
    for (QComboBox *c : {CombCargoResp, CombFuncCargo})
        CarregarCombo(c, FontesCombo::Profissao());
    for (QComboBox *c : {CombTipoTelefoneConjuge, CombRespTipoTelefone})
        CarregarCombo(c, FontesCombo::TipoTelefone());
    for (QComboBox *c : {CombOperadoraConjuge, CombRespOperadora})
        CarregarCombo(c, FontesCombo::Operadora());
    CarregarCombo(CombBanco, FontesCombo::Banco());
    // Birthplaces come from the shared city lists (made once per run).
    if (ListaCidadesID.isEmpty())
        CarregarListaCidades();
    // The combo is emptied before the shared lists are copied into it, so the birthplaces do not
    // depend on what it held.
    CombNaturalidade->clear();
    CopiarItensValores(CombNaturalidade, ListaCidadesID, ListaCidadesNome);
    // Offers the numbers 11 to 99; SelecionarTexto later finds a stored one by its text.
    for (QComboBox *c : {CombDDConjuge, CombRespDD})
        CarregarComboNumeros(c, 11, 99);
    CarregarCombo(CombSSP, FontesCombo::UF());
    CarregarCombo(CombNacionalidade, FontesCombo::Nacionalidade());
}

// The order matters: loading sets IDEndereco, the role is copied to CadTipoForm before it is
// tested, and the kind is settled before the pages are switched. An employee is loaded as PF
// whatever kind was selected; for other roles a stored record uses the kind already in
// TipoPessoaSelecionada.
void TFormCadGenPessoa::FormShow()
{
    TPreenchendoForm preenchendo(m_carregando);
    // The role's part: the record (or the next id), then its other roles.
    if (Status != mNovo)
        CarregarDados(m_config.CadTipoForm == caFuncionario ? tpPF : TipoPessoaSelecionada, IDPessoa);
    else
        MostrarProximoID();
    CadTipoForm = m_config.CadTipoForm;
    AbrirVinculos();

    // Keeps the plain title, so that NovoCadastro can put it back after a person's name was shown
    // in the window.
    SubTituloJanela = LblTitulo->text();
    if (Status == mNovo && CadTipoForm != caFuncionario)
        TipoPessoaSelecionada = tpPJ; // a new client, supplier or manufacturer opens as PJ
    if (CadTipoForm == caFuncionario)
        TipoPessoaSelecionada = tpPF;
    DefinirTipoPessoa(TipoPessoaSelecionada);
    // MostrarEntidade has just set this id from the record; the address text itself is looked up
    // separately.
    if (IDEndereco > 0)
        CarregarEndereco();
    PgCadastroPessoas->setCurrentIndex(0);
    // The name comes from the editor of the active kind, since only that one was filled. A new
    // record has no name yet and gets today's date instead.
    if (Status != mNovo)
        AtualizarTitulo(TipoPessoaSelecionada == tpPF ? EdtNome->text() : EdtRazaoSocial->text());
    else
        DtDataCadastro->setDate(Agora().date());
    ModoStatus(Status);
    // Comes after all the filling, so whatever the steps above marked as changed does not count as
    // the user's work.
    Alterado = false;
    if (Status == mVisualizar)
        BloquearEdicao();
}

// Ticks the roles the person already has and remembers them by the same index as the boxes. Both
// callers hold a TPreenchendoForm, since ticking a box can raise the group's change signal.
void TFormCadGenPessoa::AbrirVinculos()
{
    m_vinculosGravados.clear();
    for (int i = 0; i < m_config.Vinculos.size(); ++i) {
        const TConfiguracaoPessoa::TVinculo &v = m_config.Vinculos.at(i);
        QCheckBox *item = ChkGrupRegistroTipo->Item(i);
        // A new person has an id of -1, so no role is looked up and the boxes start empty.
        const bool marcado = IDPessoa > 0 && TPessoa::VinculadoComo(IDPessoa, v.Papel);
        m_vinculosGravados << marcado;
        item->setChecked(marcado);
        // A role the person holds as a party of budgets or products cannot be taken away here.
        item->setEnabled(!(marcado && v.Referenciado && v.Referenciado(IDPessoa)));
    }
}

void TFormCadGenPessoa::MostrarProximoID()
{
    // Only the label is set; IDPessoa keeps its value, so the record still counts as new.
    LblPessoaID->setText(QString::number(ObterProximoID(QStringLiteral("tb_Pessoa"), QStringLiteral("tb_Pessoa"))));
}

// Switches the form between the two kinds: the page of fields, the sex option, the tab of the
// company's contact person and the focus. That tab is for a PJ only, and never in the employee
// form.
void TFormCadGenPessoa::DefinirTipoPessoa(TCVTipoPessoa tipo)
{
    const bool pf = tipo == tpPF;
    PagTipoCadastro->setCurrentWidget(pf ? pagPessoaFisica : PagPessoaJuridica);
    PgCadastroPessoas->setTabVisible(PgCadastroPessoas->indexOf(TabRespEmpresa),
                                     !pf && m_config.CadTipoForm != caFuncionario);
    RdSexo->setVisible(pf);
    {
        // The option is set by code here, also when the user's own click led to this method, so
        // the guard covers just that call.
        TPreenchendoForm preenchendo(m_carregando);
        RdTipoPessoa->DefinirItemIndex(pf ? 0 : 1);
    }
    (pf ? EdtNome : EdtRazaoSocial)->setFocus();
}

// Handles new and edit; with any other status the two controls keep the state they had. The
// employee rule comes last so that it overrides the branch for a new record.
void TFormCadGenPessoa::ModoStatus(TCVModoSalvar status)
{
    // The kind and the registration date of a stored person cannot change.
    if (status == mNovo) {
        RdTipoPessoa->setEnabled(true);
        DtDataCadastro->setEnabled(true);
    } else if (status == mEditar) {
        RdTipoPessoa->setEnabled(false);
        DtDataCadastro->setEnabled(false);
    }
    // Either value is enough: CadTipoForm is filled by FormShow, while m_config already holds the
    // role before that.
    if (CadTipoForm == caFuncionario || m_config.CadTipoForm == caFuncionario)
        RdTipoPessoa->setEnabled(false);
}

void TFormCadGenPessoa::BloquearEdicao()
{
    // Switching the buttons off also stops editing by double-click in the phone and contact grids,
    // because those handlers test their edit button. A double-click on a document still opens its
    // file.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != BtnAjuda)
            b->setEnabled(false);
    DtDataCadastro->setEnabled(false);
}

// Reuses the open form for another person, so everything FormShow sets for a new record has to be
// set again here. The inner line edits of combos and spin boxes are skipped and their owners are
// reset through their own methods.
void TFormCadGenPessoa::NovoCadastro()
{
    TPreenchendoForm preenchendo(m_carregando);
    // Every field of the previous record goes, masked editors, address and documents included.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            e->clear();
    EdtNRemuneracao->setValue(0);
    for (QDateEdit *d : findChildren<QDateEdit *>())
        MostrarData(d, DataZero());
    for (QPlainTextEdit *m : findChildren<QPlainTextEdit *>())
        m->clear();
    for (QComboBox *c : findChildren<QComboBox *>())
        LimparSelecao(c);
    // The lists are emptied before the grids are drawn; the other way round the old rows would
    // stay visible.
    FSatelites = {};
    MostrarSatelites();
    // Leaves a pending account edit, and the next call a pending document edit. Without them the
    // remembered row would point into a list that is now empty.
    BtnCBCancelarClick();
    BtnCancelarDocClick();
    LblPaisDP->setText(QStringLiteral("País:"));
    ChkAtivo->setChecked(true);
    ChkMostrarAgenda->setChecked(true);
    // No option is chosen, so the previous person's sex is not carried over.
    RdSexo->DefinirItemIndex(-1);
    Status = mNovo;
    IDEndereco = -1;
    // Has to be reset before AbrirVinculos, which would otherwise tick the roles of the previous
    // person.
    IDPessoa = -1;
    RdTipoPessoa->setEnabled(CadTipoForm != caFuncionario);
    DtDataCadastro->setEnabled(true);
    MostrarProximoID();
    AbrirVinculos();
    PgCadastroPessoas->setCurrentIndex(0);
    PagePgSubInformacao->setCurrentIndex(0);
    // An employee is always PF, so only the other roles go back to PJ, the kind FormShow gives a
    // new record.
    if (CadTipoForm != caFuncionario) {
        TipoPessoaSelecionada = tpPJ;
        DefinirTipoPessoa(tpPJ);
    }
    // Clearing the names runs AtualizarTitulo through their signals, so the plain title is set
    // after that.
    setWindowTitle(SubTituloJanela);
    DtDataCadastro->setDate(Agora().date());
    Alterado = false;
}

void TFormCadGenPessoa::PgCadastroPessoasChange()
{
    // Indexed by page position. A tab hidden by setTabVisible keeps its index in Qt, so the
    // numbers fit whichever tabs are shown; moving or inserting a page means changing this array
    // too.
    static const int contextos[] = {AjudaPessoa, 159, 217, 184, 169};
    const int pagina = PgCadastroPessoas->currentIndex();
    // Page 2 gives 217; with no current page, or one past the fifth, the topic is 0.
    int contexto = pagina >= 0 && pagina < 5 ? contextos[pagina] : 0;
    if (pagina == 0 && FormEmpresa(this))
        contexto = AjudaEmpresa;
    // Tested after the company rule and so stronger: on the first page with another inner tab open
    // the topic is 196, for the own company too.
    if (pagina == 0 && PagePgSubInformacao->currentWidget() != TabDadoInfomacao)
        contexto = 196;
    HelpContext = contexto;
}

void TFormCadGenPessoa::EdtCPFExit()
{
    // An empty CPF is allowed: it is optional.
    if (TextoSemLiterais(EdtCPF).isEmpty() || ValidarCPF(EdtCPF->text()))
        return;
    MsgDocumentoInvalido(QStringLiteral("CPF"));
    // A refused number is removed, so it cannot stay in the field after the message.
    EdtCPF->clear();
}

void TFormCadGenPessoa::EdtCNPJExit()
{
    // Works like the CPF check. Emptiness is judged by letters and digits, because a masked editor
    // can show punctuation with nothing typed.
    if (TextoSemLiterais(EdtCNPJ).isEmpty() || ValidarCNPJ(EdtCNPJ->text()))
        return;
    MsgDocumentoInvalido(QStringLiteral("CNPJ"));
    EdtCNPJ->clear();
}

void TFormCadGenPessoa::BtnDefinirEnderecoDPClick()
{
    TEnderecoEscolhido e;
    // Without a chosen address the method ends here, and the previous address and its id stay.
    if (!EscolherEndereco(this, e))
        return;
    IDEndereco = e.ID;
    // The country is passed empty because this call overwrites the country label; the next line
    // then writes it with its caption, so the two cannot change places.
    MostrarEndereco(e.CEP, e.Completo, e.Bairro, e.Cidade, e.Estado, QString());
    DefinirTextoLabel(LblPaisDP, QStringLiteral("Pais:"), e.Pais);
    MarcarAlterado();
}

void TFormCadGenPessoa::CarregarEndereco()
{
    const TKVListItem r = ObterEnderecoCompleto(IDEndereco);
    // An id that finds no address leaves the fields as they are and shows no message.
    if (r.CountItem() == 0)
        return;
    const auto campo = [&r](const char *nome) { return r.GetItemList(1, QString::fromLatin1(nome)); };
    MostrarEndereco(campo("CEP"), campo("ENDERECO_COMPLETO"), campo("BAIRRO_NOME"), campo("CIDADE_NOME"),
                    campo("UF_COMPLETA"), campo("PAIS_NOME"));
}

// Shows only what belongs to the shared address record. House number and complement are the
// person's own fields, filled by MostrarEntidade, so choosing another address does not touch them.
void TFormCadGenPessoa::MostrarEndereco(const QString &cep, const QString &endereco, const QString &bairro,
                                        const QString &cidade, const QString &uf, const QString &pais)
{
    EdtCEPDP->setText(cep);
    EdtEnderecoDP->setText(endereco);
    EdtBairroDP->setText(bairro);
    EdtCidadeDP->setText(cidade);
    EdtUFDP->setText(uf);
    LblPaisDP->setText(pais);
}

// The role's factory decides which class is read, so this method needs no knowledge of it. If
// there is no factory, or it gives nothing, the form stays as it was. The child rows are not part
// of the entity and are read separately by person id.
void TFormCadGenPessoa::CarregarDados(TCVTipoPessoa tipo, int ID)
{
    std::unique_ptr<TPessoa> pessoa = m_config.CriarEntidade ? m_config.CriarEntidade(tipo) : nullptr;
    if (!pessoa)
        return;
    pessoa->ObterDados(ID);
    MostrarEntidade(*pessoa, tipo);
    LblPessoaID->setText(QString::number(ID));
    FSatelites = TSatelitesPessoa::Carregar(ID, m_config.ContatosAdicionais);
    MostrarSatelites();
}

// Common fields first, then the parts that depend on the object's real class. The three casts are
// separate tests and not alternatives, so an object that matches more than one type fills each
// matching part.
void TFormCadGenPessoa::MostrarEntidade(const TPessoa &p, TCVTipoPessoa tipo)
{
    TPreenchendoForm preenchendo(m_carregando);
    ChkAtivo->setChecked(p.Ativo);
    ChkMostrarAgenda->setChecked(p.MostrarAgenda);
    MostrarData(DtDataCadastro, p.DataCadastro);
    EdtEmail->setText(p.Email);
    EdtFacebook->setText(p.Facebook);
    EdtSite->setText(p.Site);
    EdtSkype->setText(p.Skype);
    MemoObsGeral->setPlainText(p.Observacao);
    // Only the id is taken over here; FormShow fetches and shows the address from it afterwards.
    IDEndereco = p.EnderecoID;
    EdtNumeroDP->setText(p.NumeroEndereco);
    EdtComplementoDP->setText(p.ComplementoEndereco);
    (tipo == tpPF ? EdtNome : EdtRazaoSocial)->setText(p.Nome);
    if (const auto *pf = dynamic_cast<const TPessoaFisica *>(&p)) {
        RdSexo->DefinirItemIndex(pf->Sexo == QLatin1String("M") ? 0 : 1);
        MostrarData(DtDataNascimento, pf->DataNascimento);
        EdtCPF->setText(pf->CPF);
        EdtRG->setText(pf->RG);
        // Selecting by id relies on CarregarCombos having filled the combo.
        SelecionarID(CombSSP, pf->SSPID);
        MostrarData(DtDataExpedicao, pf->DataExpedicao);
        SelecionarID(CombNaturalidade, pf->NaturalidadeID);
        SelecionarID(CombNacionalidade, pf->NacionalidadeID);
        SelecionarID(CombEstadoCivil, pf->EstadoCivilID);
    }
    // The contact person's fields are on the company object, so they are filled only for a PJ.
    if (const auto *pj = dynamic_cast<const TPessoaJuridica *>(&p)) {
        EdtNomeFantasia->setText(pj->NomeFantasia);
        EdtCNPJ->setText(pj->CNPJ);
        EdtInscMunicipal->setText(pj->InscricaoMunicipal);
        EdtInscEstadual->setText(pj->InscricaoEstadual);
        EdtRespNome->setText(pj->RespNome);
        SelecionarID(CombCargoResp, pj->RespCargoID);
        // Stored as text, so it is matched by text, unlike the lookups around it.
        SelecionarTexto(CombRespDD, pj->RespDD);
        EdtRespTelefone->setText(pj->RespTelefone);
        SelecionarID(CombRespTipoTelefone, pj->RespTipoTelefoneID);
        SelecionarID(CombRespOperadora, pj->RespOperadoraID);
        EdtRespEmail->setText(pj->RespEmail);
        MemoObsEmpresa->setPlainText(pj->RespObs);
    }
    // Fills the fields of the tab that Configurar shows only in the employee form.
    if (const auto *f = dynamic_cast<const TFuncionario *>(&p)) {
        MostrarData(DtDataAdmissao, f->DataAdmissao);
        MostrarData(DtDataDemissao, f->DataDemissao);
        SelecionarID(CombFuncCargo, f->ProfissaoID);
        EdtNRemuneracao->setValue(f->Salario);
        EdtEmailCorp->setText(f->EmailCorporativo);
        EdtNomePai->setText(f->NomePai);
        EdtNomeMae->setText(f->NomeMae);
        EdtNomeConjuge->setText(f->NomeConjuge);
        SelecionarTexto(CombDDConjuge, f->DDConjuge);
        EdtTelefoneConjuge->setText(f->TelefoneConjuge);
        SelecionarID(CombTipoTelefoneConjuge, f->TipoTelefoneConjugeID);
        SelecionarID(CombOperadoraConjuge, f->OperadoraConjugeID);
        EdtEmailConjuge->setText(f->EmailConjuge);
        MemoObsInfo->setPlainText(f->ObsFuncionario);
    }
}
