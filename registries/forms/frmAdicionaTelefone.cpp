/*
 * Builds the phone dialog in the constructor, fills its combos in FormCreate and checks the input
 * in Validar. Operator and phone type come from FontesCombo sources, and each of those two combos
 * has a button that opens the matching table form. Nothing is saved here: the values stay in the
 * public controls for the opener to read.
 */
#include "registries/forms/frmAdicionaTelefone.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uTelefonePessoa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormAdicionarTelefone::TFormAdicionarTelefone(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormAdicionarTelefone"));
    LblTitulo->setText(QStringLiteral("Adicionar Telefone"));
    LblDescricao->setText(QStringLiteral("Adiciona telefone no cadastro"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_agenda")));
    HelpContext = 106;

    CombDD = new QComboBox(Conteudo);
    CombDD->setObjectName(QStringLiteral("CombDD"));
    CombDD->setFixedWidth(70);
    EdtTelefone = new QLineEdit(Conteudo);
    EdtTelefone->setObjectName(QStringLiteral("EdtTelefone"));
    // The length limit is looked up by class and field name, so the name given here has to be one
    // that TTelefonePessoa knows.
    LimitarTamanho<TTelefonePessoa>(EdtTelefone, QStringLiteral("telefone"));
    CombTipoTelefone = new QComboBox(Conteudo);
    CombTipoTelefone->setObjectName(QStringLiteral("CombTipoTelefone"));
    CombOperadora = new QComboBox(Conteudo);
    CombOperadora->setObjectName(QStringLiteral("CombOperadora"));
    BtnSelecaoTipoTelefone = CriarBotaoAdicionar(Conteudo, QStringLiteral("BtnSelecaoTipoTelefone"),
                                                 QStringLiteral("Adicionar Tipo Telefone"));
    BtnSelecaoOperadoraTelefone = CriarBotaoAdicionar(Conteudo, QStringLiteral("BtnSelecaoOperadoraTelefone"),
                                                      QStringLiteral("Adicionar Operadora"));

    auto *g = new QGridLayout(Conteudo);
    g->setContentsMargins(16, 14, 16, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    g->addWidget(CriarRotulo(QStringLiteral("DDD"), Conteudo), 0, 0);
    g->addWidget(CombDD, 0, 1, Qt::AlignLeft);
    g->addWidget(CriarRotulo(QStringLiteral("Telefone:"), Conteudo), 1, 0);
    g->addWidget(EdtTelefone, 1, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Tipo Telefone:"), Conteudo), 2, 0);
    g->addWidget(CombTipoTelefone, 2, 1);
    g->addWidget(BtnSelecaoTipoTelefone, 2, 2);
    g->addWidget(CriarRotulo(QStringLiteral("Operadora:"), Conteudo), 3, 0);
    g->addWidget(CombOperadora, 3, 1);
    g->addWidget(BtnSelecaoOperadoraTelefone, 3, 2);
    // Column 1 takes the spare width, and the empty row 4 takes the spare height, which keeps the
    // four input rows together at the top.
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    resize(420, 300);

    connect(BtnSelecaoOperadoraTelefone, &QPushButton::clicked, this,
            &TFormAdicionarTelefone::BtnSelecaoOperadoraTelefoneClick);
    connect(BtnSelecaoTipoTelefone, &QPushButton::clicked, this, &TFormAdicionarTelefone::BtnSelecaoTipoTelefoneClick);
}

// Runs the base step first, then loads the data, so the combos stay empty until this has been
// called.
void TFormAdicionarTelefone::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    CarregarComboNumeros(CombDD, 11, 99);
    CarregarCombo(CombOperadora, FontesCombo::Operadora());
    CarregarCombo(CombTipoTelefone, FontesCombo::TipoTelefone());
    // Each button gets the same source as its combo, so the two always refer to one table.
    HabilitarBotaoAdicionar(BtnSelecaoOperadoraTelefone, FontesCombo::Operadora());
    HabilitarBotaoAdicionar(BtnSelecaoTipoTelefone, FontesCombo::TipoTelefone());
    // Owned by the form, which deletes it.
    EntTabAdicionaTelefone = new TEnterComoTab(this);
    EntTabAdicionaTelefone->setObjectName(QStringLiteral("EntTabAdicionaTelefone"));
}

// Checks the fields from top to bottom and stops at the first one missing, so the user sees one
// message at a time.
bool TFormAdicionarTelefone::Validar()
{
    // Shows the message and answers false, so that a check can report and refuse in one statement.
    const auto falta = [](const QString &campo) {
        MsgPreenchimentoObrigatorio(campo);
        return false;
    };
    // "--" is a choice; the blank entry of a table combo is not (its id -1 would be stored).
    if (ComboVazio(CombDD))
        return falta(QStringLiteral("DD"));
    if (EditVazio(EdtTelefone))
        return falta(QStringLiteral("telefone"));
    // Tests the id and not the text: 0 and above is a real record, while the blank entry gives -1
    // and is refused.
    if (IDSelecionado(CombTipoTelefone) < 0)
        return falta(QStringLiteral("tipo de telefone"));
    if (IDSelecionado(CombOperadora) < 0)
        return falta(QStringLiteral("operadora"));
    return true;
}

void TFormAdicionarTelefone::BtnSelecaoOperadoraTelefoneClick()
{
    // Hands over the combo and the ids in use along with the source; the phone type button below
    // does the same with its own set.
    AbrirCadastroAuxiliar(this, FontesCombo::Operadora(), {CombOperadora}, ItensOperadoraID, ordID);
}

void TFormAdicionarTelefone::BtnSelecaoTipoTelefoneClick()
{
    AbrirCadastroAuxiliar(this, FontesCombo::TipoTelefone(), {CombTipoTelefone}, ItensTipoTelefoneID, ordID);
}
