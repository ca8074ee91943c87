/*
 * Runs the life of one record on screen: the buttons and closing lead to a save, a fresh record or
 * a question about unsaved edits. Alterado and Status carry the state between them. A save passes
 * its checks in a fixed order, reaches SalvarRegistro and from there GravarRegistro, which writes
 * in one transaction and only after the commit changes those two. New and closing both ask through
 * PerguntarSalvar, which learns whether the save worked by looking at Alterado again.
 */
#include "core/forms/frmCadRegistro.h"

#include "core/forms/uControlesFormulario.h"
#include "core/uErros.h"
#include "core/uFuncoesRTTI.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uKVORM.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "platform/Database.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormCadRegistro::TFormCadRegistro(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    // The button pointers start null, so the connections below must come after this call.
    LayoutRodape = CriarRodapeCadastro(this, LayoutFormulario, BtnAjuda, BtnNovoCadastro, BtnSalvarCadastro);

    connect(BtnSalvarCadastro, &QPushButton::clicked, this, &TFormCadRegistro::BtnSalvarCadastroClick);
    connect(BtnNovoCadastro, &QPushButton::clicked, this, &TFormCadRegistro::BtnNovoCadastroClick);
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { MostrarAjuda(); });
}

void TFormCadRegistro::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    SubTituloJanela = windowTitle();
}

bool TFormCadRegistro::PermissaoSalvar() const
{
    // Only a new record with a right defined reaches the user's permission check; without
    // DefinirDireitoIncluir every save passes here.
    return Status != mNovo || !m_direitoIncluir || UsuarioLogado().VerificarPermissao(*m_direitoIncluir);
}

void TFormCadRegistro::BtnSalvarCadastroClick()
{
    EncerrarEdicoes();
    if (!ValidarAntesPermissao())
        return;
    if (!PermissaoSalvar()) {
        MsgSemPermissao();
        return;
    }
    if (ValidarCampos())
        SalvarRegistro();
}

bool TFormCadRegistro::GravarRegistro(TKVORM &entidade, const std::function<bool(int id)> &gravarFilhos)
{
    // The mapping keeps the cause of a failed write as this thread's last failure.
    return GravarRegistro([this, &entidade, &gravarFilhos](int &id) {
        if (!(Status == mNovo ? entidade.Salvar(false) : entidade.Atualizar(false)))
            return false;
        // Read after the write, so gravarFilhos and the counter receive the key the entity holds
        // by then.
        id = ValorChave(entidade, QStringLiteral("ID"));
        return !gravarFilhos || gravarFilhos(id);
    });
}

bool TFormCadRegistro::GravarRegistro(const std::function<bool(int &id)> &gravar)
{
    // Kept because Status becomes mEditar below, while the hook and the success message still need
    // to know it was an insert.
    const bool novo = Status == mNovo;
    bool ok = false;
    QString causa;
    int id = 0;
    try {
        // One user action, one transaction: the record, what belongs to it and the counter.
        Transaction tr(Database::named(QStringLiteral("BD")));
        // The short circuit leaves the counter alone when gravar fails, when a record is edited or
        // when Contador is empty.
        ok = gravar(id) && (!novo || Contador.isEmpty() || AtualizarGeradorID(Contador, id));
        if (ok)
            tr.commit();
        else
            causa = UltimaFalha();
    } catch (const std::exception &e) {
        // An exception can come out of the commit, when ok is already true.
        ok = false;
        causa = CausaErro(e);
    }
    if (!ok) {
        MsgFalha(lcForms(), QStringLiteral("Erro"),
                 novo ? QStringLiteral("Ocorreu um erro ao incluir o registro.")
                      : QStringLiteral("Ocorreu um erro ao editar o registro."),
                 causa, novo ? TipoErroIncluir : TipoErroEditar);
        return false;
    }
    // State changes before RegistroGravado, so the hook already sees edit mode. Controls it fills
    // need a TPreenchendoForm held, or their change signals mark the record dirty again.
    Alterado = false;
    RegistroAlterado = true;
    Status = mEditar;
    RegistroGravado(id, novo);
    TKVMsgBox::Msg(QStringLiteral("Sucesso"),
                   novo ? QStringLiteral("O registro foi incluído com sucesso.")
                        : QStringLiteral("O registro foi editado com sucesso."),
                   msgAtencao);
    return true;
}

bool TFormCadRegistro::PerguntarSalvar()
{
    if (!Alterado || Status == mVisualizar)
        return true;
    if (TKVMsgBox::Msg(QStringLiteral("Salvar Registro"),
                       QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"), msgInterrogacao)
        != msgRSim)
        return true;
    BtnSalvarCadastroClick();
    // The click handler returns nothing, so the flag is the result: if ValidarCampos refuses,
    // Alterado stays true, this answers false and the caller stops.
    return !Alterado;
}

void TFormCadRegistro::BtnNovoCadastroClick()
{
    if (!PerguntarSalvar())
        return; // refused, invalid or failed: the record stays on screen
    NovoRegistro();
    // Cleared last, since emptying the controls may itself have fired change signals.
    Alterado = false;
}

void TFormCadRegistro::reject()
{
    // A save refused or failed keeps the form open with the user's edits.
    if (!PerguntarSalvar())
        return;
    FormClose();
    TFormDialogoGenericoComum::reject();
}

void TFormCadRegistro::MarcarAlterado()
{
    // Only what the user changes counts: never what the program fills in.
    if (m_carregando == 0 && isVisible())
        Alterado = true;
}

void TFormCadRegistro::AtualizarTitulo(const QString &nome)
{
    if (SubTituloJanela.isEmpty())
        return; // not shown yet: showing sets the title
    // Built from the stored caption and not the current title, so names never pile up: "Serviço -
    // A" becomes "Serviço - B".
    setWindowTitle(nome.isEmpty() ? SubTituloJanela : SubTituloJanela + QStringLiteral(" - ") + nome);
}
