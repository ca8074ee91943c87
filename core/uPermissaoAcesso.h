#pragma once

#include <QString>
#include <QVector>

// The access rights. The ordinal is the position of the right's character in the stored
// permission string (permissoesAcesso): never reorder, only append. Its type is fixed so that a
// header taking a right declares it alone (enum TPermissaoAcesso : int;).
enum TPermissaoAcesso : int {
    paAgendaAcesso,                  // 0
    paAgendaVisualizarDetalheBasico, // 1
    paAgendaVisualizarPerfil,        // 2
    paProdutoAcesso,                 // 3
    paProdutoIncluir,                // 4
    paProdutoEditar,                 // 5
    paProdutoDeletar,                // 6
    paServicoAcesso,                 // 7
    paServicoIncluir,                // 8
    paServicoEditar,                 // 9
    paServicoDeletar,                // 10
    paFabricanteAcesso,              // 11
    paFabricanteIncluir,             // 12
    paFabricanteEditar,              // 13
    paFabricanteDeletar,             // 14
    paFornecedorAcesso,              // 15
    paFornecedorIncluir,             // 16
    paFornecedorEditar,              // 17
    paFornecedorDeletar,             // 18
    paClienteAcesso,                 // 19
    paClienteIncluir,                // 20
    paClienteEditar,                 // 21
    paClienteDeletar,                // 22
    paFuncionarioAcesso,             // 23
    paFuncionarioIncluir,            // 24
    paFuncionarioEditar,             // 25
    paFuncionarioDeletar,            // 26
    paFinanceiroAcesso,              // 27
    paFinanceiroIncluir,             // 28
    paFinanceiroEditar,              // 29
    paFinanceiroDeletar,             // 30
    paControlePermissaoAcesso,       // 31
    paControlePermissaoIncluir,      // 32
    paControlePermissaoEditar,       // 33
    paControlePermissaoDeletar,      // 34
    paUsuarioAlterarSenha,           // 35
    paUsuarioTrocarUsuario,          // 36
    paSistemaConfiguracoes,          // 37
    paSistemaBackup,                 // 38
    paSistemaAtualizacoes,           // 39
    paCadastroTercIncluir,           // 40
    paCadastroTercEditar,            // 41
    paCadastroTercDeletar,           // 42
    paInfoEmpresaAcesso,             // 43
    paOrcamentoAcesso,               // 44
    paOrcamentoIncluir,              // 45
    paOrcamentoEditar,               // 46
    paOrcamentoRevisao               // 47
};

// Number of rights, and the length of a full permission string.
inline constexpr int QtdePermissoesAcesso = 48;
static_assert(paOrcamentoRevisao + 1 == QtdePermissoesAcesso, "the permission string has one character per right");

// One flag per right, index = ordinal.
using TAcesso = QVector<bool>;

// How access control shows the rights: groups in screen order, each with its rights in
// ordinal order, and the caption of every right.
struct TGrupoPermissao
{
    QString Nome;
    QVector<TPermissaoAcesso> Permissoes;
};
const QVector<TGrupoPermissao> &GruposPermissao();
QString LegendaPermissao(TPermissaoAcesso permissao);

// The flags of a stored permission string: one per right; positions beyond its end, and any
// character but "1", are not granted.
TAcesso LerPermissao(const QString &permissao);
// A detailed right needs its area's access right: ticks the access right of every area with a
// detailed right ticked ("Visualizar Perfil Completo" of the phone book also needs its basic
// details). Only ticks, never clears; flags beyond the rights are left alone.
TAcesso MarcarDependencias(TAcesso acesso);
