#include "core/uControlesVisuais.h"
#include "core/uErros.h"
#include "core/uFuncoesRTTI.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/forms/frmCadGenPessoaInterno.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uContaBancaria.h"
#include "registries/uContatoAdicional.h"
#include "registries/uDocDigitalizado.h"
#include "registries/uFuncionario.h"
#include "registries/uPessoaJuridica.h"
#include "registries/uTelefonePessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

// The save of the person form: right, required fields, then the person with its satellites,
// roles and counter in one transaction.

namespace {

// Inserts one entity per grid row, filled by preencher; false on the first failure.
template<class T, class F> bool InserirLinhas(const QTableWidget *grid, F preencher)
{
    for (int i = 0; i < grid->rowCount(); ++i) {
        T linha;
        preencher(linha, i);
        if (!linha.Salvar(false))
            return false;
    }
    return true;
}

} // namespace

bool TFormCadGenPessoa::PermissaoIncluir() const
{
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
    // Changes to a stored record need no right here: the lists ask the edit right before opening.
    return FormEmpresa(this) || Status != mNovo || PermissaoIncluir();
}

void TFormCadGenPessoa::BtnSalvarCadastroClick()
{
    if (!PermissaoSalvar()) {
        MsgSemPermissao();
        return;
    }
    if (!ValidarCampos())
        return;
    if (DataVazia(LerData(DtDataCadastro)))
        DtDataCadastro->setDate(Agora().date());
    // The roles are adjusted inside the store's own transaction (GravarPessoa).
    if (SalvarDados(RdTipoPessoa->ItemIndex() == 0 ? tpPF : tpPJ))
        Alterado = false;
}

void TFormCadGenPessoa::BtnNovoCadastroClick()
{
    if (Alterado
        && TKVMsgBox::Msg(QStringLiteral("Salvar Registro"),
                          QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"), msgInterrogacao)
            == msgRSim) {
        BtnSalvarCadastroClick();
        if (Alterado)
            return; // refused, invalid or failed: the record stays on screen
    }
    NovoCadastro();
}

bool TFormCadGenPessoa::SalvarDados(TCVTipoPessoa tipo)
{
    std::unique_ptr<TPessoa> pessoa = m_config.CriarEntidade ? m_config.CriarEntidade(tipo) : nullptr;
    if (!pessoa)
        return false;
    if (m_config.CadTipoForm == caFuncionario)
        PerguntarDesativarFuncionario();
    PreencherEntidade(*pessoa, tipo);
    return GravarPessoa(*pessoa);
}

bool TFormCadGenPessoa::PerguntarDesativarFuncionario()
{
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

void TFormCadGenPessoa::PreencherEntidade(TPessoa &p, TCVTipoPessoa tipo)
{
    p.Ativo = ChkAtivo->isChecked();
    p.TipoPessoa = tipo == tpPF ? QStringLiteral("PF") : QStringLiteral("PJ");
    p.DataCadastro = LerData(DtDataCadastro);
    p.MostrarAgenda = ChkMostrarAgenda->isChecked();
    p.Nome = (tipo == tpPF ? EdtNome : EdtRazaoSocial)->text();
    p.EnderecoID = IDEndereco > 0 ? IDEndereco : 0;
    p.NumeroEndereco = EdtNumeroDP->text();
    p.ComplementoEndereco = EdtComplementoDP->text();
    p.Email = EdtEmail->text();
    p.Site = EdtSite->text();
    p.Facebook = EdtFacebook->text();
    p.Skype = EdtSkype->text();
    p.Observacao = MemoObsGeral->toPlainText();
    p.FuncRespID = UsuarioLogado().FuncID;
    if (auto *pf = dynamic_cast<TPessoaFisica *>(&p)) {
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
    const bool novo = Status == mNovo;
    bool ok = false;
    QString causa;
    int id = IDPessoa;
    try {
        // One user action, one transaction: the person, its satellites, its roles and the
        // counter are stored together or not at all.
        Transaction tr(Database::named(QStringLiteral("BD")));
        if (novo) {
            ok = pessoa.Salvar(false);
            id = ValorChave(pessoa, QStringLiteral("ID"));
        } else {
            AtribuirInteiro(pessoa, QStringLiteral("ID"), IDPessoa);
            ok = pessoa.Atualizar(false);
        }
        if (!ok)
            causa = pessoa.UltimoErro();
        // Each writer keeps the cause of its failure as this thread's last one.
        ok = ok && SalvarTelefone(id) && SalvarContaBancaria(id) && SalvarDocDigilizado(id)
            && (!m_config.ContatosAdicionais || SalvarContatoAdicional(id));
        if (ok && CadTipoForm != caFuncionario && CadTipoForm != caEmpresa) {
            const int anterior = IDPessoa;
            IDPessoa = id;
            ok = AtualizarVinculos();
            IDPessoa = anterior;
        }
        if (ok && novo)
            ok = AtualizarGeradorID(QStringLiteral("tb_Pessoa"), id);
        if (ok)
            tr.commit();
        else if (causa.isEmpty())
            causa = UltimaFalha();
    } catch (const std::exception &e) {
        ok = false;
        causa = CausaErro(e);
    }
    return ConcluirGravacao(ok, novo, id, causa);
}

bool TFormCadGenPessoa::ConcluirGravacao(bool ok, bool novo, int id, const QString &causa)
{
    if (!ok) {
        MsgFalha(lcRegistries(), QStringLiteral("Erro"),
                 novo ? QStringLiteral("Ocorreu um erro ao incluir o registro.")
                      : QStringLiteral("Ocorreu um erro ao editar o registro."),
                 causa);
        return false;
    }
    IDPessoa = id;
    LblPessoaID->setText(QString::number(id));
    RegistroAlterado = true;
    Status = mEditar;
    ModoStatus(Status);
    TKVMsgBox::Msg(QStringLiteral("Sucesso"),
                   novo ? QStringLiteral("O registro foi incluído com sucesso.")
                        : QStringLiteral("O registro foi editado com sucesso."),
                   msgAtencao);
    return true;
}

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

// ---- satellite writers: the grids replace the stored rows ----

bool TFormCadGenPessoa::SalvarTelefone(int ID)
{
    if (Status != mNovo && !TTelefonePessoa().DeletarTodosFK(QStringLiteral("pessoaID"), ID))
        return false;
    return InserirLinhas<TTelefonePessoa>(NxGridTelefone, [this, ID](TTelefonePessoa &t, int i) {
        t.PessoaID = ID;
        LerLinhaTelefone(NxGridTelefone, i, t);
    });
}

bool TFormCadGenPessoa::SalvarContaBancaria(int ID)
{
    if (Status != mNovo && !TContaBancaria().DeletarTodosFK(QStringLiteral("pessoaID"), ID))
        return false;
    return InserirLinhas<TContaBancaria>(NxGridListagemCB, [this, ID](TContaBancaria &c, int i) {
        c.PessoaID = ID;
        LerLinhaConta(NxGridListagemCB, i, c);
    });
}

bool TFormCadGenPessoa::SalvarDocDigilizado(int ID)
{
    if (Status != mNovo && !TDocDigitalizado().DeletarTodosFK(QStringLiteral("pessoaID"), ID))
        return false;
    return InserirLinhas<TDocDigitalizado>(NxGridDocDigitalizados, [this, ID](TDocDigitalizado &d, int i) {
        d.PessoaID = ID;
        LerLinhaDocumento(NxGridDocDigitalizados, i, d);
    });
}

bool TFormCadGenPessoa::SalvarContatoAdicional(int ID)
{
    if (!TContatoAdicional().DeletarTodosFK(QStringLiteral("pessoaID"), ID))
        return false;
    return InserirLinhas<TContatoAdicional>(NxGridAdicionais, [this, ID](TContatoAdicional &c, int i) {
        c.Nome = CelulaTexto(NxGridAdicionais, 1, i);
        c.Email = CelulaTexto(NxGridAdicionais, 2, i);
        c.DD = CelulaTexto(NxGridAdicionais, 3, i);
        c.Telefone = CelulaTexto(NxGridAdicionais, 4, i);
        c.ProfissaoID = CelulaInteiro(NxGridAdicionais, 5, i);
        c.TipoTelefoneID = CelulaInteiro(NxGridAdicionais, 6, i);
        c.TipoOperadoraID = CelulaInteiro(NxGridAdicionais, 7, i);
        c.PessoaID = ID;
        c.Guid = CelulaTexto(NxGridAdicionais, 8, i);
    });
}
