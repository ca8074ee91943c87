#include "registries/forms/frmCadServico.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "core/uErros.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTamanhoCampos.h"
#include "platform/Database.h"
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
#include <QPushButton>
#include <QVBoxLayout>

TFormCadServico::TFormCadServico(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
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
    ChkAtivo->setChecked(true);
    EdtValor = CriarEditorMoeda(Conteudo, QStringLiteral("EdtValor"));

    auto *dados = new QGroupBox(QStringLiteral("Dados:"), Conteudo);
    dados->setObjectName(QStringLiteral("GrpDados"));
    EdtCodigo = Criar<QLineEdit>(dados, "EdtCodigo");
    LimitarTamanho(EdtCodigo, 60);
    EdtDescricao = Criar<QLineEdit>(dados, "EdtDescricao");
    LimitarTamanho(EdtDescricao, 250);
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
    layout->addWidget(MemoObs, 1);

    CriarRodapeCadastro(this, LayoutFormulario, BtnAjuda, BtnNovoCadastro, BtnSalvarCadastro);

    connect(BtnNovoCadastro, &QPushButton::clicked, this, &TFormCadServico::BtnNovoCadastroClick);
    connect(BtnSalvarCadastro, &QPushButton::clicked, this, &TFormCadServico::BtnSalvarCadastroClick);
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { MostrarAjuda(); });
    connect(ChkAtivo, &QCheckBox::toggled, this, &TFormCadServico::MarcarAlterado);
    for (QLineEdit *e : {EdtCodigo, EdtDescricao})
        connect(e, &QLineEdit::textChanged, this, &TFormCadServico::MarcarAlterado);
    connect(EdtValor, &QDoubleSpinBox::valueChanged, this, &TFormCadServico::MarcarAlterado);
    connect(MemoObs, &QPlainTextEdit::textChanged, this, &TFormCadServico::MarcarAlterado);
    resize(560, 420);
}

void TFormCadServico::FormShow()
{
    TPreenchendoForm preenchendo(m_carregando);
    if (Status != mNovo)
        CarregarServico();
    else
        LblServicoID->setText(
            QString::number(ObterProximoID(QStringLiteral("tb_Produto"), QStringLiteral("tb_Prod_Servico"))));
    EdtCodigo->setFocus();
}

void TFormCadServico::MarcarAlterado()
{
    if (m_carregando == 0 && isVisible())
        Alterado = true;
}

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

void TFormCadServico::BtnSalvarCadastroClick()
{
    if (Status == mNovo && !PermissaoConcedida(paServicoIncluir))
        return;
    if (EdtDescricao->text().trimmed().isEmpty())
        return MsgInformacaoEmBranco(QStringLiteral("a descrição"));
    SalvarServico();
}

bool TFormCadServico::SalvarServico()
{
    const bool novo = Status == mNovo;
    TServico s;
    s.Ativo = ChkAtivo->isChecked();
    s.Descricao = EdtDescricao->text();
    s.Codigo = EdtCodigo->text();
    s.Observacao = MemoObs->toPlainText();
    s.Valor = EdtValor->value();
    if (!novo)
        s.ID = IDServico;
    int id = IDServico;
    if (!GravarCadastro(s, novo, QStringLiteral("tb_Produto"), id, msgAtencao))
        return false;
    Alterado = false;
    RegistroAlterado = true;
    if (novo) {
        LblServicoID->setText(QString::number(id));
        Status = mEditar;
        IDServico = id;
    }
    return true;
}

bool TFormCadServico::PerguntarSalvar()
{
    if (Alterado
        && TKVMsgBox::Msg(QStringLiteral("Salvar Registro"),
                          QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"), msgInterrogacao)
            == msgRSim) {
        BtnSalvarCadastroClick();
        return !Alterado;
    }
    return true;
}

void TFormCadServico::PrepararNovoServico()
{
    TPreenchendoForm preenchendo(m_carregando);
    Status = mNovo;
    IDServico = 0;
    EdtValor->setValue(0);
    EdtCodigo->clear();
    EdtDescricao->clear();
    MemoObs->clear();
    LblServicoID->setText(
        QString::number(ObterProximoID(QStringLiteral("tb_Produto"), QStringLiteral("tb_Prod_Servico"))));
    Alterado = false;
    EdtCodigo->setFocus();
}

void TFormCadServico::BtnNovoCadastroClick()
{
    if (PerguntarSalvar())
        PrepararNovoServico();
}

void TFormCadServico::reject()
{
    // A save refused or failed keeps the form open with the user's edits.
    if (PerguntarSalvar())
        TFormDialogoGenericoComum::reject();
}
