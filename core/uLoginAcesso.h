#pragma once

#include "core/uKVORM.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

enum TPermissaoAcesso : int; // uPermissaoAcesso.h, which the users of the rights include

// The password that access control once gave every new login (new logins now get a one-time
// password of their own). A login that still has it gets in with it once more, to choose its
// own. Kept only here, compared through the stored hash.
inline constexpr const char *SenhaPadraoLogin = "TVLT";

// A user's login: name, password and rights, tied to an employee (a tb_Pessoa row).
//
// Senha holds the stored password hash ("pbkdf2-sha256$..."), never the password itself:
// set it with DefinirSenha and compare typed text with ConfereSenha.
class TLoginAcesso : public TKVORM
{
public:
    int ID = 0;
    int FuncID = 0; // tb_Pessoa id of the employee who owns the login
    QString Usuario; // login name
    QString Senha; // password hash
    QString Permissao; // one "0"/"1" per right, in ordinal order

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Whether this (the logged) user holds the right. The AdminMaster holds every right; a
    // string shorter than 48 characters is padded with "0" here (in memory only).
    bool VerificarPermissao(TPermissaoAcesso permissao);
    // "1"/"0" per flag, in array order (a TAcesso).
    static QString GerarPermissao(const QVector<bool> &permissao);
    // 48 "1": every right.
    static QString PermissaoTotal();
    static int QtdePermissao();

    // Loads the login row LoginID into this object and answers whether senha (as typed,
    // case-sensitive) is its password.
    bool SenhaCorreta(int LoginID, const QString &senha);
    // How a typed password lets a login in: not at all, as the login's own password, or as a
    // password somebody else gave it (its one-time password, or the old default password), which
    // lets it in only to choose a password of its own.
    enum class TEntrada { Recusada, Propria, Provisoria };
    // Loads the login row LoginID into this object and answers how senha lets it in. Engine
    // errors reach the caller (DatabaseError).
    TEntrada ConferirEntrada(int LoginID, const QString &senha);
    // Stores a new salted hash of senha in Senha (nothing is written to the database).
    void DefinirSenha(const QString &senha);
    // Whether senha (as typed) matches the stored hash; no database access.
    bool ConfereSenha(const QString &senha) const;
    // Whether the stored password is still the default one of new logins.
    bool UsaSenhaPadrao() const;

    // Whether the employee who owns the login is an active person (a missing person is not).
    // Engine errors reach the caller (DatabaseError).
    bool FuncionarioAtivo() const;

    // A login name as it is stored: without accents, upper case, no surrounding blanks. Two
    // names are the same login when these agree ("José" and "JOSE").
    static QString NomeLoginArmazenado(const QString &nome);
    // Whether a login other than IDExceto has that name, compared as stored. Engine errors
    // reach the caller (DatabaseError).
    static bool ExisteLogin(const QString &nome, int IDExceto = 0);
    // The login name access control gives a new login of the person named nomePessoa: the
    // first name as stored; on a clash "_" + the person's id, then a counter, cut so that it
    // fits the column. existe answers whether a name is taken.
    static QString GerarNomeLogin(const QString &nomePessoa, int pessoaID,
                                  const std::function<bool(const QString &)> &existe);

    // Time of the last backup finished in this run (memory only).
    void GravarUltimoBk();
    // The last backup's time, or now when none finished in this run.
    QDateTime LerUltimoBK() const;

    // Takes every stored column of another login; the time of the last backup stays.
    void CopiarColunas(const TLoginAcesso &origem);
    // Back to the empty, not-logged state (the main window does it at creation and closing).
    void Limpar();

private:
    QDateTime FUltimoBK; // invalid: no backup yet
};

// The logged user of this process: empty (ID 0) until a login loads a row into it.
TLoginAcesso &UsuarioLogado();

// Whether the logged user holds the right; on refusal shows the common refused-right message.
// Every form that checks a right before acting goes through here.
bool PermissaoConcedida(TPermissaoAcesso permissao);
// "Você não tem acesso para esta funcionalidade. ..." titled "Sem Permissão Acesso".
void MsgSemPermissao();
