/*
 * Writes client and contact rows with plain SQL on the test connection, without the application's
 * own save code, and picks combo entries the way a user does. A client is three rows tied together
 * by the key of its tb_Pessoa row, which is also what callers get back and pass on for contacts.
 */
#include "tests/support/ClienteTeste.h"

#include "platform/Database.h"
#include "tests/support/BancoTeste.h"

#include <QComboBox>
#include <QTest>
#include <QUuid>

int GravarClienteTeste(const QString &nome, bool pj, bool ativo, const QString &documento, const QString &email)
{
    Database &db = BDTeste();
    Statement p(db,
                QStringLiteral("INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO, ativo, email) "
                               "VALUES (:TIPO, :NOME, :NOME, :ATIVO, :EMAIL)"));
    p.bind(QStringLiteral("TIPO"), pj ? QStringLiteral("PJ") : QStringLiteral("PF"))
        .bind(QStringLiteral("NOME"), nome)
        .bind(QStringLiteral("ATIVO"), ativo ? 1 : 0)
        .bind(QStringLiteral("EMAIL"), email);
    p.exec();
    // Read before the next INSERT, which could replace the connection's last key; both rows below
    // refer to this one.
    const int id = int(db.lastInsertId());
    Statement d(db,
                pj ? QStringLiteral("INSERT INTO tb_Pessoa_Juridica (pessoaID, cnpj) VALUES (:ID, :DOC)")
                   : QStringLiteral("INSERT INTO tb_Pessoa_Fisica (pessoaID, cpf) VALUES (:ID, :DOC)"));
    d.bind(QStringLiteral("ID"), id).bind(QStringLiteral("DOC"), documento);
    d.exec();
    Statement c(db, QStringLiteral("INSERT INTO tb_Cliente (pessoaID) VALUES (:ID)"));
    c.bind(QStringLiteral("ID"), id);
    c.exec();
    return id;
}

QString GravarContatoTeste(int pessoaID, const QString &nome, const QString &email, const QString &dd,
                           const QString &telefone)
{
    const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Statement st(BDTeste(),
                 QStringLiteral("INSERT INTO tb_ContatoAdicional (guid, pessoaID, nome, email, ddNumero, "
                                "telefone) VALUES (:G, :P, :N, :E, :DD, :T)"));
    st.bind(QStringLiteral("G"), guid)
        .bind(QStringLiteral("P"), pessoaID)
        .bind(QStringLiteral("N"), nome)
        .bind(QStringLiteral("E"), email)
        .bind(QStringLiteral("DD"), dd)
        .bind(QStringLiteral("T"), telefone);
    st.exec();
    return guid;
}

void Escolher(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    // On a missing text QVERIFY2 fails the test but returns from this function only, so the
    // caller's next lines still run.
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so handlers that wait for a user's choice
    // need this line.
    Q_EMIT combo->activated(i);
}
