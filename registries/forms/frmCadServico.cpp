/*
 * Edits one service record. FormShow either loads the service named by IDServico or shows the next
 * number for a new one, depending on Status. On saving, ValidarCampos asks for a description,
 * SalvarRegistro copies the widgets into a TServico, and RegistroGravado takes over the id of a
 * new record. NovoRegistro empties the form for another entry. Code that fills the widgets does so
 * under a TPreenchendoForm on m_carregando, because filling fires the same change signals as
 * typing.
 */
#include "registries/forms/frmCadServico.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uFuncoesSistema.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/forms/uEditorMoeda.h"
#include "registries/uServico.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormCadServico::TFormCadServico(QWidget *parent)
    : TFormCadRegistro(parent)
{
    setObjectName(QStringLiteral("FormCadServico"));
    LblTitulo->setText(QStringLiteral("Cadastro de Serviço"));
    LblDescricao->setText(QStringLiteral("Cadastra os serviços no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_servico")));
    HelpContext = 135;

    auto *lblID = new QLabel(QStringLiteral("ID:"), Conteudo);
    LblServicoID = Criar<QLabel>(Conteudo, "LblServicoID");
    LblServicoID->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F3F66;"));
    ChkAtivo = Criar<QCheckBox>(Conteudo, "ChkAtivo");
    ChkAtivo->setText(QStringLiteral("Ativo"));
    // Starting value for a new service; CarregarServico overwrites it when one is edited.
    ChkAtivo->setChecked(true);
    EdtValor = CriarEditorMoeda(Conteudo, QStringLiteral("EdtValor"));

    auto *dados = new QGroupBox(QStringLiteral("Dados:"), Conteudo);
    dados->setObjectName(QStringLiteral("GrpDados"));
    EdtCodigo = Criar<QLineEdit>(dados, "EdtCodigo");
    LimitarTamanho<TServico>(EdtCodigo, QStringLiteral("codigo"));
    EdtDescricao = Criar<QLineEdit>(dados, "EdtDescricao");
    // The limit is looked up by column name, nomeItem, although the entity's member is called
    // Descricao.
    LimitarTamanho<TServico>(EdtDescricao, QStringLiteral("nomeItem"));
    QGridLayout *g = Grade(dados);
    g->addWidget(CriarRotulo(QStringLiteral("Código:"), dados), 0, 0);
    g->addWidget(EdtCodigo, 0, 1);
    g->addWidget(CriarRotulo(QStringLiteral("Descrição:"), dados), 1, 0);
    g->addWidget(EdtDescricao, 1, 1);
    g->setColumnStretch(1, 1);
    MemoObs = CriarMemo(Conteudo, "MemoObs");

    auto *topo = new QHBoxLayout;
    topo->addWidget(lblID);
    topo->addWidget(LblServicoID);
    topo->addStretch();
    topo->addWidget(CriarRotulo(QStringLiteral("Valor:"), Conteudo));
    topo->addWidget(EdtValor);
    topo->addSpacing(12);
    topo->addWidget(ChkAtivo);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(12, 10, 12, 6);
    layout->addLayout(topo);
    layout->addWidget(dados);
    layout->addWidget(new QLabel(QStringLiteral("Observação:"), Conteudo));
    // The stretch of 1 gives the notes all the spare height when the window grows.
    layout->addWidget(MemoObs, 1);

    Contador = QStringLiteral("tb_Produto"); // products and services share it
    DefinirDireitoIncluir(paServicoIncluir);
    TipoErroIncluir = msgAtencao;
    TipoErroEditar = msgAtencao;
    // Every editable field has to be linked here; one added without a link would not report its
    // changes.
    LigarAlteracao(ChkAtivo, &QCheckBox::toggled);
    for (QLineEdit *e : {EdtCodigo, EdtDescricao})
        LigarAlteracao(e, &QLineEdit::textChanged);
    LigarAlteracao(EdtValor, &QDoubleSpinBox::valueChanged);
    LigarAlteracao(MemoObs, &QPlainTextEdit::textChanged);
    resize(560, 420);
}

// The guard opens before the choice, so it covers both the loading and the new-record path. Status
// and IDServico must be set by then.
void TFormCadServico::FormShow()
{
    TPreenchendoForm preenchendo(m_carregando);
    if (Status != mNovo)
        CarregarServico();
    else
        MostrarProximoID();
    EdtCodigo->setFocus();
}

// The number is for display only: IDServico is not touched, and RegistroGravado replaces the label
// with the id the record really got.
void TFormCadServico::MostrarProximoID()
{
    LblServicoID->setText(
        QString::number(ObterProximoID(QStringLiteral("tb_Produto"), QStringLiteral("tb_Prod_Servico"))));
}

// Has a guard of its own, so the fill is covered even when the call does not come from FormShow.
void TFormCadServico::CarregarServico()
{
    TPreenchendoForm preenchendo(m_carregando);
    TServico s;
    s.ObterDados(IDServico);
    EdtValor->setValue(s.Valor);
    EdtCodigo->setText(s.Codigo);
    EdtDescricao->setText(s.Descricao);
    MemoObs->setPlainText(s.Observacao);
    ChkAtivo->setChecked(s.Ativo);
    LblServicoID->setText(QString::number(IDServico));
}

// Only the description is required, and blanks alone do not count; code, price and notes may stay
// empty or zero.
bool TFormCadServico::ValidarCampos()
{
    if (!EdtDescricao->text().trimmed().isEmpty())
        return true;
    MsgInformacaoEmBranco(QStringLiteral("a descrição"));
    return false;
}

bool TFormCadServico::SalvarRegistro()
{
    TServico s;
    s.Ativo = ChkAtivo->isChecked();
    s.Descricao = EdtDescricao->text();
    s.Codigo = EdtCodigo->text();
    s.Observacao = MemoObs->toPlainText();
    s.Valor = EdtValor->value();
    // A new service keeps the entity's initial ID; an edited one must carry its own so that the
    // existing record is the one written.
    if (Status != mNovo)
        s.ID = IDServico;
    return GravarRegistro(s);
}

// An edited record already has its id in the form, so only a new one needs the label and IDServico
// updated.
void TFormCadServico::RegistroGravado(int id, bool novo)
{
    if (!novo)
        return;
    LblServicoID->setText(QString::number(id));
    IDServico = id;
}

void TFormCadServico::NovoRegistro()
{
    // "Ativo" keeps its state.
    TPreenchendoForm preenchendo(m_carregando);
    // Set together with IDServico, so that the next save does not write over the service shown
    // before.
    Status = mNovo;
    IDServico = 0;
    EdtValor->setValue(0);
    EdtCodigo->clear();
    EdtDescricao->clear();
    MemoObs->clear();
    MostrarProximoID();
    EdtCodigo->setFocus();
}
