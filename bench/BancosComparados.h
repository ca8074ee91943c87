#pragma once

// Two identical database files for a comparison: ours opened through the connection as "BD",
// the baseline's opened raw. Povoar writes the same rows into each (false stops with its reason
// printed); false, with the reason printed, when anything failed.
#include "core/uConexaoBD.h"
#include "db/CriarBanco.h"

#include <QString>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

inline bool PrepararBancos(const QString &nosso, const QString &bruto, sqlite3 *&db,
                           const std::function<bool(const QString &arquivo)> &Povoar)
{
    for (const QString &a : {nosso, bruto}) {
        QString erro;
        if (!CriarBancoDados(a, &erro)) {
            std::printf("banco não criado: %s\n", qPrintable(erro));
            return false;
        }
        if (Povoar && !Povoar(a))
            return false;
    }
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().ArquivoDados = nosso;
    if (!ConexaoBD().ConectarBD()) {
        std::printf("conexão falhou\n");
        return false;
    }
    sqlite3_open_v2(bruto.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 15000);
    return true;
}
