/*
 * Shows one person's contact data and phones, and opens that person's record form in a chosen
 * role. The constructor only builds the widgets; the opener then sets PessoaID, TipoPessoaImg and
 * Profissao, and showing the window makes FormShow read the database with them. FormShow also
 * derives TipoPessoa from the picture name, and VisualizarPerfil later passes it to the record
 * form, so the menu relies on the card having been shown first. Nothing here writes to the
 * database.
 */
#include "registries/forms/frmAgendaDetalhe.h"

#include "core/dtmPrincipal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uPosicaoJanela.h"
#include "platform/ImageList.h"
#include "registries/forms/uParamCadastroPessoa.h"
#include "registries/uPessoa.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

// Outside any namespace, as the resource system requires.
static void IniciarImagensAgenda()
{
    // Registers the compiled-in pictures by hand, because a linker may drop the automatic
    // registration when they sit in a static library. Without it the ":/agenda/" paths used in
    // FormShow could yield no picture.
    Q_INIT_RESOURCE(agenda);
}

namespace {

// Read-only rather than disabled, so the user can still select and copy an address. The parent
// owns the field.
QLineEdit *CampoLeitura(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    return e;
}

} // namespace

// Qt::CustomizeWindowHint turns off the default window buttons, so the title bar gets just what is
// listed after it: title, system menu and close box. No data is read here, since PessoaID is still
// 0.
TFormAgendaDetalhe::TFormAgendaDetalhe(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    IniciarImagensAgenda();
    setObjectName(QStringLiteral("FormAgendaDetalhe"));
    setWindowTitle(QStringLiteral("Detalhe"));

    auto *cabecalho = new QWidget(this);
    cabecalho->setObjectName(QStringLiteral("PnCabecalho"));
    cabecalho->setStyleSheet(QStringLiteral("#PnCabecalho { background: #1f3f66; }"
                                            "#PnTitulo { color: white; font-size: 12pt; font-weight: bold; }"));
    ImgTipoPessoa = new QLabel(cabecalho);
    ImgTipoPessoa->setObjectName(QStringLiteral("ImgTipoPessoa"));
    ImgTipoPessoa->setFixedSize(64, 64);
    ImgTipoPessoa->setAlignment(Qt::AlignCenter);
    PnTitulo = new QLabel(cabecalho);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    PnTitulo->setWordWrap(true);
    // The name comes from the database, so it must not be taken as markup: a "<b>" in it is shown
    // as typed. Plain text also keeps the line feed that FormShow puts before the profession.
    PnTitulo->setTextFormat(Qt::PlainText);
    auto *layCab = new QHBoxLayout(cabecalho);
    layCab->setContentsMargins(12, 8, 12, 8);
    layCab->addWidget(ImgTipoPessoa);
    layCab->addWidget(PnTitulo, 1);

    EdtEmail = CampoLeitura(this, QStringLiteral("EdtEmail"));
    EdtSite = CampoLeitura(this, QStringLiteral("EdtSite"));
    EdtFacebook = CampoLeitura(this, QStringLiteral("EdtFacebook"));
    EdtSkype = CampoLeitura(this, QStringLiteral("EdtSkype"));
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Email:"), EdtEmail);
    campos->addRow(QStringLiteral("Site:"), EdtSite);
    campos->addRow(QStringLiteral("Facebook:"), EdtFacebook);
    campos->addRow(QStringLiteral("Skype:"), EdtSkype);

    NxGridTelefone = new QTableWidget(this);
    NxGridTelefone->setObjectName(QStringLiteral("NxGridTelefone"));
    NxGridTelefone->setAlternatingRowColors(true);
    // FormShow fills these columns by position, 0 for DD to 3 for Operadora, so a change of order
    // here has to be repeated there.
    DefinirColunas(NxGridTelefone, {{QStringLiteral("NxColDD"), QStringLiteral("DD"), tcTexto, 50},
                                    {QStringLiteral("NxColTelefone"), QStringLiteral("Telefone"), tcTexto, 120},
                                    {QStringLiteral("NxColTipo"), QStringLiteral(" Tipo"), tcTexto, 0},
                                    {QStringLiteral("NxColOperadora"), QStringLiteral(" Operadora"), tcTexto, 120}});

    PMModo = new QMenu(this);
    PMModo->setObjectName(QStringLiteral("PMModo"));
    // Creates a role entry owned by PMModo and names it, so that it can be found by object name
    // like the other widgets.
    const auto item = [this](const QString &nome, const QString &texto) {
        QAction *a = PMModo->addAction(texto);
        a->setObjectName(nome);
        return a;
    };
    MIFuncionario = item(QStringLiteral("MIFuncionario"), QStringLiteral("Funcionário"));
    MIFornecedor = item(QStringLiteral("MIFornecedor"), QStringLiteral("Fornecedor"));
    MIFabricante = item(QStringLiteral("MIFabricante"), QStringLiteral("Fabricante"));
    MICliente = item(QStringLiteral("MICliente"), QStringLiteral("Cliente"));
    connect(MIFuncionario, &QAction::triggered, this, [this] { VisualizarPerfil(caFuncionario); });
    connect(MIFornecedor, &QAction::triggered, this, [this] { VisualizarPerfil(caFornecedor); });
    connect(MIFabricante, &QAction::triggered, this, [this] { VisualizarPerfil(caFabricante); });
    connect(MICliente, &QAction::triggered, this, [this] { VisualizarPerfil(caCliente); });

    BtnVerPerfil = new QPushButton(dtmPrincipal().ImgLista24.icon(48), QStringLiteral("Ver Perfil"), this);
    BtnVerPerfil->setObjectName(QStringLiteral("BtnVerPerfil"));
    BtnVerPerfil->setMinimumSize(120, 32);
    // With a menu set, a click on the button opens the menu, so the work hangs on the four actions
    // and the button's own clicked signal stays unconnected.
    BtnVerPerfil->setMenu(PMModo);
    BtnFechar = new QPushButton(dtmPrincipal().ImgLista24.icon(19), QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setMinimumSize(100, 32);
    BtnAjuda = new QPushButton(QStringLiteral("?"), this);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    BtnAjuda->setToolTip(QStringLiteral("Ajuda"));
    BtnAjuda->setFixedSize(32, 32);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { ExibirAjuda(HelpContext); });

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnAjuda);
    botoes->addStretch();
    botoes->addWidget(BtnVerPerfil);
    botoes->addWidget(BtnFechar);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 10, 12, 12);
    corpo->addLayout(campos);
    corpo->addWidget(new QLabel(QStringLiteral("Telefones:"), this));
    // The grid takes the spare height. As the window has a fixed size, a long phone list scrolls
    // inside the grid.
    corpo->addWidget(NxGridTelefone, 1);
    corpo->addLayout(botoes);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(cabecalho);
    lay->addLayout(corpo, 1);

    PadronizarFormulario(this);
    FormatarFonteGrid(NxGridTelefone);
    setFixedSize(520, 470);
    CentralizarAoMostrar(this);
}

void TFormAgendaDetalhe::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and need no reload. A show made by the program reloads everything, so the same
    // dialog can be shown again for another PessoaID.
    if (!event->spontaneous())
        FormShow();
}

// Fills the card from the fields the opener set; they have to be in place before the window is
// shown, as a later change has no effect until the next show.
void TFormAgendaDetalhe::FormShow()
{
    TPessoa pessoa;
    pessoa.ObterDados(PessoaID);
    setWindowTitle(QStringLiteral("Detalhe"));
    // With Nome "Ana" and Profissao "Contadora" the heading is "Ana" with "(Contadora)" on a
    // second line; with no profession it is the name alone, without empty brackets.
    PnTitulo->setText(Profissao.isEmpty() ? pessoa.Nome
                                          : pessoa.Nome + QLatin1Char('\n') + QLatin1Char('(') + Profissao
                                                + QLatin1Char(')'));
    EdtEmail->setText(pessoa.Email);
    EdtFacebook->setText(pessoa.Facebook);
    EdtSkype->setText(pessoa.Skype);
    EdtSite->setText(pessoa.Site);

    // The inner joins leave out a phone whose operator or type has no matching row. Ordering by
    // TEL.ID keeps the rows in the same sequence at each opening.
    const TKVListItem telefones = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral(
                         "SELECT TEL.ddNumero AS DD, TEL.telefone AS TELEFONE, TEL.tipoTelefoneID AS TIPO_TELEFONE_ID,"
                         " TT.descricaoTipo AS TIPO_TELEFONE_NOME, TEL.tipoOperadoraID AS OPERADORA_ID,"
                         " OP.nomeOperadora AS OPERADORA_NOME FROM \"tb_Telefone_Pessoa\" TEL"
                         " INNER JOIN \"tb_Operadora\" OP ON OP.ID = TEL.tipoOperadoraID"
                         " INNER JOIN \"tb_Tipo_Telefone\" TT ON TT.ID = TEL.tipoTelefoneID"
                         " WHERE TEL.pessoaID = :ID ORDER BY TEL.ID"))
            .Param(QStringLiteral("ID"), PessoaID));
    // Drops the rows of an earlier show, which the loop would otherwise add to.
    NxGridTelefone->setRowCount(0);
    // The list counts from 1: three phones are read as items 1, 2 and 3, and an empty result
    // leaves the grid without rows. Each pass adds a row first, because the cell calls write to
    // the last one.
    for (int i = 1; i <= telefones.CountItem(); ++i) {
        AdicionarLinha(NxGridTelefone);
        DefinirUltimaCelulaTexto(NxGridTelefone, 0, telefones.GetItemList(i, QStringLiteral("DD")));
        DefinirUltimaCelulaTexto(NxGridTelefone, 1, telefones.GetItemList(i, QStringLiteral("TELEFONE")));
        DefinirUltimaCelulaTexto(NxGridTelefone, 2, telefones.GetItemList(i, QStringLiteral("TIPO_TELEFONE_NOME")));
        DefinirUltimaCelulaTexto(NxGridTelefone, 3, telefones.GetItemList(i, QStringLiteral("OPERADORA_NOME")));
    }

    // "IMG_PF" becomes ":/agenda/IMG_PF.png". A name with no such resource gives a null pixmap,
    // which leaves the picture area blank.
    ImgTipoPessoa->setPixmap(QPixmap(QStringLiteral(":/agenda/%1.png").arg(TipoPessoaImg)));
    // Just the exact text "IMG_PJ" gives tpPJ; "IMG_PF", both employee pictures and an empty name
    // all give tpPF.
    TipoPessoa = TipoPessoaImg == QLatin1String("IMG_PJ") ? tpPJ : tpPF;
}

// Opens the record form of the role picked in PMModo, for the person on the card. It stops without
// opening anything when the permission is not granted or the role has no form name.
void TFormAgendaDetalhe::VisualizarPerfil(TTipoCad tipo)
{
    if (!PermissaoConcedida(paAgendaVisualizarPerfil))
        return;
    const QString formulario = FormularioCadastroPapel(tipo);
    if (formulario.isEmpty())
        return;
    TParamCadastroPessoa p;
    p.Status = 2; // mVisualizar
    p.IDPessoa = PessoaID;
    // An employee is passed as tpPF whatever the card says. With the picture "IMG_PJ", Fornecedor
    // opens with tpPJ but Funcionário still opens with tpPF.
    p.TipoPessoaSelecionada = tipo == caFuncionario ? tpPF : TipoPessoa;
    AbrirFormulario(formulario, this, p);
}

// Handles plain Esc and F1 and accepts both, so they do not travel on to a parent widget. Other
// keys, and these two with a modifier, go to QDialog, which keeps its own handling of Enter.
void TFormAgendaDetalhe::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F1) {
        event->accept();
        ExibirAjuda(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}
