/*
 * Dialog for entering one additional contact. The constructor builds the fields and connects the
 * three add buttons, but leaves the lists empty; CarregarItens fills them and sets up the buttons.
 * Validar insists on a name. Nothing here saves the contact: the widgets are public so that the
 * opener can read them.
 */
#include "registries/forms/frmContatoAdicional.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uContatoAdicional.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormContatoAdicional::TFormContatoAdicional(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormContatoAdicional"));
    LblTitulo->setText(QStringLiteral("Contato Adicional"));
    LblDescricao->setText(QStringLiteral("Adiciona um contato adicional"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_clientes")));
    HelpContext = 159;

    // Creates a named, still empty combo; the names passed are plain ASCII, which fromLatin1
    // converts unchanged.
    const auto combo = [this](const char *nome) {
        auto *c = new QComboBox(Conteudo);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    EdtContatoNome = new QLineEdit(Conteudo);
    EdtContatoNome->setObjectName(QStringLiteral("EdtContatoNome"));
    CombContatoProfissao = combo("CombContatoProfissao");
    BtnRespCargo = CriarBotaoAdicionar(Conteudo, QStringLiteral("BtnRespCargo"), QStringLiteral("Adicionar Cargo"));
    CombContadoDD = combo("CombContadoDD");
    CombContadoDD->setFixedWidth(70);
    EdtContatoTelefone = new QLineEdit(Conteudo);
    EdtContatoTelefone->setObjectName(QStringLiteral("EdtContatoTelefone"));
    CombContatoTipoTelefone = combo("CombContatoTipoTelefone");
    BtnRespTipoTelefone = CriarBotaoAdicionar(Conteudo, QStringLiteral("BtnRespTipoTelefone"),
                                              QStringLiteral("Adicionar Tipo Telefone"));
    CombContatoTipoOperadora = combo("CombContatoTipoOperadora");
    BtnRespOperadora
        = CriarBotaoAdicionar(Conteudo, QStringLiteral("BtnRespOperadora"), QStringLiteral("Adicionar Operadora"));
    EdtContatoEmail = new QLineEdit(Conteudo);
    EdtContatoEmail->setObjectName(QStringLiteral("EdtContatoEmail"));
    // Each limit comes from the column of TContatoAdicional that the field is meant for, so the
    // editors follow the entity's sizes.
    LimitarTamanho<TContatoAdicional>(EdtContatoNome, QStringLiteral("nome"));
    LimitarTamanho<TContatoAdicional>(EdtContatoTelefone, QStringLiteral("telefone"));
    LimitarTamanho<TContatoAdicional>(EdtContatoEmail, QStringLiteral("email"));

    // Five columns: labels in 0, fields from 1 on, add buttons in 4. The phone row differs, with
    // the DD combo in column 1, a second label in 2 and the number across 3 and 4.
    auto *g = new QGridLayout(Conteudo);
    g->setContentsMargins(16, 14, 16, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    g->addWidget(CriarRotulo(QStringLiteral("Nome:"), Conteudo), 0, 0);
    g->addWidget(EdtContatoNome, 0, 1, 1, 4);
    g->addWidget(CriarRotulo(QStringLiteral("Cargo:"), Conteudo), 1, 0);
    g->addWidget(CombContatoProfissao, 1, 1, 1, 3);
    g->addWidget(BtnRespCargo, 1, 4);
    g->addWidget(CriarRotulo(QStringLiteral("DD:"), Conteudo), 2, 0);
    g->addWidget(CombContadoDD, 2, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Telefone:"), Conteudo), 2, 2);
    g->addWidget(EdtContatoTelefone, 2, 3, 1, 2);
    g->addWidget(CriarRotulo(QStringLiteral("Tipo Telefone"), Conteudo), 3, 0);
    g->addWidget(CombContatoTipoTelefone, 3, 1, 1, 3);
    g->addWidget(BtnRespTipoTelefone, 3, 4);
    g->addWidget(CriarRotulo(QStringLiteral("Operadora:"), Conteudo), 4, 0);
    g->addWidget(CombContatoTipoOperadora, 4, 1, 1, 3);
    g->addWidget(BtnRespOperadora, 4, 4);
    g->addWidget(CriarRotulo(QStringLiteral("Email:"), Conteudo), 5, 0);
    g->addWidget(EdtContatoEmail, 5, 1, 1, 4);
    // Column 3 takes the spare width, which widens the fields that span it while the fixed-width
    // DD combo stays at 70.
    g->setColumnStretch(3, 1);
    // Row 6 is empty and takes the spare height, keeping the fields together at the top.
    g->setRowStretch(6, 1);
    resize(480, 370);

    // Each button opens the table behind its combo and passes that combo along with the ids still
    // in use. The lambda captures only this, so the id lists are read at the click, and the opener
    // may fill them after construction.
    connect(BtnRespCargo, &QPushButton::clicked, this, [this] {
        AbrirCadastroAuxiliar(this, FontesCombo::Profissao(), {CombContatoProfissao}, ItensProfissaoID);
    });
    connect(BtnRespTipoTelefone, &QPushButton::clicked, this, [this] {
        AbrirCadastroAuxiliar(this, FontesCombo::TipoTelefone(), {CombContatoTipoTelefone}, ItensTipoTelefoneID);
    });
    connect(BtnRespOperadora, &QPushButton::clicked, this, [this] {
        AbrirCadastroAuxiliar(this, FontesCombo::Operadora(), {CombContatoTipoOperadora}, ItensOperadoraID);
    });
}

// Must run before a value is selected, since the combos have no entries until then. Each combo,
// its button and the click handler in the constructor must name the same FontesCombo source, or
// the button would open a different table from the one listed.
void TFormContatoAdicional::CarregarItens()
{
    CarregarCombo(CombContatoProfissao, FontesCombo::Profissao());
    // Area codes are offered as the numbers 11 to 99 and do not come from a table.
    CarregarComboNumeros(CombContadoDD, 11, 99);
    CarregarCombo(CombContatoTipoTelefone, FontesCombo::TipoTelefone());
    CarregarCombo(CombContatoTipoOperadora, FontesCombo::Operadora());
    HabilitarBotaoAdicionar(BtnRespCargo, FontesCombo::Profissao());
    HabilitarBotaoAdicionar(BtnRespTipoTelefone, FontesCombo::TipoTelefone());
    HabilitarBotaoAdicionar(BtnRespOperadora, FontesCombo::Operadora());
}

// Phone, email and the combos may be left empty; only a missing name is reported and returns
// false.
bool TFormContatoAdicional::Validar()
{
    if (!EditVazio(EdtContatoNome))
        return true;
    MsgInformacaoEmBranco(QStringLiteral("o nome do contato"));
    return false;
}
