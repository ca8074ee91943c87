/*
 * Builds the widgets of the person registry: five tabs for personal data, company contact,
 * employee data, bank accounts and scanned documents, and a group of check boxes in the footer.
 * The constructor makes the empty pages, then one method per page fills it and leaves its widgets
 * in members. LimitarTextos and LigarEventos come afterwards because they work on those members. A
 * derived form such as TFormCadEmpresa lets all this run and then hides what it has no use for.
 */
#include "registries/forms/frmCadGenPessoa.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uKVHelpers.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/uContaBancaria.h"
#include "registries/uDocDigitalizado.h"
#include "registries/uFuncionario.h"
#include "registries/uPessoaJuridica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Layout of the person form: the constructor is its design.

namespace {

// Gives the form's date editors one look and width. In the format "MM" is the month, while "mm"
// would be minutes: 5 March 2024 shows as 05/03/2024.
QDateEdit *CriarData(QWidget *pai, const char *nome)
{
    auto *d = Criar<QDateEdit>(pai, nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setFixedWidth(118);
    return d;
}

// A combo of a table's rows as wide as that many characters, however long the rows loaded later.
void LarguraPorTexto(QComboBox *combo, int caracteres)
{
    // Call this after CriarCombo, whose minimum of 120 it clears. On a combo made with a fixed
    // width it would remove the lower bound and leave only the upper one.
    combo->setMinimumWidth(0); // a set minimum width would stand for the text's in the layout
    combo->setMinimumContentsLength(caracteres);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// With a width the combo is fixed at it, as the 70 of CombSSP; with the default 0 it may grow from
// a minimum of 120.
QComboBox *CriarCombo(QWidget *pai, const char *nome, int largura = 0)
{
    auto *c = Criar<QComboBox>(pai, nome);
    if (largura > 0)
        c->setFixedWidth(largura);
    else
        c->setMinimumWidth(120);
    return c;
}

// A grid with its buttons in a column at its right.
QHBoxLayout *GridComBotoes(QTableWidget *grid, const QList<QPushButton *> &botoes)
{
    // Neither layout has a parent yet. The lateral one passes to the row below, and the caller
    // must add the returned row to a page's layout, which then owns it and places its widgets.
    auto *lateral = new QVBoxLayout;
    lateral->setSpacing(4);
    for (QPushButton *b : botoes)
        lateral->addWidget(b);
    // The stretch takes the height left under the buttons and keeps them together at the top,
    // however tall the grid gets.
    lateral->addStretch();
    auto *h = new QHBoxLayout;
    h->setSpacing(6);
    // Only the grid has a stretch factor, so it takes all the extra width and the button column
    // keeps its own.
    h->addWidget(grid, 1);
    h->addLayout(lateral);
    return h;
}

} // namespace

TFormCadGenPessoa::TFormCadGenPessoa(QWidget *parent)
    : TFormCadRegistro(parent)
{
    setObjectName(QStringLiteral("FormCadGenPessoa"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_clientes")));

    PgCadastroPessoas = Criar<QTabWidget>(Conteudo, "PgCadastroPessoas");
    TabDadosPessoais = Criar<QWidget>(PgCadastroPessoas, "TabDadosPessoais");
    TabRespEmpresa = Criar<QWidget>(PgCadastroPessoas, "TabRespEmpresa");
    TabDadosInfo = Criar<QWidget>(PgCadastroPessoas, "TabDadosInfo");
    TabInfoCB = Criar<QWidget>(PgCadastroPessoas, "TabInfoCB");
    TabDocScanner = Criar<QWidget>(PgCadastroPessoas, "TabDocScanner");
    // A reference, not a copy, and the lambda below captures it by reference too; both are used
    // only inside this constructor.
    const ImageList &l16 = dtmPrincipal().ImgLista16;
    const auto icone = [&l16](const char *nome) { return l16.icon(l16.indexOf(QString::fromLatin1(nome))); };
    // The order of these calls is the order of the tabs. Code that needs a page's position should
    // ask indexOf for the page, as TFormCadEmpresa does, so that a moved tab doesn't break it.
    PgCadastroPessoas->addTab(TabDadosPessoais, icone("img16_dados"), QStringLiteral("Dados Pessoais"));
    PgCadastroPessoas->addTab(TabRespEmpresa, icone("img16_respempresa"), QStringLiteral("Contato Empresa"));
    PgCadastroPessoas->addTab(TabDadosInfo, icone("img16_adicionalinfo"), QStringLiteral("Cargo /  Inf. Adicionais"));
    PgCadastroPessoas->addTab(TabInfoCB, icone("img16_bancomoeda"), QStringLiteral("Informações Bancárias"));
    PgCadastroPessoas->addTab(TabDocScanner, icone("img16_scanner"), QStringLiteral("Documentação Digitalizada"));

    // A second, smaller set of tabs inside the first page, with its tabs at the bottom so they
    // aren't taken for the main ones.
    PagePgSubInformacao = Criar<QTabWidget>(TabDadosPessoais, "PagePgSubInformacao");
    PagePgSubInformacao->setTabPosition(QTabWidget::South);
    TabDadoInfomacao = Criar<QWidget>(PagePgSubInformacao, "TabDadoInfomacao");
    TabDadoObs = Criar<QWidget>(PagePgSubInformacao, "TabDadoObs");
    PagePgSubInformacao->addTab(TabDadoInfomacao, icone("img16_info"), QStringLiteral("Informação"));
    PagePgSubInformacao->addTab(TabDadoObs, icone("img16_obs"), QStringLiteral("Observações"));
    MemoObsGeral = CriarMemo(TabDadoObs, "MemoObsGeral");
    // Giving the page to the layout's constructor installs the layout on it. A widget takes only
    // one, so the page builders must not install another on TabDadoObs or TabDadosPessoais.
    auto *obs = new QVBoxLayout(TabDadoObs);
    obs->setContentsMargins(8, 8, 8, 8);
    obs->addWidget(MemoObsGeral);
    auto *dados = new QVBoxLayout(TabDadosPessoais);
    dados->setContentsMargins(4, 4, 4, 4);
    dados->addWidget(PagePgSubInformacao);

    // The page builders come before LimitarTextos, which uses the editors they make; called
    // earlier, it would work on pointers not yet set.
    CriarPaginaInformacao();
    CriarPaginaContatoEmpresa();
    CriarPaginaFuncionario();
    CriarPaginaBancaria();
    CriarPaginaDocumentos();
    CriarRodape();
    LimitarTextos();

    // Conteudo holds just the tabs, which take all the room. The bottom margin is 0, so they reach
    // down to the edge of Conteudo.
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(10, 8, 10, 0);
    layout->setSpacing(6);
    layout->addWidget(PgCadastroPessoas, 1);
    resize(980, 720);
    // Last, when the pages and the footer exist and the limits are set.
    LigarEventos();
}

TFormCadGenPessoa::~TFormCadGenPessoa() = default;

// Fills the first page from top to bottom: a row with code, kind of person, sex and date; a stack
// with the legal or natural person's fields; then contact and phones beside the address. The upper
// parts keep their height and the lowest one grows.
void TFormCadGenPessoa::CriarPaginaInformacao()
{
    QWidget *p = TabDadoInfomacao;
    LblTituloID = Criar<QLabel>(p, "LblTituloID");
    LblTituloID->setText(QStringLiteral("Código"));
    LblPessoaID = Criar<QLabel>(p, "LblPessoaID");
    LblPessoaID->setMinimumWidth(70);
    LblPessoaID->setStyleSheet(QStringLiteral("font-weight: bold; color: #1b3a6b; font-size: 13pt;"));
    ChkAtivo = Criar<QCheckBox>(p, "ChkAtivo");
    ChkAtivo->setText(QStringLiteral("Ativo"));
    // Both boxes start checked, so a record is active and shown in the agenda unless the user says
    // otherwise.
    ChkAtivo->setChecked(true);
    ChkMostrarAgenda = Criar<QCheckBox>(p, "ChkMostrarAgenda");
    ChkMostrarAgenda->setText(QStringLiteral("Mostrar Agenda"));
    ChkMostrarAgenda->setChecked(true);
    // The natural person is the first option here, but the second page of PagTipoCadastro below.
    RdTipoPessoa = new TGrupoOpcoes(QStringLiteral("Tipo de Pessoa"),
                                    {QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")}, 2, p);
    RdTipoPessoa->setObjectName(QStringLiteral("RdTipoPessoa"));
    RdSexo = new TGrupoOpcoes(QStringLiteral("Sexo"), {QStringLiteral("Masculino"), QStringLiteral("Feminino")}, 2, p);
    RdSexo->setObjectName(QStringLiteral("RdSexo"));
    LblDataCadastro = Criar<QLabel>(p, "LblDataCadastro");
    LblDataCadastro->setText(QStringLiteral("Data do Cadastro:"));
    DtDataCadastro = CriarData(p, "DtDataCadastro");

    auto *topo = new QHBoxLayout;
    topo->setSpacing(10);
    topo->addWidget(LblTituloID);
    topo->addWidget(LblPessoaID);
    topo->addSpacing(16);
    topo->addWidget(RdTipoPessoa);
    // The registration date follows the sex choice, or takes its place when hidden (PJ).
    topo->addWidget(RdSexo);
    // The caption and the date share a column of their own, so that they move together when RdSexo
    // is hidden.
    auto *data = new QVBoxLayout;
    data->setSpacing(2);
    data->addWidget(LblDataCadastro);
    data->addWidget(DtDataCadastro);
    topo->addLayout(data);
    // The stretch pushes the two check boxes to the right edge and keeps the rest at the left.
    topo->addStretch();
    auto *marcas = new QVBoxLayout;
    marcas->addWidget(ChkAtivo);
    marcas->addWidget(ChkMostrarAgenda);
    topo->addLayout(marcas);

    // Legal and natural person pages.
    PagTipoCadastro = Criar<QStackedWidget>(p, "PagTipoCadastro");
    PagPessoaJuridica = Criar<QWidget>(PagTipoCadastro, "PagPessoaJuridica");
    pagPessoaFisica = Criar<QWidget>(PagTipoCadastro, "pagPessoaFisica");
    // The legal person's page is index 0 and the natural person's is index 1, the reverse of the
    // options in RdTipoPessoa. An option's position can't serve as the page index without swapping
    // it.
    PagTipoCadastro->addWidget(PagPessoaJuridica);
    PagTipoCadastro->addWidget(pagPessoaFisica);

    QWidget *pj = PagPessoaJuridica;
    EdtRazaoSocial = Criar<QLineEdit>(pj, "EdtRazaoSocial");
    EdtNomeFantasia = Criar<QLineEdit>(pj, "EdtNomeFantasia");
    // The mask's ">" turns typed letters into capitals. The separators belong to the text, so an
    // untouched field reads "../-" rather than an empty string, and a check for a blank CNPJ has
    // to allow for that.
    EdtCNPJ = Criar<QLineEdit>(pj, "EdtCNPJ");
    // Alphanumeric CNPJ: letters or digits in the first twelve places, digits at the end.
    EdtCNPJ->setInputMask(QStringLiteral(">NN.NNN.NNN/NNNN-99;_"));
    EdtCNPJ->setFixedWidth(160);
    EdtInscMunicipal = Criar<QLineEdit>(pj, "EdtInscMunicipal");
    EdtInscEstadual = Criar<QLineEdit>(pj, "EdtInscEstadual");
    auto *gpj = Grade(pj, 0);
    gpj->addWidget(CriarRotulo(QStringLiteral("Razão Social:"), pj), 0, 0);
    // Spans the five columns after the caption, so the names line up with the right end of the
    // three fields in row 2.
    gpj->addWidget(EdtRazaoSocial, 0, 1, 1, 5);
    gpj->addWidget(CriarRotulo(QStringLiteral("Nome Fantasia:"), pj), 1, 0);
    gpj->addWidget(EdtNomeFantasia, 1, 1, 1, 5);
    gpj->addWidget(CriarRotulo(QStringLiteral("CNPJ:"), pj), 2, 0);
    gpj->addWidget(EdtCNPJ, 2, 1);
    gpj->addWidget(CriarRotulo(QStringLiteral("Insc. Municipal:"), pj), 2, 2);
    gpj->addWidget(EdtInscMunicipal, 2, 3);
    gpj->addWidget(CriarRotulo(QStringLiteral("Insc. Estadual:"), pj), 2, 4);
    gpj->addWidget(EdtInscEstadual, 2, 5);
    // The CNPJ has a fixed width, so the two registration numbers share the spare width equally.
    gpj->setColumnStretch(3, 1);
    gpj->setColumnStretch(5, 1);
    // Row 3 is empty and takes the spare height, which keeps rows 0 to 2 together at the top of
    // the page.
    gpj->setRowStretch(3, 1);

    QWidget *pf = pagPessoaFisica;
    EdtNome = Criar<QLineEdit>(pf, "EdtNome");
    DtDataNascimento = CriarData(pf, "DtDataNascimento");
    EdtCPF = Criar<QLineEdit>(pf, "EdtCPF");
    // As with the CNPJ, the separators stay in the text: an untouched CPF reads "..-", not an
    // empty string.
    EdtCPF->setInputMask(QStringLiteral("999.999.999-99;_"));
    EdtCPF->setFixedWidth(130);
    EdtRG = Criar<QLineEdit>(pf, "EdtRG");
    CombSSP = CriarCombo(pf, "CombSSP", 70);
    DtDataExpedicao = CriarData(pf, "DtDataExpedicao");
    CombNaturalidade = CriarCombo(pf, "CombNaturalidade");
    // Sized by a length, not by measuring each of the thousands of cities it lists.
    LarguraPorTexto(CombNaturalidade, 30);
    CombNacionalidade = CriarCombo(pf, "CombNacionalidade");
    LarguraPorTexto(CombNacionalidade, 20); // "NORTE-AMERICANA"
    BtnAddNacionalidade
        = CriarBotaoAdicionar(pf, QStringLiteral("BtnAddNacionalidade"), QStringLiteral("Adicionar Nacionalidade"));
    CombEstadoCivil = CriarCombo(pf, "CombEstadoCivil");
    LarguraPorTexto(CombEstadoCivil, 16); // "DIVORCIADO(A)"
    // The combo and its button go into one grid cell as a pair, so the button stays next to the
    // combo and needs no column of its own.
    auto *nacionalidade = new QHBoxLayout;
    nacionalidade->setSpacing(2);
    nacionalidade->addWidget(CombNacionalidade, 1);
    nacionalidade->addWidget(BtnAddNacionalidade);
    auto *gpf = Grade(pf, 0);
    gpf->addWidget(CriarRotulo(QStringLiteral("Nome:"), pf), 0, 0);
    gpf->addWidget(EdtNome, 0, 1, 1, 5);
    gpf->addWidget(CriarRotulo(QStringLiteral("Data Nasc.:"), pf), 0, 6);
    gpf->addWidget(DtDataNascimento, 0, 7);
    gpf->addWidget(CriarRotulo(QStringLiteral("CPF:"), pf), 1, 0);
    gpf->addWidget(EdtCPF, 1, 1);
    gpf->addWidget(CriarRotulo(QStringLiteral("RG:"), pf), 1, 2);
    gpf->addWidget(EdtRG, 1, 3);
    gpf->addWidget(CriarRotulo(QStringLiteral("SSP:"), pf), 1, 4);
    gpf->addWidget(CombSSP, 1, 5);
    gpf->addWidget(CriarRotulo(QStringLiteral("Data Expedição:"), pf), 1, 6);
    gpf->addWidget(DtDataExpedicao, 1, 7);
    gpf->addWidget(CriarRotulo(QStringLiteral("Naturalidade:"), pf), 2, 0);
    gpf->addWidget(CombNaturalidade, 2, 1, 1, 3);
    gpf->addWidget(CriarRotulo(QStringLiteral("Nacionalidade:"), pf), 2, 4);
    gpf->addLayout(nacionalidade, 2, 5);
    gpf->addWidget(CriarRotulo(QStringLiteral("Estado Civil:"), pf), 2, 6);
    gpf->addWidget(CombEstadoCivil, 2, 7);
    // The RG and the column of SSP and nationality share the spare width. SSP itself stays at 70,
    // so there it is the nationality that grows.
    gpf->setColumnStretch(3, 1);
    gpf->setColumnStretch(5, 1);
    gpf->setRowStretch(3, 1);

    // Internet and phones, at the left.
    auto *internet = Criar<QGroupBox>(p, "GrpInternet");
    internet->setTitle(QStringLiteral("Contato"));
    EdtEmail = Criar<QLineEdit>(internet, "EdtEmail");
    EdtSite = Criar<QLineEdit>(internet, "EdtSite");
    EdtSkype = Criar<QLineEdit>(internet, "EdtSkype");
    EdtFacebook = Criar<QLineEdit>(internet, "EdtFacebook");
    auto *gi = Grade(internet);
    // The e-mail has the group's whole width: an address is the longest of the four.
    gi->addWidget(CriarRotulo(QStringLiteral("Email:"), internet), 0, 0);
    gi->addWidget(EdtEmail, 0, 1, 1, 3);
    gi->addWidget(CriarRotulo(QStringLiteral("Site:"), internet), 1, 0);
    gi->addWidget(EdtSite, 1, 1);
    gi->addWidget(CriarRotulo(QStringLiteral("Skype:"), internet), 1, 2);
    gi->addWidget(EdtSkype, 1, 3);
    gi->addWidget(CriarRotulo(QStringLiteral("Facebook:"), internet), 2, 0);
    gi->addWidget(EdtFacebook, 2, 1, 1, 3);
    gi->setColumnStretch(1, 1);
    gi->setColumnStretch(3, 1);

    auto *telefones = Criar<QGroupBox>(p, "GrpTelefones");
    telefones->setTitle(QStringLiteral("Telefones"));
    // The type and the carrier are each kept twice: the name to be seen, and the ID in a hidden
    // column at the end. A new column put before others shifts their indexes, so code that
    // addresses cells by number must follow.
    NxGridTelefone = CriarGrid(telefones, "NxGridTelefone",
                               {{QStringLiteral("NxColColDD"), QStringLiteral("DD"), tcTexto, 44},
                                {QStringLiteral("NxColColTelefone"), QStringLiteral("Telefone"), tcTexto, 120},
                                {QStringLiteral("NxColColTipoTelefonia"), QStringLiteral(" Tipo"), tcTexto, 120},
                                {QStringLiteral("NxColColNomeOperadora"), QStringLiteral(" Operadora"), tcTexto, 0},
                                {QStringLiteral("NxColColTipoTelefoniaID"), QString(), tcInteiro, 0, false},
                                {QStringLiteral("NxColColOperadoraID"), QString(), tcInteiro, 0, false}});
    BtnNovoTelefone
        = BotaoGrid(telefones, "BtnNovoTelefone", "img24_adicionar", QStringLiteral("Adicionar Novo Telefone"));
    BtnEditarTelefone = BotaoGrid(telefones, "BtnEditarTelefone", "img24_editar", QStringLiteral("Editar Telefone"));
    BtnDeletarOperadora
        = BotaoGrid(telefones, "BtnDeletarOperadora", "img24_deletar", QStringLiteral("Deletar Telefone"));
    auto *gt = new QVBoxLayout(telefones);
    gt->setContentsMargins(8, 8, 8, 8);
    gt->addLayout(GridComBotoes(NxGridTelefone, {BtnNovoTelefone, BtnEditarTelefone, BtnDeletarOperadora}));

    // The address, at the right; its place fields come from the address picker only.
    auto *endereco = Criar<QGroupBox>(p, "GrpEndereco");
    endereco->setTitle(QStringLiteral("Endereço"));
    // The mask leaves its dash in an empty field, so a missing CEP reads "-".
    EdtCEPDP = Criar<QLineEdit>(endereco, "EdtCEPDP");
    EdtCEPDP->setInputMask(QStringLiteral("99999-999;_"));
    EdtCEPDP->setFixedWidth(100);
    EdtEnderecoDP = Criar<QLineEdit>(endereco, "EdtEnderecoDP");
    EdtBairroDP = Criar<QLineEdit>(endereco, "EdtBairroDP");
    EdtCidadeDP = Criar<QLineEdit>(endereco, "EdtCidadeDP");
    EdtUFDP = Criar<QLineEdit>(endereco, "EdtUFDP");
    // EdtNumeroDP and EdtComplementoDP aren't in this list and stay editable: number and
    // complement are stored with the person, while the other fields only show the address that
    // EnderecoID points to.
    for (QLineEdit *e : {EdtCEPDP, EdtEnderecoDP, EdtBairroDP, EdtCidadeDP, EdtUFDP}) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    LblPaisDP = Criar<QLabel>(endereco, "LblPaisDP");
    LblPaisDP->setText(QStringLiteral("País:"));
    EdtNumeroDP = Criar<QLineEdit>(endereco, "EdtNumeroDP");
    EdtNumeroDP->setFixedWidth(80);
    EdtComplementoDP = Criar<QLineEdit>(endereco, "EdtComplementoDP");
    BtnDefinirEnderecoDP
        = BotaoTexto(endereco, "BtnDefinirEnderecoDP", QStringLiteral("Definir Endereço"), "img24_cidade", 150);
    auto *ge = Grade(endereco);
    ge->addWidget(CriarRotulo(QStringLiteral("CEP:"), endereco), 0, 0);
    ge->addWidget(EdtCEPDP, 0, 1);
    // The alignment lets the button keep its size at the right end of the two columns; without it
    // the layout could place it elsewhere in the wide cell.
    ge->addWidget(BtnDefinirEnderecoDP, 0, 2, 1, 2, Qt::AlignRight);
    ge->addWidget(CriarRotulo(QStringLiteral("Endereço:"), endereco), 1, 0);
    ge->addWidget(EdtEnderecoDP, 1, 1, 1, 3);
    ge->addWidget(CriarRotulo(QStringLiteral("Nº"), endereco), 2, 0);
    ge->addWidget(EdtNumeroDP, 2, 1);
    ge->addWidget(CriarRotulo(QStringLiteral("Complemento:"), endereco), 2, 2);
    ge->addWidget(EdtComplementoDP, 2, 3);
    ge->addWidget(CriarRotulo(QStringLiteral("Bairro:"), endereco), 3, 0);
    ge->addWidget(EdtBairroDP, 3, 1, 1, 3);
    ge->addWidget(CriarRotulo(QStringLiteral("Cidade:"), endereco), 4, 0);
    ge->addWidget(EdtCidadeDP, 4, 1, 1, 3);
    ge->addWidget(CriarRotulo(QStringLiteral("UF:"), endereco), 5, 0);
    ge->addWidget(EdtUFDP, 5, 1, 1, 3);
    ge->addWidget(LblPaisDP, 6, 1, 1, 3);
    ge->setColumnStretch(3, 1);
    // Rows 0 to 6 are in use; the empty row 7 takes the spare height so that the address lines
    // don't spread apart.
    ge->setRowStretch(7, 1);

    auto *esquerda = new QVBoxLayout;
    esquerda->setSpacing(6);
    esquerda->addWidget(internet);
    esquerda->addWidget(telefones, 1);
    auto *baixo = new QHBoxLayout;
    baixo->setSpacing(8);
    // The factors split the width three to two: of 900 pixels the left column gets about 540 and
    // the address about 360, as long as the minimum widths allow it.
    baixo->addLayout(esquerda, 3);
    baixo->addWidget(endereco, 2);

    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(8);
    v->addLayout(topo);
    v->addWidget(PagTipoCadastro);
    // The lower part alone has a stretch factor, so a taller window gives its height to the phone
    // grid and the address.
    v->addLayout(baixo, 1);
}

// Fills the page on the company's contact person: the person's own fields in a group, the notes
// under it, and the grid of additional contacts with its buttons at the bottom.
void TFormCadGenPessoa::CriarPaginaContatoEmpresa()
{
    QWidget *p = TabRespEmpresa;
    auto *grupo = Criar<QGroupBox>(p, "GrpRespEmpresa");
    grupo->setTitle(QStringLiteral("Contato Empresa"));
    EdtRespNome = Criar<QLineEdit>(grupo, "EdtRespNome");
    CombCargoResp = CriarCombo(grupo, "CombCargoResp");
    LarguraPorTexto(CombCargoResp, 30); // "AUXILIAR ADMINISTRATIVO"
    // The button stands in column 6 beside its combo, as do the ones for phone type and carrier,
    // so the three line up.
    BtnRespCargo = CriarBotaoAdicionar(grupo, QStringLiteral("BtnRespCargo"), QStringLiteral("Adicionar Cargo"));
    CombRespDD = CriarCombo(grupo, "CombRespDD", 70);
    EdtRespTelefone = Criar<QLineEdit>(grupo, "EdtRespTelefone");
    CombRespTipoTelefone = CriarCombo(grupo, "CombRespTipoTelefone");
    BtnRespTipoTelefone
        = CriarBotaoAdicionar(grupo, QStringLiteral("BtnRespTipoTelefone"), QStringLiteral("Adicionar Tipo Telefone"));
    CombRespOperadora = CriarCombo(grupo, "CombRespOperadora");
    BtnRespOperadora
        = CriarBotaoAdicionar(grupo, QStringLiteral("BtnRespOperadora"), QStringLiteral("Adicionar Operadora"));
    EdtRespEmail = Criar<QLineEdit>(grupo, "EdtRespEmail");
    auto *g = Grade(grupo);
    g->addWidget(CriarRotulo(QStringLiteral("Nome:"), grupo), 0, 0);
    // Spans columns 1 to 3, over the DD, the telephone's caption and its editor in the row below;
    // the e-mail does the same.
    g->addWidget(EdtRespNome, 0, 1, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Cargo:"), grupo), 0, 4);
    g->addWidget(CombCargoResp, 0, 5);
    g->addWidget(BtnRespCargo, 0, 6);
    g->addWidget(CriarRotulo(QStringLiteral("DD:"), grupo), 1, 0);
    g->addWidget(CombRespDD, 1, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Telefone:"), grupo), 1, 2);
    g->addWidget(EdtRespTelefone, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Tipo Telefone:"), grupo), 1, 4);
    g->addWidget(CombRespTipoTelefone, 1, 5);
    g->addWidget(BtnRespTipoTelefone, 1, 6);
    g->addWidget(CriarRotulo(QStringLiteral("Email:"), grupo), 2, 0);
    g->addWidget(EdtRespEmail, 2, 1, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Operadora:"), grupo), 2, 4);
    g->addWidget(CombRespOperadora, 2, 5);
    g->addWidget(BtnRespOperadora, 2, 6);
    // The telephone's column gets two parts of the spare width and the combos' column one. The DD
    // stays at its fixed 70.
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 1);

    MemoObsEmpresa = CriarMemo(p, "MemoObsEmpresa");
    MemoObsEmpresa->setFixedHeight(90);
    // The hidden columns carry what the row shows no text for: the e-mail, the IDs of profession,
    // phone type and carrier, and the NxColGuid value. They have to be filled with the visible
    // ones, or an edit that starts from the row would lose them.
    NxGridAdicionais
        = CriarGrid(p, "NxGridAdicionais",
                    {{QStringLiteral("NxColImg"), QString(), tcImagem, 28, true, &dtmPrincipal().ImgLista16},
                     {QStringLiteral("NxColNome"), QStringLiteral(" Nome"), tcTexto, 0},
                     {QStringLiteral("NxColEmail"), QStringLiteral(" Email"), tcTexto, 0, false},
                     {QStringLiteral("NxColDD"), QStringLiteral("DD"), tcTexto, 44},
                     {QStringLiteral("NxColTelefone"), QStringLiteral(" Telefone"), tcTexto, 140},
                     {QStringLiteral("NxColProfissaoID"), QString(), tcInteiro, 0, false},
                     {QStringLiteral("NxColTipoTelefoneID"), QString(), tcInteiro, 0, false},
                     {QStringLiteral("NxColTipoOperadoraID"), QString(), tcInteiro, 0, false},
                     {QStringLiteral("NxColGuid"), QString(), tcTexto, 0, false}});
    BtnAdicionaAdicional = BotaoGrid(p, "BtnAdicionaAdicional", "img24_adicionar", QStringLiteral("Adicionar Contato"));
    BtnEditarAdicional = BotaoGrid(p, "BtnEditarAdicional", "img24_editar", QStringLiteral("Editar Contato"));
    BtnRemoverAdicional = BotaoGrid(p, "BtnRemoverAdicional", "img24_deletar", QStringLiteral("Excluir Contato"));

    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);
    v->addWidget(grupo);
    v->addWidget(new QLabel(QStringLiteral("Observação Contato Empresa:"), p));
    v->addWidget(MemoObsEmpresa);
    auto *rotuloContatos = new QLabel(QStringLiteral("Contatos Adicionais:"), p);
    // TFormCadEmpresa looks this label up by name to hide it together with the grid. If the name
    // changes here but not there, the lookup gives null and the caption stays over an empty space.
    rotuloContatos->setObjectName(QStringLiteral("LblContatosAdicionais"));
    v->addWidget(rotuloContatos);
    v->addLayout(GridComBotoes(NxGridAdicionais, {BtnAdicionaAdicional, BtnEditarAdicional, BtnRemoverAdicional}), 1);
}

// Fills the employee page with two groups, the job and the family. TFormCadEmpresa hides the whole
// tab but doesn't delete it, so these members are valid there as well.
void TFormCadGenPessoa::CriarPaginaFuncionario()
{
    QWidget *p = TabDadosInfo;
    auto *cargo = Criar<QGroupBox>(p, "GrpCargo");
    cargo->setTitle(QStringLiteral("Cargo"));
    DtDataAdmissao = CriarData(cargo, "DtDataAdmissao");
    DtDataDemissao = CriarData(cargo, "DtDataDemissao");
    CombFuncCargo = CriarCombo(cargo, "CombFuncCargo");
    LarguraPorTexto(CombFuncCargo, 30);
    BtnInfoCargo = CriarBotaoAdicionar(cargo, QStringLiteral("BtnInfoCargo"), QStringLiteral("Adicionar Cargo"));
    EdtNRemuneracao = Criar<QDoubleSpinBox>(cargo, "EdtNRemuneracao");
    // The Brazilian locale decides how the pay is shown and typed: with the group separator and
    // two decimals, 1234.5 appears as 1.234,50.
    EdtNRemuneracao->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EdtNRemuneracao->setGroupSeparatorShown(true);
    EdtNRemuneracao->setDecimals(2);
    // Without a range the spin box would stop at its default maximum of 99.99. The limits are
    // rounded to the decimals in force, so a change to the number of decimals belongs before this
    // line. The lower limit of 0 rules out negative pay.
    EdtNRemuneracao->setRange(0, 999999999.99);
    // This removes only the arrows; the keyboard and the mouse wheel still change the value.
    EdtNRemuneracao->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EdtNRemuneracao->setAlignment(Qt::AlignRight);
    EdtNRemuneracao->setFixedWidth(130);
    EdtEmailCorp = Criar<QLineEdit>(cargo, "EdtEmailCorp");
    MemoObsInfo = CriarMemo(cargo, "MemoObsInfo");
    auto *g = Grade(cargo);
    g->addWidget(CriarRotulo(QStringLiteral("Data Admissão:"), cargo), 0, 0);
    g->addWidget(DtDataAdmissao, 0, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Data Demissão:"), cargo), 0, 2);
    g->addWidget(DtDataDemissao, 0, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Remuneração:"), cargo), 0, 4);
    g->addWidget(EdtNRemuneracao, 0, 5);
    g->addWidget(CriarRotulo(QStringLiteral("Cargo:"), cargo), 1, 0);
    g->addWidget(CombFuncCargo, 1, 1, 1, 2);
    // Aligned left to stay beside the combo, since the date of dismissal makes this column much
    // wider than the button.
    g->addWidget(BtnInfoCargo, 1, 3, Qt::AlignLeft);
    g->addWidget(CriarRotulo(QStringLiteral("Email Corp.:"), cargo), 1, 4);
    g->addWidget(EdtEmailCorp, 1, 5, 1, 2);
    // The memo is several lines high, and the caption would sit at its middle without the top
    // alignment.
    g->addWidget(CriarRotulo(QStringLiteral("Observação:"), cargo), 2, 0, Qt::AlignRight | Qt::AlignTop);
    g->addWidget(MemoObsInfo, 2, 1, 1, 6);
    // Column 6 holds no field of its own and lies only in the spans of the e-mail and the memo, so
    // those two grow while the dates and the pay keep their width.
    g->setColumnStretch(6, 1);

    // The second group reuses the pattern of the company contact: a DD combo, a free telephone,
    // and combos for type and carrier with buttons to add entries.
    auto *familia = Criar<QGroupBox>(p, "GrpFamilia");
    familia->setTitle(QStringLiteral("Família"));
    EdtNomePai = Criar<QLineEdit>(familia, "EdtNomePai");
    EdtNomeMae = Criar<QLineEdit>(familia, "EdtNomeMae");
    EdtNomeConjuge = Criar<QLineEdit>(familia, "EdtNomeConjuge");
    CombDDConjuge = CriarCombo(familia, "CombDDConjuge", 70);
    EdtTelefoneConjuge = Criar<QLineEdit>(familia, "EdtTelefoneConjuge");
    CombTipoTelefoneConjuge = CriarCombo(familia, "CombTipoTelefoneConjuge");
    BtnInfoTipoTelefone = CriarBotaoAdicionar(familia, QStringLiteral("BtnInfoTipoTelefone"),
                                              QStringLiteral("Adicionar Tipo Telefone"));
    CombOperadoraConjuge = CriarCombo(familia, "CombOperadoraConjuge");
    BtnInfoOperadora
        = CriarBotaoAdicionar(familia, QStringLiteral("BtnInfoOperadora"), QStringLiteral("Adicionar Operadora"));
    EdtEmailConjuge = Criar<QLineEdit>(familia, "EdtEmailConjuge");
    auto *f = Grade(familia);
    f->addWidget(CriarRotulo(QStringLiteral("Nome do Pai:"), familia), 0, 0);
    f->addWidget(EdtNomePai, 0, 1, 1, 3);
    f->addWidget(CriarRotulo(QStringLiteral("Nome da Mãe:"), familia), 0, 4);
    f->addWidget(EdtNomeMae, 0, 5, 1, 2);
    f->addWidget(CriarRotulo(QStringLiteral("Cônjuge:"), familia), 1, 0);
    f->addWidget(EdtNomeConjuge, 1, 1, 1, 3);
    f->addWidget(CriarRotulo(QStringLiteral("Email:"), familia), 1, 4);
    f->addWidget(EdtEmailConjuge, 1, 5, 1, 2);
    f->addWidget(CriarRotulo(QStringLiteral("DD:"), familia), 2, 0);
    f->addWidget(CombDDConjuge, 2, 1);
    f->addWidget(CriarRotulo(QStringLiteral("Telefone:"), familia), 2, 2);
    f->addWidget(EdtTelefoneConjuge, 2, 3);
    f->addWidget(CriarRotulo(QStringLiteral("Tipo Telefone:"), familia), 3, 0);
    // Spans two columns because column 1 alone is only about as wide as the DD combo above it.
    f->addWidget(CombTipoTelefoneConjuge, 3, 1, 1, 2);
    // Column 3 stretches with the telephone above; the left alignment keeps the small button next
    // to its combo.
    f->addWidget(BtnInfoTipoTelefone, 3, 3, Qt::AlignLeft);
    f->addWidget(CriarRotulo(QStringLiteral("Operadora:"), familia), 3, 4);
    f->addWidget(CombOperadoraConjuge, 3, 5);
    f->addWidget(BtnInfoOperadora, 3, 6, Qt::AlignLeft);
    f->setColumnStretch(3, 1);
    f->setColumnStretch(5, 1);

    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(8);
    // The job group takes the spare height, which goes to its memo; the family group has single
    // lines only and keeps its size.
    v->addWidget(cargo, 1);
    v->addWidget(familia);
}

// Fills the bank page as an entry group over a list: the fields above hold one account at a time,
// while the grid lists the accounts and has the buttons to edit or delete one.
void TFormCadGenPessoa::CriarPaginaBancaria()
{
    QWidget *p = TabInfoCB;
    auto *conta = Criar<QGroupBox>(p, "GrpContaBancaria");
    conta->setTitle(QStringLiteral("Conta Bancária"));
    CombBanco = CriarCombo(conta, "CombBanco");
    BtnCBBanco = CriarBotaoAdicionar(conta, QStringLiteral("BtnCBBanco"), QStringLiteral("Adicionar Banco"));
    EdtAgencia = Criar<QLineEdit>(conta, "EdtAgencia");
    EdtAgencia->setFixedWidth(110);
    EdtConta = Criar<QLineEdit>(conta, "EdtConta");
    EdtConta->setFixedWidth(150);
    EdtTitular = Criar<QLineEdit>(conta, "EdtTitular");
    // No input mask here: the same field takes a CPF or a CNPJ, and their lengths and separators
    // differ. Its length is limited by the column in LimitarTextos instead.
    EdtCPFCNPJ = Criar<QLineEdit>(conta, "EdtCPFCNPJ");
    EdtCPFCNPJ->setFixedWidth(170);
    BtnCBIncluir = BotaoTexto(conta, "BtnCBIncluir", QStringLiteral("Incluir Conta"), "img24_adicionar");
    BtnCBCancelar = BotaoTexto(conta, "BtnCBCancelar", QStringLiteral("Cancelar"), "img24_cancelar", 110);
    auto *banco = new QHBoxLayout;
    banco->setSpacing(2);
    banco->addWidget(CombBanco, 1);
    banco->addWidget(BtnCBBanco);
    auto *g = Grade(conta);
    g->addWidget(CriarRotulo(QStringLiteral("Banco:"), conta), 0, 0);
    // The bank and the holder below it both span columns 1 to 3, so their right ends meet.
    g->addLayout(banco, 0, 1, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("Agência:"), conta), 0, 4);
    g->addWidget(EdtAgencia, 0, 5);
    g->addWidget(CriarRotulo(QStringLiteral("Conta:"), conta), 0, 6);
    g->addWidget(EdtConta, 0, 7);
    g->addWidget(CriarRotulo(QStringLiteral("Titular:"), conta), 1, 0);
    g->addWidget(EdtTitular, 1, 1, 1, 3);
    g->addWidget(CriarRotulo(QStringLiteral("CPF/CNPJ:"), conta), 1, 4);
    // Two columns wide, since column 5 is sized by the 110 of EdtAgencia and this editor needs
    // 170.
    g->addWidget(EdtCPFCNPJ, 1, 5, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnCBCancelar);
    botoes->addWidget(BtnCBIncluir);
    // Across all eight columns; the stretch at the start of the row pushes both buttons to the
    // right.
    g->addLayout(botoes, 2, 0, 1, 8);
    // No widget lies in column 3 alone. Stretching it widens the spans that cross it, the bank and
    // the holder, and leaves the fixed-width editors as they are.
    g->setColumnStretch(3, 1);

    // The first two columns are hidden IDs, the account's and the bank's, so the visible data
    // starts at index 2 with the bank's name.
    NxGridListagemCB = CriarGrid(p, "NxGridListagemCB",
                                 {{QStringLiteral("NxColContaBCID"), QString(), tcInteiro, 0, false},
                                  {QStringLiteral("NxColContaBCBancoID"), QString(), tcInteiro, 0, false},
                                  {QStringLiteral("nxColContaBCBanco"), QStringLiteral(" Banco"), tcTexto, 0},
                                  {QStringLiteral("nxColContaBCAgencia"), QStringLiteral(" Agência"), tcTexto, 90},
                                  {QStringLiteral("nxColContaBCConta"), QStringLiteral(" Conta"), tcTexto, 120},
                                  {QStringLiteral("nxColContaBCTitular"), QStringLiteral(" Titular"), tcTexto, 220},
                                  {QStringLiteral("nxColContaBCCPFCNPJ"), QStringLiteral(" CPF/CNPJ"), tcTexto, 150}});
    BtnCBEditar = BotaoTexto(p, "BtnCBEditar", QStringLiteral("Editar Conta Báncaria"), "img24_editar", 190);
    BtnCBDeletar = BotaoTexto(p, "BtnCBDeletar", QStringLiteral("Deletar Conta Báncaria"), "img24_deletar", 190);
    auto *acoes = new QHBoxLayout;
    // The stretch comes first, so that the two buttons stand at the right under the grid.
    acoes->addStretch();
    acoes->addWidget(BtnCBEditar);
    acoes->addWidget(BtnCBDeletar);

    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(8);
    v->addWidget(conta);
    v->addWidget(NxGridListagemCB, 1);
    v->addLayout(acoes);
}

// Fills the document page the way the bank page is built: a group to enter one file and its
// description, then the grid of the files already included.
void TFormCadGenPessoa::CriarPaginaDocumentos()
{
    QWidget *p = TabDocScanner;
    auto *doc = Criar<QGroupBox>(p, "GrpDocumento");
    doc->setTitle(QStringLiteral("Documento"));
    EdtDocArquivo = Criar<QLineEdit>(doc, "EdtDocArquivo");
    // The path can't be typed; BtnSelDoc beside the field is there to choose the file.
    EdtDocArquivo->setReadOnly(true);
    DefinirTag(EdtDocArquivo, -1); // a path keeps its case
    BtnSelDoc = BotaoGrid(doc, "BtnSelDoc", "img24_importar", QStringLiteral("Selecionar Arquivo"));
    // Replaces the icon that BotaoGrid has just set. Each index is valid only in its own list, so
    // both the lookup and the icon use ImgLista32.
    BtnSelDoc->setIcon(
        dtmPrincipal().ImgLista32.icon(dtmPrincipal().ImgLista32.indexOf(QStringLiteral("img32_abrir"))));
    EdtDocDescricao = Criar<QLineEdit>(doc, "EdtDocDescricao");
    BtnIncluirDoc = BotaoTexto(doc, "BtnIncluirDoc", QStringLiteral("Incluir Arquivo"), "img24_adicionar");
    BtnCancelarDoc = BotaoTexto(doc, "BtnCancelarDoc", QStringLiteral("Cancelar"), "img24_cancelar", 110);
    auto *arquivo = new QHBoxLayout;
    arquivo->setSpacing(2);
    arquivo->addWidget(EdtDocArquivo, 1);
    arquivo->addWidget(BtnSelDoc);
    auto *g = Grade(doc);
    g->addWidget(CriarRotulo(QStringLiteral("Arquivo:"), doc), 0, 0);
    g->addLayout(arquivo, 0, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Descrição:"), doc), 1, 0);
    g->addWidget(EdtDocDescricao, 1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnCancelarDoc);
    botoes->addWidget(BtnIncluirDoc);
    g->addLayout(botoes, 2, 0, 1, 2);
    g->setColumnStretch(1, 1);

    // The first column draws its pictures from the list of file formats, not from the 16 pixel
    // icons of the contacts grid. The last one is hidden and keeps the file's access name with the
    // row.
    NxGridDocDigitalizados = CriarGrid(
        p, "NxGridDocDigitalizados",
        {{QStringLiteral("NxColImagem"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgListaFormatosArquivos},
         {QStringLiteral("NxColNomeArquivo"), QStringLiteral(" Arquivo"), tcTexto, 280},
         {QStringLiteral("NxColDescricaoDoc"), QStringLiteral(" Descrição"), tcTexto, 0},
         {QStringLiteral("NxColArquivoAcesso"), QString(), tcTexto, 0, false}});
    // The vertical header's section size is the height of the rows, even when the header itself
    // isn't shown; it is raised to 30 to make room for the format pictures.
    NxGridDocDigitalizados->verticalHeader()->setDefaultSectionSize(30);
    // Only editing and deleting are offered beside the grid; a new document goes in through
    // BtnIncluirDoc in the group above.
    BtnEditarDoc = BotaoGrid(p, "BtnEditarDoc", "img24_editar", QStringLiteral("Editar Documento Digitalizado"));
    BtnDeletarDoc = BotaoGrid(p, "BtnDeletarDoc", "img24_deletar", QStringLiteral("Excluir Documento Digitalizado"));

    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(8);
    v->addWidget(doc);
    v->addLayout(GridComBotoes(NxGridDocDigitalizados, {BtnEditarDoc, BtnDeletarDoc}), 1);
}

// Works through a table of editor, entity definition and column name, so that the lengths come
// from the entities and aren't repeated here. EdtNome and EdtRazaoSocial both take the limit of
// "nome", because a person's name and a company's are the same column. A new text editor needs a
// line in the table, and its column name must be spelled as in the definition.
void TFormCadGenPessoa::LimitarTextos()
{
    // Each free-text editor takes what its column takes.
    const QList<std::tuple<QLineEdit *, const TEntidade *, const char *>> limites {
        {EdtNome, &TPessoa::Definicao(), "nome"},
        {EdtRazaoSocial, &TPessoa::Definicao(), "nome"},
        {EdtEmail, &TPessoa::Definicao(), "email"},
        {EdtFacebook, &TPessoa::Definicao(), "facebook"},
        {EdtSite, &TPessoa::Definicao(), "site"},
        {EdtNumeroDP, &TPessoa::Definicao(), "numeroEndereco"},
        {EdtComplementoDP, &TPessoa::Definicao(), "complementoEndereco"},
        {EdtRG, &TPessoaFisica::Definicao(), "rg"},
        {EdtNomeFantasia, &TPessoaJuridica::Definicao(), "nomeFantasia"},
        {EdtInscMunicipal, &TPessoaJuridica::Definicao(), "inscricaoMunicipal"},
        {EdtInscEstadual, &TPessoaJuridica::Definicao(), "inscricaoEstadual"},
        {EdtRespNome, &TPessoaJuridica::Definicao(), "respNome"},
        {EdtRespEmail, &TPessoaJuridica::Definicao(), "respEmail"},
        {EdtRespTelefone, &TPessoaJuridica::Definicao(), "respTelefone"},
        {EdtEmailCorp, &TFuncionario::Definicao(), "emailCorp"},
        {EdtNomePai, &TFuncionario::Definicao(), "nomePai"},
        {EdtNomeMae, &TFuncionario::Definicao(), "nomeMae"},
        {EdtNomeConjuge, &TFuncionario::Definicao(), "nomeConjuge"},
        {EdtTelefoneConjuge, &TFuncionario::Definicao(), "telefoneConjuge"},
        {EdtEmailConjuge, &TFuncionario::Definicao(), "emailConjuge"},
        {EdtAgencia, &TContaBancaria::Definicao(), "agencia"},
        {EdtConta, &TContaBancaria::Definicao(), "conta"},
        {EdtTitular, &TContaBancaria::Definicao(), "titular"},
        {EdtCPFCNPJ, &TContaBancaria::Definicao(), "cpfCNPJ"},
        {EdtDocDescricao, &TDocDigitalizado::Definicao(), "descricaoDocumento"}};
    // Every pointer in the table is dereferenced or passed on here, so an editor that a page
    // builder no longer makes must leave the table too.
    for (const auto &[edit, entidade, coluna] : limites)
        LimitarTamanho(edit, *entidade, QString::fromLatin1(coluna));
    // The path has no column in the table above, so its limit is a general constant for paths.
    LimitarTamanho(EdtDocArquivo, TamanhoCaminhoPasta);
}

// Adds the person form's part to the footer that the base form already has, and names the counter
// for new records.
void TFormCadGenPessoa::CriarRodape()
{
    // The default for person forms. A derived constructor runs after this one and may change it,
    // as TFormCadEmpresa does by clearing it.
    Contador = QStringLiteral("tb_Pessoa");
    QHBoxLayout *h = LayoutRodape;
    // The parent is the widget that carries the footer's layout, so the base must have installed
    // LayoutRodape before this runs; otherwise parentWidget() would be null.
    ChkGrupRegistroTipo = new TGrupoVerificacao(QStringLiteral("Adicionar / Remover Como"), 2, h->parentWidget());
    ChkGrupRegistroTipo->setObjectName(QStringLiteral("ChkGrupRegistroTipo"));
    ChkGrupRegistroTipo->setMinimumWidth(260);
    // Position 0 puts the group to the left of what the base has already placed in the footer.
    h->insertWidget(0, ChkGrupRegistroTipo);
}
