/*
 * Loads a login row, checks a typed password against its stored hash and answers which rights the
 * logged user holds. ConferirEntrada tries SenhaCorreta first, which fills the object from the
 * database, and then the one-time password. UsuarioLogado hands out the one process-wide login
 * that PermissaoConcedida asks, so what is loaded there decides every later check made through it.
 * The name helpers compare and build login names in one normalized form.
 */
#include "core/uLoginAcesso.h"

#include "core/uAdminMaster.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRecuperarSenha.h"
#include "core/uRelogio.h"
#include "core/uTamanhoCampos.h"
#include "platform/PasswordHash.h"

KVORM_REGISTRAR_ENTIDADE(TLoginAcesso)

const TEntidade &TLoginAcesso::Definicao()
{
    // FUltimoBK has no entry here: it lives in memory only and is never a column of the row.
    static const TEntidade d
        = TEntidade::Classe<TLoginAcesso>(QStringLiteral("TLoginAcesso"))
              .Tabela(QStringLiteral("tb_LoginAcesso"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TLoginAcesso::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("FuncID"), &TLoginAcesso::FuncID, QStringLiteral("funcionarioID"))
              .Campo(QStringLiteral("Usuario"), &TLoginAcesso::Usuario, QStringLiteral("usuarioAcesso"))
              .Tamanho(12)
              .Campo(QStringLiteral("Senha"), &TLoginAcesso::Senha, QStringLiteral("senhaAcesso"))
              .Campo(QStringLiteral("Permissao"), &TLoginAcesso::Permissao, QStringLiteral("permissoesAcesso"));
    return d;
}

bool TLoginAcesso::VerificarPermissao(TPermissaoAcesso permissao)
{
    // Read on every check: a transfer takes effect at once.
    if (FuncID == TAdminMaster::AdminMaster())
        return true;
    // A string of 35 characters gets 13 zeros here, so a right beyond the end of a shorter stored
    // string is refused.
    if (Permissao.size() < QtdePermissao())
        Permissao = Permissao.leftJustified(QtdePermissao(), QLatin1Char('0'));
    const int i = int(permissao);
    // The range test must come before at(i), which requires a valid index. Characters past the
    // last right are ignored.
    return i >= 0 && i < QtdePermissao() && Permissao.at(i) == QLatin1Char('1');
}

QString TLoginAcesso::GerarPermissao(const TAcesso &permissao)
{
    QString r;
    r.reserve(permissao.size());
    // {true, false, true} gives "101". The position in the array becomes the position in the
    // string, which is how LerPermissao reads it back.
    for (bool concedida : permissao)
        r += concedida ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

QString TLoginAcesso::PermissaoTotal()
{
    return QString(QtdePermissao(), QLatin1Char('1'));
}

int TLoginAcesso::QtdePermissao()
{
    return QtdePermissoesAcesso;
}

bool TLoginAcesso::SenhaCorreta(int LoginID, const QString &senha)
{
    // A missing row must not be checked against whatever this object held before.
    TLoginAcesso lido;
    lido.ObterDados(LoginID);
    if (lido.ID <= 0)
        return false;
    // The row is copied before the password is compared, so after a wrong password this object
    // already holds the login asked for; ConferirEntrada builds on that. When the row is missing,
    // the object keeps its earlier contents.
    CopiarColunas(lido);
    return ConfereSenha(senha);
}

TLoginAcesso::TEntrada TLoginAcesso::ConferirEntrada(int LoginID, const QString &senha)
{
    // A match with the login's own hash is still provisional when the text is the old default
    // password.
    if (SenhaCorreta(LoginID, senha))
        return senha == QLatin1String(SenhaPadraoLogin) ? TEntrada::Provisoria : TEntrada::Propria;
    // SenhaCorreta leaves ID as it was when the row is missing, so this test keeps the one-time
    // password from being tried while the object holds a different login.
    if (ID == LoginID && ConfereSenhaProvisoria(LoginID, senha))
        return TEntrada::Provisoria;
    return TEntrada::Recusada;
}

void TLoginAcesso::CopiarColunas(const TLoginAcesso &origem)
{
    ID = origem.ID;
    FuncID = origem.FuncID;
    Usuario = origem.Usuario;
    Senha = origem.Senha;
    Permissao = origem.Permissao;
}

void TLoginAcesso::DefinirSenha(const QString &senha)
{
    Senha = PasswordHash::hash(senha);
}

bool TLoginAcesso::ConfereSenha(const QString &senha) const
{
    return PasswordHash::verify(senha, Senha);
}

bool TLoginAcesso::UsaSenhaPadrao() const
{
    return ConfereSenha(QString::fromLatin1(SenhaPadraoLogin));
}

bool TLoginAcesso::FuncionarioAtivo() const
{
    const TKVListItem r = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT ativo FROM tb_Pessoa WHERE ID = :ID")).Param(QStringLiteral("ID"), FuncID));
    // Rows of the result are numbered from 1. Without a row for FuncID the count test answers
    // false before anything is read.
    return r.CountItem() > 0 && r.GetItemList(1, QStringLiteral("ativo")).toInt() != 0;
}

QString TLoginAcesso::NomeLoginArmazenado(const QString &nome)
{
    return RemoverAcentos(nome.trimmed()).toUpper();
}

bool TLoginAcesso::ExisteLogin(const QString &nome, int IDExceto)
{
    // Names stored before this rule may keep accents or lower case: every one is compared in
    // its stored form (a handful of rows).
    const QString procurado = NomeLoginArmazenado(nome);
    const TKVListItem r = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT ID, usuarioAcesso FROM tb_LoginAcesso WHERE ID <> :ID"))
            .Param(QStringLiteral("ID"), IDExceto));
    for (int i = 1; i <= r.CountItem(); ++i)
        if (NomeLoginArmazenado(r.GetItemList(i, QStringLiteral("usuarioAcesso"))) == procurado)
            return true;
    return false;
}

QString TLoginAcesso::GerarNomeLogin(const QString &nomePessoa, int pessoaID,
                                     const std::function<bool(const QString &)> &existe)
{
    const int tamanho = TamanhoCampo<TLoginAcesso>(QStringLiteral("usuarioAcesso"));
    QString base = NomeLoginArmazenado(PrimeiroNome(nomePessoa.trimmed()));
    if (base.isEmpty())
        base = QStringLiteral("USUARIO");
    // The base is cut, never the suffix, since the suffix is what makes the name differ. With 12
    // characters, "MAXIMILIANO" and person 57 give "MAXIMILIA_57", then "MAXIMIL_57_2". qMax
    // matters because left() with a negative length returns the whole string.
    const auto comSufixo
        = [&](const QString &sufixo) -> QString { return base.left(qMax(0, tamanho - int(sufixo.size()))) + sufixo; };
    QString nome = base.left(tamanho);
    if (!existe(nome))
        return nome;
    const QString sufixo = QLatin1Char('_') + QString::number(pessoaID);
    nome = comSufixo(sufixo);
    // The counter starts at 2 because the plain suffix was the first try. The loop ends only when
    // existe answers false.
    for (int n = 2; existe(nome); ++n)
        nome = comSufixo(sufixo + QLatin1Char('_') + QString::number(n));
    return nome;
}

void TLoginAcesso::GravarUltimoBk()
{
    FUltimoBK = Agora();
}

QDateTime TLoginAcesso::LerUltimoBK() const
{
    return FUltimoBK.isValid() ? FUltimoBK : Agora();
}

void TLoginAcesso::Limpar()
{
    // Unlike CopiarColunas, this also forgets the time of the last backup. With Permissao empty,
    // VerificarPermissao pads it to all zeros at the next check.
    ID = 0;
    FuncID = 0;
    Usuario.clear();
    Senha.clear();
    Permissao.clear();
    FUltimoBK = QDateTime();
}

TLoginAcesso &UsuarioLogado()
{
    static TLoginAcesso usuario;
    return usuario;
}

bool PermissaoConcedida(TPermissaoAcesso permissao)
{
    if (UsuarioLogado().VerificarPermissao(permissao))
        return true;
    // The user is told here, so a caller only has to stop when it gets false.
    MsgSemPermissao();
    return false;
}

void MsgSemPermissao()
{
    TKVMsgBox::Msg(
        QStringLiteral("Sem Permissão Acesso"),
        QStringLiteral("Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais detalhes."),
        msgAtencao);
}
