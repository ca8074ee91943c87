#pragma once

#include "core/uFuncoes.h"
#include "platform/Database.h"

#include <QString>
#include <QVariant>

// Places for a test's database in tb_Pais, tb_Estado and tb_Cidade (with their accent-free
// twins). Each answers the ID of the row, found when the database already holds it (the
// shipped places), inserted otherwise.
namespace locais_teste {

inline int Localizar(const QString &sql, const QList<QPair<QString, QVariant>> &valores)
{
    Statement st(Database::named(QStringLiteral("BD")), sql);
    for (const auto &v : valores)
        st.bind(v.first, v.second);
    return st.next() ? st.value(0).toInt() : -1;
}

inline int Inserir(const QString &sql, const QList<QPair<QString, QVariant>> &valores)
{
    Database &db = Database::named(QStringLiteral("BD"));
    Statement st(db, sql);
    for (const auto &v : valores)
        st.bind(v.first, v.second);
    st.exec();
    return int(db.lastInsertId());
}

} // namespace locais_teste

// id > 0: the country of that ID (created with this name when missing).
inline int GravarPaisTeste(const QString &nome, int id = 0)
{
    using namespace locais_teste;
    if (id > 0) {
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

inline int GravarEstadoTeste(int paisID, const QString &sigla, const QString &nome)
{
    using namespace locais_teste;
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

inline int GravarCidadeTeste(int estadoID, const QString &nome)
{
    using namespace locais_teste;
    const int achado = Localizar(QStringLiteral("SELECT ID FROM tb_Cidade WHERE estadoID = :E AND nomeCidade = :N"),
                                 {{QStringLiteral("E"), estadoID}, {QStringLiteral("N"), nome}});
    if (achado > 0)
        return achado;
    return Inserir(
        QStringLiteral("INSERT INTO tb_Cidade (estadoID, nomeCidade, nomeCidade_NAOACENTO) "
                       "VALUES (:E, :N, :SEM)"),
        {{QStringLiteral("E"), estadoID}, {QStringLiteral("N"), nome}, {QStringLiteral("SEM"), RemoverAcentos(nome)}});
}
