#pragma once

// Clients and their contacts made for a test, straight into the tables.

#include "platform/Database.h"
#include "tests/support/TesteApoio.h"

#include <QComboBox>
#include <QString>
#include <QUuid>

// A client: tb_Pessoa, its natural- or legal-person row with the document, and tb_Cliente.
inline int GravarClienteTeste(const QString &nome, bool pj = false, bool ativo = true,
                              const QString &documento = QString(), const QString &email = QString())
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

// An additional contact of a legal entity; answers its guid.
inline QString GravarContatoTeste(int pessoaID, const QString &nome, const QString &email = QString(),
                                  const QString &dd = QString(), const QString &telefone = QString())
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

// Picks the entry with that text as a user would (the combo's activated signal runs).
inline void Escolher(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}
