#pragma once

#include "registries/uTiposPessoa.h"

#include <QString>

// What an opener hands a person's record form (TFormCliente, TFormFornecedor, TFormFabricante,
// TFormFuncionario), reached by its registered name, and reads back once it closed.
struct TParamCadastroPessoa
{
    int Status = 0; // 0 new, 1 edit, 2 view
    int IDPessoa = -1; // tb_Pessoa id, to edit or view; the new person's id afterwards
    TCVTipoPessoa TipoPessoaSelecionada = tpPF;
    bool RegistroAlterado = false; // at least one save succeeded
};

// The registered name of a role's record form ("TFormCliente"); empty for caEmpresa.
inline QString FormularioCadastroPapel(TTipoCad papel)
{
    switch (papel) {
    case caFornecedor:
        return QStringLiteral("TFormFornecedor");
    case caCliente:
        return QStringLiteral("TFormCliente");
    case caFuncionario:
        return QStringLiteral("TFormFuncionario");
    case caFabricante:
        return QStringLiteral("TFormFabricante");
    case caEmpresa:
        break;
    }
    return QString();
}
