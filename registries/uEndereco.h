#pragma once

#include "core/uKVORM.h"

// A street address (tb_Endereco), stored once and shared by the persons and the own company
// that point to it; they keep the house number and complement themselves. Never deleted by
// the program.
class TEndereco : public TKVORM
{
public:
    int ID = 0;
    int TipoLogradouroID = 0;
    QString Logradouro;
    int CidadeID = 0;
    int BairroID = 0;
    QString CEP; // "00000-000" when the user ignored it; free text for other countries

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Display texts of stored address ID: CEP, street type and name, city, "state - UF" and
    // neighbourhood; all empty when there is no such address. Database errors reach the caller.
    void VisualizarEndereco(int ID, QString &CEP, QString &Logradouro, QString &Cidade, QString &Estado,
                            QString &Bairro) const;

    // The key of the address with the same street type, street, city, neighbourhood and CEP
    // (two CEPs of one long street stay two addresses); -1 when none.
    static int LocalizarID(int tipoLogradouroID, const QString &logradouro, int cidadeID, int bairroID,
                           const QString &cep);
};

// What the address picker hands over to be found or stored.
struct TDadosEndereco
{
    int TipoLogradouroID = -1;
    QString Logradouro;
    int CidadeID = -1;
    QString Bairro; // by name: created under the city when new
    QString CEP;
};

// The stored address of those data, created (with its neighbourhood when new) in one
// transaction when there is none. Answers its key, or -1 with the cause in erro.
int LocalizarOuCriarEndereco(const TDadosEndereco &dados, QString *erro = nullptr);
