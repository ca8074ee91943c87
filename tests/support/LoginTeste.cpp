/*
 * Creates people, employees and logins in the test database and can make one of them the logged
 * user. CriarLoginTeste inserts the person first, because the employee, login and AdminMaster rows
 * all carry its ID. EntrarTeste then loads the login into the object UsuarioLogado returns, while
 * LogarUsuarioTeste fills that object directly, without a login row.
 */
#include "tests/support/LoginTeste.h"

#include "core/uAdminMaster.h"
#include "core/uLoginAcesso.h"
#include "platform/Database.h"
#include "platform/PasswordHash.h"

int GravarLoginTeste(int pessoaID, const QString &usuario, const QString &senha, const QString &permissao)
{
    TLoginAcesso login;
    login.FuncID = pessoaID;
    login.Usuario = usuario;
    login.Senha = PasswordHash::hash(senha, 1000); // cheap: tests make many logins
    login.Permissao = permissao;
    // A failed save ends the program, so callers can use the returned ID without checking it.
    if (!login.Salvar(false))
        qFatal("Não foi possível gravar o login de teste");
    return login.ID;
}

int GravarAdminMasterTeste(int pessoaID)
{
    TAdminMaster admin;
    admin.PessoaID = pessoaID;
    if (!admin.Salvar(false))
        qFatal("Não foi possível gravar o AdminMaster de teste");
    return admin.ID;
}

int GravarPessoaTeste(const QString &nome, const QString &sexo, const QString &email)
{
    Database &db = Database::named(QStringLiteral("BD"));
    int id = 0;
    {
        Statement st(db,
                     QStringLiteral("INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO, email) "
                                    "VALUES ('PF', :NOME, :NOME, :EMAIL)"));
        st.bind(QStringLiteral("NOME"), nome).bind(QStringLiteral("EMAIL"), email);
        st.exec();
        id = int(db.lastInsertId());
    }
    // Without sexo no tb_Pessoa_Fisica row is made, as for the people CriarLoginTeste creates.
    if (!sexo.isEmpty()) {
        Statement st(db, QStringLiteral("INSERT INTO tb_Pessoa_Fisica (pessoaID, sexo) VALUES (:ID, :SEXO)"));
        st.bind(QStringLiteral("ID"), id).bind(QStringLiteral("SEXO"), sexo);
        st.exec();
    }
    return id;
}

LoginTeste CriarLoginTeste(const QString &usuario, const QString &senha, const QString &email, const QString &permissao,
                           bool adminMaster)
{
    Database &db = Database::named(QStringLiteral("BD"));
    LoginTeste r;
    r.Usuario = usuario;
    r.Senha = senha;
    r.PessoaID = GravarPessoaTeste(usuario.toUpper(), QString(), email);
    {
        Statement st(db, QStringLiteral("INSERT INTO tb_Funcionario (pessoaID) VALUES (:ID)"));
        st.bind(QStringLiteral("ID"), r.PessoaID);
        st.exec();
    }
    // The rights are a string with one character per permission. When permissao is empty it is
    // filled with '0', the same string LogarUsuarioTeste uses for a user with no rights.
    r.LoginID
        = GravarLoginTeste(r.PessoaID, usuario, senha,
                           permissao.isEmpty() ? QString(TLoginAcesso::QtdePermissao(), QLatin1Char('0')) : permissao);
    if (adminMaster)
        GravarAdminMasterTeste(r.PessoaID);
    return r;
}

LoginTeste EntrarTeste(const QString &usuario, const QString &senha, const QString &permissao, bool adminMaster)
{
    const LoginTeste r = CriarLoginTeste(usuario, senha, QString(), permissao, adminMaster);
    // The login is read back by ID, so its row must already be stored.
    UsuarioLogado().ObterDados(r.LoginID);
    return r;
}

LoginTeste EntrarTodosDireitosTeste()
{
    return EntrarTeste(QStringLiteral("ana"), QStringLiteral("senha1"), TLoginAcesso::PermissaoTotal());
}

QString HashSenhaGravado(int loginID)
{
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT senhaAcesso FROM tb_LoginAcesso WHERE ID = :ID"));
    st.bind(QStringLiteral("ID"), loginID);
    return st.next() ? st.value(0).toString() : QString();
}

void LogarUsuarioTeste(bool todosDireitos)
{
    // The AdminMaster row names person 999 while the user gets FuncID 7, so the logged user is not
    // the one named there.
    GravarAdminMasterTeste(999);
    TLoginAcesso &u = UsuarioLogado();
    u.FuncID = 7;
    u.Permissao = QString(TLoginAcesso::QtdePermissao(), todosDireitos ? QLatin1Char('1') : QLatin1Char('0'));
}
