/*
 * Finds or inserts countries, states and cities in the "BD" database and reads their names back.
 * Each Gravar function first looks the place up through Localizar and calls Inserir only when
 * nothing matches, so repeating a call gives the same ID. A state needs its country's ID and a
 * city its state's, so they are made in that order.
 */
#include "tests/support/LocaisTeste.h"

#include "core/uFuncoes.h"
#include "platform/Database.h"

namespace locais_teste {

// Answers the first column of the first row, or -1 when the query finds nothing. Callers rely on
// real IDs being above zero to tell the two apart.
int Localizar(const QString &sql, const QList<QPair<QString, QVariant>> &valores)
{
    Statement st(Database::named(QStringLiteral("BD")), sql);
    for (const auto &v : valores)
        st.bind(v.first, v.second);
    return st.next() ? st.value(0).toInt() : -1;
}

int Inserir(const QString &sql, const QList<QPair<QString, QVariant>> &valores)
{
    Database &db = Database::named(QStringLiteral("BD"));
    Statement st(db, sql);
    for (const auto &v : valores)
        st.bind(v.first, v.second);
    // lastInsertId belongs to the connection, so it is read right after this insert, before
    // another one can change it.
    st.exec();
    return int(db.lastInsertId());
}

QString Texto(const QString &sql, int id)
{
    Statement st(Database::named(QStringLiteral("BD")), sql);
    st.bind(QStringLiteral("ID"), id);
    // An ID with no row gives an empty string, not an error.
    return st.next() ? st.value(0).toString() : QString();
}

} // namespace locais_teste

int GravarPaisTeste(const QString &nome, int id)
{
    using namespace locais_teste;
    if (id > 0) {
        // With an explicit ID only the ID is looked up: a row that already has it keeps its stored
        // name, and nome is ignored.
        if (Localizar(QStringLiteral("SELECT ID FROM tb_Pais WHERE ID = :ID"), {{QStringLiteral("ID"), id}}) < 0)
            Inserir(
                QStringLiteral("INSERT INTO tb_Pais (ID, nomePais, nomePais_NAOACENTO) VALUES (:ID, :N, :S)"),
                {{QStringLiteral("ID"), id}, {QStringLiteral("N"), nome}, {QStringLiteral("S"), RemoverAcentos(nome)}});
        return id;
    }
    const int achado
        = Localizar(QStringLiteral("SELECT ID FROM tb_Pais WHERE nomePais = :N"), {{QStringLiteral("N"), nome}});
    if (achado > 0)
        return achado;
    return Inserir(QStringLiteral("INSERT INTO tb_Pais (nomePais, nomePais_NAOACENTO) VALUES (:N, :S)"),
                   {{QStringLiteral("N"), nome}, {QStringLiteral("S"), RemoverAcentos(nome)}});
}

int GravarEstadoTeste(int paisID, const QString &sigla, const QString &nome)
{
    using namespace locais_teste;
    // The state is matched by country and siglaUF alone, so an existing row is returned even if
    // its name differs from nome.
    const int achado = Localizar(QStringLiteral("SELECT ID FROM tb_Estado WHERE paisID = :P AND siglaUF = :S"),
                                 {{QStringLiteral("P"), paisID}, {QStringLiteral("S"), sigla}});
    if (achado > 0)
        return achado;
    return Inserir(QStringLiteral("INSERT INTO tb_Estado (paisID, siglaUF, nomeEstado, nomeEstado_NAOACENTO) "
                                  "VALUES (:P, :S, :N, :SEM)"),
                   {{QStringLiteral("P"), paisID},
                    {QStringLiteral("S"), sigla},
                    {QStringLiteral("N"), nome},
                    {QStringLiteral("SEM"), RemoverAcentos(nome)}});
}

int GravarCidadeTeste(int estadoID, const QString &nome)
{
    using namespace locais_teste;
    // Both sides are compared without accents and in capitals: "São Paulo" becomes "SAO PAULO"
    // before it is bound. The search stays within one state, so the same city name in another
    // state gets its own row.
    const int achado
        = Localizar(QStringLiteral("SELECT ID FROM tb_Cidade WHERE estadoID = :E AND UPPER(nomeCidade_NAOACENTO) = :N"),
                    {{QStringLiteral("E"), estadoID}, {QStringLiteral("N"), RemoverAcentos(nome).toUpper()}});
    if (achado > 0)
        return achado;
    return Inserir(
        QStringLiteral("INSERT INTO tb_Cidade (estadoID, nomeCidade, nomeCidade_NAOACENTO) "
                       "VALUES (:E, :N, :SEM)"),
        {{QStringLiteral("E"), estadoID}, {QStringLiteral("N"), nome}, {QStringLiteral("SEM"), RemoverAcentos(nome)}});
}

QString NomePaisTeste(int id)
{
    return locais_teste::Texto(QStringLiteral("SELECT nomePais FROM tb_Pais WHERE ID = :ID"), id);
}

QString NomeEstadoTeste(int id)
{
    return locais_teste::Texto(QStringLiteral("SELECT nomeEstado || ' - ' || siglaUF FROM tb_Estado WHERE ID = :ID"),
                               id);
}

QString NomeCidadeTeste(int id)
{
    return locais_teste::Texto(QStringLiteral("SELECT nomeCidade FROM tb_Cidade WHERE ID = :ID"), id);
}
