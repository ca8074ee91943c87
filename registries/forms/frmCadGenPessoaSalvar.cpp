/*
 * Checks rights and required fields, copies the widgets into an entity and hands it over for
 * storage. SalvarRegistro settles the registration date and the kind of person, SalvarDados
 * creates the entity, PreencherEntidade fills it, and GravarPessoa stores it with a callback for
 * the dependent rows. The role list in m_config.Vinculos, the boxes of ChkGrupRegistroTipo and the
 * stored states in m_vinculosGravados share one index, so their order must stay the same.
 * RegistroGravado then makes the stored ID and the boxes the state that later checks compare
 * against.
 */
#include "core/uControlesVisuais.h"
#include "core/uFuncoesRTTI.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/forms/frmCadGenPessoaInterno.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uFuncionario.h"
#include "registries/uPessoaJuridica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The save of the person form: right and required fields, then the person with its child rows,
// roles and counter in one transaction (TFormCadRegistro::GravarRegistro).

namespace {

// The right that giving a person a role (incluir) or taking it away needs.
TPermissaoAcesso DireitoPapel(TTipoCad papel, bool incluir)
{
    switch (papel) {
    case caCliente:
        return incluir ? paClienteIncluir : paClienteDeletar;
    case caFabricante:
        return incluir ? paFabricanteIncluir : paFabricanteDeletar;
    case caFuncionario:
        return incluir ? paFuncionarioIncluir : paFuncionarioDeletar;
    // Both leave the switch for the supplier rights below: taking caEmpresa away, for example,
    // asks for paFornecedorDeletar.
    case caFornecedor:
    case caEmpresa:
        break;
    }
    return incluir ? paFornecedorIncluir : paFornecedorDeletar;
}

} // namespace

// Judges one box and tells the user when the right is missing, whereas VinculosPermitidos goes
// over all the boxes without a message.
bool TFormCadGenPessoa::VinculoPermitido(int indice, bool marcado) const
{
    if (indice < 0 || indice >= m_config.Vinculos.size())
        return false;
    // Going back to the stored state is no change and needs no right. With a stored role,
    // unticking asks for the delete right, but ticking it again passes here. An index without a
    // stored state counts as not having the role.
    if (marcado == m_vinculosGravados.value(indice, false))
        return true;
    if (UsuarioLogado().VerificarPermissao(DireitoPapel(m_config.Vinculos.at(indice).Papel, marcado)))
        return true;
    MsgSemPermissao();
    return false;
}

bool TFormCadGenPessoa::VinculosPermitidos() const
{
    // GravarPessoa writes no roles for these two form types, so there is nothing to check.
    if (CadTipoForm == caFuncionario || CadTipoForm == caEmpresa)
        return true;
    for (int i = 0; i < m_config.Vinculos.size(); ++i) {
        const bool marcado = ChkGrupRegistroTipo->Item(i)->isChecked();
        // Only a box that differs from its stored state costs a right: stored false and now ticked
        // asks for the include right, stored true and still ticked asks for none.
        if (marcado != m_vinculosGravados.value(i, false)
            && !UsuarioLogado().VerificarPermissao(DireitoPapel(m_config.Vinculos.at(i).Papel, marcado)))
            return false;
    }
    return true;
}

bool TFormCadGenPessoa::PermissaoIncluir() const
{
    // The object name chooses the right, so renaming a form with setObjectName changes what it may
    // do, and an unlisted name is refused. The name is lowered first, so the literals below must
    // stay in lower case.
    const QString nome = objectName().toLower();
    if (nome == QLatin1String("formcliente"))
        return UsuarioLogado().VerificarPermissao(paClienteIncluir);
    if (nome == QLatin1String("formfabricante"))
        return UsuarioLogado().VerificarPermissao(paFabricanteIncluir);
    if (nome == QLatin1String("formfornecedor"))
        return UsuarioLogado().VerificarPermissao(paFornecedorIncluir);
    if (nome == QLatin1String("formfuncionario"))
        return UsuarioLogado().VerificarPermissao(paFuncionarioIncluir);
    return false;
}

// Stops at the first missing field, so the user gets one message at a time. Index 0 of
// RdTipoPessoa is a natural person and 1 a legal one.
bool TFormCadGenPessoa::ValidarCampos()
{
    const auto falta = [](const QString &campo) {
        MsgPreenchimentoObrigatorio(campo);
        return false;
    };
    if (RdTipoPessoa->ItemIndex() == 0) {
        if (EditVazio(EdtNome))
            return falta(QStringLiteral("do campo Nome"));
        if (RdSexo->ItemIndex() < 0)
            return falta(QStringLiteral("do tipo do sexo"));
    } else if (RdTipoPessoa->ItemIndex() == 1) {
        if (EditVazio(EdtRazaoSocial))
            return falta(QStringLiteral("do campo da Razão Social"));
    }
    return true;
}

bool TFormCadGenPessoa::PermissaoSalvar() const
{
    // Changes to a stored record need no right here (the lists ask the edit right before
    // opening), but a role given or taken away needs that role's right.
    if (!FormEmpresa(this) && Status == mNovo && !PermissaoIncluir())
        return false;
    return VinculosPermitidos();
}

bool TFormCadGenPessoa::SalvarRegistro()
{
    // The date goes into the widget, not the entity, because PreencherEntidade reads it from there
    // later; this has to come before SalvarDados.
    if (DataVazia(LerData(DtDataCadastro)))
        DtDataCadastro->setDate(Agora().date());
    return SalvarDados(RdTipoPessoa->ItemIndex() == 0 ? tpPF : tpPJ);
}

bool TFormCadGenPessoa::SalvarDados(TCVTipoPessoa tipo)
{
    // A missing factory and a factory that returns null both end the save here, before anything is
    // written. The entity lives only until this method returns.
    std::unique_ptr<TPessoa> pessoa = m_config.CriarEntidade ? m_config.CriarEntidade(tipo) : nullptr;
    if (!pessoa)
        return false;
    // Must run before PreencherEntidade, which copies ChkAtivo into the entity and would otherwise
    // miss the box being cleared here. The result is not needed, since the save goes on whatever
    // the answer.
    if (m_config.CadTipoForm == caFuncionario)
        PerguntarDesativarFuncionario();
    PreencherEntidade(*pessoa, tipo);
    return GravarPessoa(*pessoa);
}

bool TFormCadGenPessoa::PerguntarDesativarFuncionario()
{
    // The question comes up only for an employee still marked active who has a dismissal date.
    if (!ChkAtivo->isChecked() || DataVazia(LerData(DtDataDemissao)))
        return false;
    if (TKVMsgBox::Msg(QStringLiteral("Desativar"),
                       QStringLiteral("Como a data de demissão foi preenchida, deseja desativar este funcionário?"),
                       msgInterrogacao)
        != msgRSim)
        return false;
    ChkAtivo->setChecked(false);
    return true;
}

// Fills the common fields, then each block whose type the entity really has. The casts are
// separate ifs, not an else chain, so an entity that derives from several of these types gets
// every matching block.
void TFormCadGenPessoa::PreencherEntidade(TPessoa &p, TCVTipoPessoa tipo)
{
    p.Ativo = ChkAtivo->isChecked();
    p.TipoPessoa = tipo == tpPF ? QStringLiteral("PF") : QStringLiteral("PJ");
    p.DataCadastro = LerData(DtDataCadastro);
    p.MostrarAgenda = ChkMostrarAgenda->isChecked();
    // A legal person keeps its Razão Social in Nome; the trade name goes to NomeFantasia further
    // down.
    p.Nome = (tipo == tpPF ? EdtNome : EdtRazaoSocial)->text();
    // A negative ID, such as -1, is stored as 0, the same as no address.
    p.EnderecoID = IDEndereco > 0 ? IDEndereco : 0;
    p.NumeroEndereco = EdtNumeroDP->text();
    p.ComplementoEndereco = EdtComplementoDP->text();
    p.Email = EdtEmail->text();
    p.Site = EdtSite->text();
    p.Facebook = EdtFacebook->text();
    p.Skype = EdtSkype->text();
    p.Observacao = MemoObsGeral->toPlainText();
    // Set on every save, so a change replaces the employee recorded before with the one logged in
    // now.
    p.FuncRespID = UsuarioLogado().FuncID;
    if (auto *pf = dynamic_cast<TPessoaFisica *>(&p)) {
        // Any index but 0 gives "F", even -1 for no choice; ValidarCampos turns that case down for
        // a natural person.
        pf->Sexo = RdSexo->ItemIndex() == 0 ? QStringLiteral("M") : QStringLiteral("F");
        pf->DataNascimento = LerData(DtDataNascimento);
        pf->CPF = TextoSemLiterais(EdtCPF);
        pf->RG = EdtRG->text();
        pf->SSPID = IDSelecionado(CombSSP);
        pf->DataExpedicao = LerData(DtDataExpedicao);
        pf->NaturalidadeID = IDSelecionado(CombNaturalidade);
        pf->NacionalidadeID = IDSelecionado(CombNacionalidade);
        pf->EstadoCivilID = IDSelecionado(CombEstadoCivil);
    }
    if (auto *pj = dynamic_cast<TPessoaJuridica *>(&p)) {
        pj->NomeFantasia = EdtNomeFantasia->text();
        pj->CNPJ = TextoSemLiterais(EdtCNPJ);
        pj->InscricaoMunicipal = EdtInscMunicipal->text();
        pj->InscricaoEstadual = EdtInscEstadual->text();
        pj->RespNome = EdtRespNome->text();
        pj->RespCargoID = IDSelecionado(CombCargoResp);
        pj->RespDD = TextoSelecionado(CombRespDD);
        pj->RespTelefone = EdtRespTelefone->text();
        pj->RespTipoTelefoneID = IDSelecionado(CombRespTipoTelefone);
        pj->RespOperadoraID = IDSelecionado(CombRespOperadora);
        pj->RespEmail = EdtRespEmail->text();
        pj->RespObs = MemoObsEmpresa->toPlainText();
    }
    if (auto *f = dynamic_cast<TFuncionario *>(&p)) {
        f->DataAdmissao = LerData(DtDataAdmissao);
        f->DataDemissao = LerData(DtDataDemissao);
        f->ProfissaoID = IDSelecionado(CombFuncCargo);
        f->Salario = EdtNRemuneracao->value();
        f->EmailCorporativo = EdtEmailCorp->text();
        f->NomePai = EdtNomePai->text();
        f->NomeMae = EdtNomeMae->text();
        f->NomeConjuge = EdtNomeConjuge->text();
        f->DDConjuge = TextoSelecionado(CombDDConjuge);
        f->TelefoneConjuge = EdtTelefoneConjuge->text();
        f->TipoTelefoneConjugeID = IDSelecionado(CombTipoTelefoneConjuge);
        f->OperadoraConjugeID = IDSelecionado(CombOperadoraConjuge);
        f->EmailConjuge = EdtEmailConjuge->text();
        f->ObsFuncionario = MemoObsInfo->toPlainText();
    }
}

bool TFormCadGenPessoa::GravarPessoa(TPessoa &pessoa)
{
    // Only a stored record has an ID to pass on; the ID of a new one first reaches this form as
    // the callback's parameter.
    if (Status != mNovo)
        AtribuirInteiro(pessoa, QStringLiteral("ID"), IDPessoa);
    // The person, its child rows, its roles and the counter are stored together or not at all.
    return GravarRegistro(pessoa, [this](int id) {
        if (!FSatelites.Gravar(id, m_config.ContatosAdicionais))
            return false;
        if (CadTipoForm == caFuncionario || CadTipoForm == caEmpresa)
            return true;
        // AtualizarVinculos works on IDPessoa, which does not yet hold the ID of a new record. It
        // is lent for that call, say 57, and put back even on success, because the save is not
        // finished yet; RegistroGravado sets it for good.
        const int anterior = IDPessoa;
        IDPessoa = id;
        const bool ok = AtualizarVinculos();
        IDPessoa = anterior;
        return ok;
    });
}

// Takes over the stored ID and renews m_vinculosGravados. Without the latter, a role just added
// would still look like a change and ask for its right again on the next save.
void TFormCadGenPessoa::RegistroGravado(int id, bool)
{
    IDPessoa = id;
    LblPessoaID->setText(QString::number(id));
    ModoStatus(Status);
    // The roles are stored as the boxes stand.
    for (int i = 0; i < m_vinculosGravados.size(); ++i)
        m_vinculosGravados[i] = ChkGrupRegistroTipo->Item(i)->isChecked();
}

// Writes every role, not just the changed ones, so AdicionarComo also runs for a role the person
// already has and RemoverComo for one it lacks. The first failure ends the loop and, through the
// callback, the whole save.
bool TFormCadGenPessoa::AtualizarVinculos()
{
    for (int i = 0; i < m_config.Vinculos.size(); ++i) {
        const TTipoCad papel = m_config.Vinculos.at(i).Papel;
        const bool ok = ChkGrupRegistroTipo->Item(i)->isChecked() ? TPessoa::AdicionarComo(IDPessoa, papel)
                                                                  : TPessoa::RemoverComo(IDPessoa, papel);
        if (!ok)
            return false;
    }
    return true;
}
