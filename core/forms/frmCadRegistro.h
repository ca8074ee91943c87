#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "core/uKVMsgBoxTipos.h"
#include "core/uTiposForm.h"

#include <QString>
#include <functional>
#include <optional>

class QHBoxLayout;
class QPushButton;
class TKVORM;
enum TPermissaoAcesso : int;

// While alive, the program is filling the form: its changes do not make the record dirty.
class TPreenchendoForm
{
public:
    explicit TPreenchendoForm(int &contador)
        : m_contador(contador)
    {
        ++m_contador;
    }
    ~TPreenchendoForm() { --m_contador; }
    TPreenchendoForm(const TPreenchendoForm &) = delete;
    TPreenchendoForm &operator=(const TPreenchendoForm &) = delete;

private:
    int &m_contador;
};

// Base of the record forms (service, product, person, accounts): one record edited in one window,
// with the footer "Ajuda", "Novo" and "Salvar". It owns the record's lifecycle so that a form only
// maps its fields:
//   - the dirty flag: Alterado, set by MarcarAlterado on a user's change, never while the program
//     fills the controls (hold a TPreenchendoForm on m_carregando while loading or clearing);
//   - the window title: the header's caption, or it plus " - " and the record's name (AtualizarTitulo);
//   - Save (BtnSalvarCadastroClick): EncerrarEdicoes, ValidarAntesPermissao, the include right of a new record
//     (DefinirDireitoIncluir, or PermissaoSalvar overridden), ValidarCampos, then SalvarRegistro;
//   - New (BtnNovoCadastroClick) and closing (Esc, the close button): when the record is dirty they
//     ask "O registro foi alterado. Deseja salvar as alterações?"; "Sim" saves first, and a save
//     refused or failed keeps the record on screen (and the form open) with the user's edits;
//   - the store (GravarRegistro): the entity, the form's child rows and, for a new record, the
//     counter of tb_GeneratorID in one transaction; success told "incluído" / "editado", a failure
//     told with its cause (kept, logged, shown) and nothing stored.
//
// A record form, e.g. TFormCadServico (registries/forms/frmCadServico.cpp):
//
//   TFormCadServico::TFormCadServico(QWidget *pai) : TFormCadRegistro(pai)
//   {
//       ... title, description, logo, HelpContext, the widgets in Conteudo ...
//       Contador = "tb_Produto";                  // the counter a new record moves
//       DefinirDireitoIncluir(paServicoIncluir);  // checked when a new record is saved
//       LigarAlteracao(EdtDescricao, &QLineEdit::textChanged); // each editor makes it dirty
//   }
//   void TFormCadServico::FormShow()       { load the record (Status mEditar) or show the next id }
//   bool TFormCadServico::ValidarCampos()  { required fields: tell the user, answer false }
//   bool TFormCadServico::SalvarRegistro() { TServico s; fill s from the controls; return GravarRegistro(s); }
//   (a record with child rows keeps them as objects and stores them in GravarRegistro's second
//   argument, e.g. TFormCadGenPessoa with TSatelitesPessoa)
//   void TFormCadServico::RegistroGravado(int id, bool novo) { show the stored id, keep it }
//   void TFormCadServico::NovoRegistro()   { empty the controls for a new record }
//
// The opener sets Status (and the form's record id), runs it through ExecutarModal and reads
// RegistroAlterado.
class TFormCadRegistro : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormCadRegistro(QWidget *parent = nullptr);

    TCVModoSalvar Status = mNovo; // mVisualizar: nothing is asked on closing
    bool RegistroAlterado = false; // at least one save succeeded; "Novo" does not reset it
    bool Alterado = false; // unsaved changes
    // The window title as the form was shown; the record's name is appended to it.
    QString SubTituloJanela;

    QPushButton *BtnAjuda = nullptr;
    QPushButton *BtnNovoCadastro = nullptr;
    QPushButton *BtnSalvarCadastro = nullptr;

    // ---- handlers (also run by tests as a user's clicks) ----
    void BtnSalvarCadastroClick();
    void BtnNovoCadastroClick();

public Q_SLOTS:
    void reject() override; // FormClose: Esc and the close button

protected:
    // Commits what the user is still typing into an editor the form opened itself (a grid's cell),
    // so that the save reads it.
    virtual void EncerrarEdicoes() { }
    // The form's checks that come before the right (the product's required fields); the same
    // contract as ValidarCampos.
    virtual bool ValidarAntesPermissao() { return true; }
    // Whether the logged user may store the record as it stands: by default a new record needs
    // the include right given to DefinirDireitoIncluir, a stored one none (the lists check the
    // edit right before opening it). Refused: the common refused-right message.
    virtual bool PermissaoSalvar() const;
    // The form's checks: tell the user what is wrong and answer false to stop the save.
    virtual bool ValidarCampos() { return true; }
    // Fills the form's entity from the controls and hands it to GravarRegistro (checks that
    // need the entity may refuse first); true when the record was stored.
    virtual bool SalvarRegistro() = 0;
    // Runs after a successful store, inside the save, before the success message: the form shows
    // and keeps the stored id (and whatever else the store settled).
    virtual void RegistroGravado(int id, bool novo)
    {
        Q_UNUSED(id);
        Q_UNUSED(novo);
    }
    // Empties the controls for a new record ("Novo" once nothing is left unsaved).
    virtual void NovoRegistro() = 0;
    // Just before the form closes (after the question); Alterado tells whether edits are dropped.
    virtual void FormClose() { }

    void FormCreate() override;

    void DefinirDireitoIncluir(TPermissaoAcesso direito) { m_direitoIncluir = direito; }
    // The counter of tb_GeneratorID a new record moves to its id (empty: none).
    QString Contador;
    // Icons of the failure messages of an include and of an edit.
    TCVTipoMsg TipoErroIncluir = msgErro;
    TCVTipoMsg TipoErroEditar = msgErro;

    // One user action, one transaction: inserts (Status mNovo) or updates the entity, then
    // gravarFilhos(id) writes what belongs to the record (child rows, roles), then a new record's id
    // goes to Contador. After a commit: Alterado false, RegistroAlterado, Status mEditar,
    // RegistroGravado, "O registro foi incluído com sucesso." / "... editado ...". On any
    // failure nothing is stored, the form and its edits stay as they were and the user is told
    // why. gravarFilhos keeps the cause of its failure as this thread's last (RegistrarFalha).
    bool GravarRegistro(TKVORM &entidade, const std::function<bool(int id)> &gravarFilhos = {});
    // The same for a record stored by a routine of its own: gravar stores it, gives its id and
    // keeps the cause of a failure as this thread's last one.
    bool GravarRegistro(const std::function<bool(int &id)> &gravar);

    // Marks the record dirty when the user changed a control while the form is shown.
    void MarcarAlterado();
    // Connects a control's change signal to MarcarAlterado.
    template<class W, class Sinal> void LigarAlteracao(W *controle, Sinal sinal)
    {
        connect(controle, sinal, this, &TFormCadRegistro::MarcarAlterado);
    }
    // SubTituloJanela alone for an empty name, else SubTituloJanela + " - " + the name.
    void AtualizarTitulo(const QString &nome);
    // Asks to save unsaved changes ("Sim" saves); false when they are still unsaved afterwards.
    bool PerguntarSalvar();

    QHBoxLayout *LayoutRodape = nullptr; // the footer's row, for a form that puts more in it
    int m_carregando = 0; // > 0 while the program fills the controls: no dirty flag then

private:
    std::optional<TPermissaoAcesso> m_direitoIncluir;
};
