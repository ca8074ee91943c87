#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Places for a test's database in tb_Pais, tb_Estado and tb_Cidade (with their accent-free
// twins). Each answers the ID of the row, found when the database already holds it (the
// shipped places), inserted otherwise; tests compare with the stored names (Nome...Teste).

// id > 0: the country of that ID (created with this name when missing).
int GravarPaisTeste(const QString &nome, int id = 0);

int GravarEstadoTeste(int paisID, const QString &sigla, const QString &nome);

// A city already stored under another case or with other accents ("SÃO PAULO") is the same city.
int GravarCidadeTeste(int estadoID, const QString &nome);

// How the picker and the address texts show a stored place: the country's name, the state as
// "name - UF", the city's name.
QString NomePaisTeste(int id);
QString NomeEstadoTeste(int id);
QString NomeCidadeTeste(int id);
