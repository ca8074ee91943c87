#include "tests/support/BancoTeste.h"

#include "platform/Database.h"

Database &BDTeste()
{
    return Database::named(QStringLiteral("BD"));
}

QVariant ValorSQL(const QString &sql)
{
    Statement st(BDTeste(), sql);
    return st.next() ? st.value(0) : QVariant();
}

int ContarLinhas(const QString &tabela, const QString &onde)
{
    return ValorSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, onde)).toInt();
}
