#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

#include <QVector>

enum TPermissaoAcesso : int;

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TLoginAcesso;

// Logins of the employees and their rights: a login is made for an active employee, renamed,
// given a new password, granted rights area by area, and deleted. The AdminMaster's login shows
// no rights (it holds them all) and only the AdminMaster changes it; nobody deletes it, nor the
// login in use. Passwords are never shown: a password typed here replaces the stored one.
class TFormControleAcesso : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormControleAcesso(QWidget *parent = nullptr);

    QTreeWidget *TVListaUsuarios = nullptr; // root "Controle de Usuários", one node per login (UserRole: its ID)
    QMenu *PMOpcaoExcluir = nullptr;
    QAction *E1 = nullptr; // "Excluir"
    QTreeWidget *NxInspAcesso = nullptr; // the rights: group rows, then one check box per right
    QLineEdit *EdtLogin = nullptr;
    QLineEdit *EdtSenha = nullptr; // a new password; empty keeps the stored one
    QPushButton *BtnSalvar = nullptr;
    QComboBox *CombListagemFuncionarios = nullptr; // active employees without a login
    QPushButton *BtnAddFuncionario = nullptr;
    QLabel *PnSemUsuario = nullptr; // covers the login fields while the root is selected
    QLabel *PnAdmin = nullptr; // stands for the rights while the AdminMaster's login is selected
    QCheckBox *ChkSelecionarTudo = nullptr;
    QPushButton *BtnAjuda = nullptr;

    bool Travar = false; // true while the boxes are set by the program, not by the user
    QTreeWidgetItem *NodeRaiz = nullptr;
    QTreeWidgetItem *NodeUsuarios = nullptr; // the last user node added

    // The check box row of a right, and the node of a login (nullptr when not listed).
    QTreeWidgetItem *ItemPermissao(TPermissaoAcesso permissao) const;
    QTreeWidgetItem *NoUsuario(int loginID) const;
    // The login of the selected node; 0 for the root or no selection.
    int LoginSelecionado() const;

    void TVListaUsuariosChange();
    void NxInspAcessoAfterEdit();
    void ChkSelecionarTudoClick();
    void BtnAddFuncionarioClick();
    void BtnSalvarClick();
    void E1Click();
    void BtnAjudaClick();

protected:
    void FormCreate() override;

private:
    void CarregarUsuarios();
    void CarregarPermissoes();
    void AdicionarNoRaiz();
    void AdicionarNoUsuario(const QString &texto, int imagem, int loginID);
    void ExpandirRaiz();
    void ExibirPermissao(const QString &permissao);
    bool PermissaoMarcada(TPermissaoAcesso permissao) const;
    void MarcarPermissao(TPermissaoAcesso permissao, bool marcada);
    QString PermissaoSelecionada() const;
    QVector<bool> PermissoesMarcadas() const;
    void MarcarTodas(const QVector<bool> &acesso);
    void SelecionarNo(QTreeWidgetItem *no);
    // Save and delete start alike: the right, then a selected user, whose row is read into
    // login (a row deleted meanwhile leaves its ID 0). False after telling the user why not.
    bool LerLoginSelecionado(TPermissaoAcesso direito, TLoginAcesso &login);

    QStackedWidget *m_login = nullptr; // the login fields or PnSemUsuario
    QStackedWidget *m_direitos = nullptr; // NxInspAcesso or PnAdmin
    QVector<QTreeWidgetItem *> m_itensPermissao; // by ordinal
};
