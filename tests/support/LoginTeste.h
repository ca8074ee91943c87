#pragma once

#include <QString>

// A login made for a test: an employee (tb_Pessoa and tb_Funcionario rows) and its login row.
struct LoginTeste
{
    int PessoaID = 0;
    int LoginID = 0;
    QString Usuario;
    QString Senha; // as typed
};

// A login row of the person with that password (stored as a cheap hash) and rights; answers
// its ID. Needs the test's database open (PastaTeste).
int GravarLoginTeste(int pessoaID, const QString &usuario, const QString &senha, const QString &permissao);

// The AdminMaster row naming the person; answers its ID.
int GravarAdminMasterTeste(int pessoaID);

// A natural person (tb_Pessoa, and tb_Pessoa_Fisica when sexo is given); answers its ID.
int GravarPessoaTeste(const QString &nome, const QString &sexo = QString(), const QString &email = QString());

// Makes an employee with that e-mail and a login with that password (stored as a hash) and
// rights; the AdminMaster row too when asked. Needs the test's database open (PastaTeste).
LoginTeste CriarLoginTeste(const QString &usuario, const QString &senha, const QString &email = QString(),
                           const QString &permissao = QString(), bool adminMaster = false);

// CriarLoginTeste, then that login read in as the logged user (UsuarioLogado).
LoginTeste EntrarTeste(const QString &usuario, const QString &senha, const QString &permissao = QString(),
                       bool adminMaster = false);

// "ana" ("senha1") with every right, logged in.
LoginTeste EntrarTodosDireitosTeste();

// The stored password hash of a login.
QString HashSenhaGravado(int loginID);

// A logged user with every right (or none).
void LogarUsuarioTeste(bool todosDireitos = true);
