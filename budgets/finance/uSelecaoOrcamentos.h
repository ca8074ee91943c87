#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// An approved budget a receivable can be made for.
struct TOrcamentoAprovado
{
    QString NOrcamento; // the number, with " (RV-r)" from revision 1 on
    QDate Data;
    QString Cliente;
    int ClienteID = 0;
    double Valor = 0;
};

// Every approved budget, newest first. Engine failures reach the caller as DatabaseError.
QVector<TOrcamentoAprovado> OrcamentosAprovados();
