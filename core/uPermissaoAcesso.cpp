/*
 * Supplies access control with the captions, the groups and the flags of the rights. The ordinal
 * of TPermissaoAcesso is the shared index of Legendas, of a TAcesso and of the stored string, so a
 * new right needs its caption at the same position, a place in a group and, if it depends on
 * another right, a row in MarcarDependencias. LerPermissao turns a string into flags, and
 * TLoginAcesso::GerarPermissao turns flags back into a string.
 */
#include "core/uPermissaoAcesso.h"

#include <array>

namespace {
// Caption of each right, by ordinal.
const std::array<const char *, QtdePermissoesAcesso> Legendas = {
    "Acesso", "Visualizar Detalhes Básicos", "Visualizar Perfil Completo",   // Agenda
    "Acesso", "Incluir", "Editar", "Deletar",                               // Produto
    "Acesso", "Incluir", "Editar", "Deletar",                               // Serviço
    "Acesso", "Incluir", "Editar", "Deletar",                               // Fabricante
    "Acesso", "Incluir", "Editar", "Deletar",                               // Fornecedor
    "Acesso", "Incluir", "Editar", "Deletar",                               // Cliente
    "Acesso", "Incluir", "Editar", "Deletar",                               // Funcionário
    "Acesso", "Incluir", "Editar", "Deletar",                               // Financeiro
    "Acesso", "Incluir Usuário", "Editar Usuário", "Deletar Usuário",       // Controle Acesso
    "Alterar Senha", "Trocar Usuário",                                      // Usuários
    "Acesso Configurações", "Fazer Backup", "Verificar Atualizações",       // Sistema
    "Incluir", "Editar", "Deletar",                                         // Cadastro Terceiros
    "Acesso",                                                               // Informações Empresa
    "Acesso", "Incluir", "Editar", "Criar Revisão"                          // Orçamento
};

// Both ends are included: Faixa(3, 6) gives the four product rights, and equal ends give a single
// right. It relies on the rights of an area having consecutive ordinals.
QVector<TPermissaoAcesso> Faixa(int de, int ate)
{
    QVector<TPermissaoAcesso> r;
    for (int i = de; i <= ate; ++i)
        r << TPermissaoAcesso(i);
    return r;
}
} // namespace

const QVector<TGrupoPermissao> &GruposPermissao()
{
    // The order here is the screen's, not the ordinal one: "Usuários" (35 to 36) stands before
    // "Controle Acesso" (31 to 34). Together the ranges cover each ordinal from 0 to 47 once. A
    // right appended later to an existing area falls outside that area's range and has to be added
    // to its list separately.
    static const QVector<TGrupoPermissao> grupos = {
        {QStringLiteral("Agenda"), Faixa(paAgendaAcesso, paAgendaVisualizarPerfil)},
        {QStringLiteral("Produto"), Faixa(paProdutoAcesso, paProdutoDeletar)},
        {QStringLiteral("Serviço"), Faixa(paServicoAcesso, paServicoDeletar)},
        {QStringLiteral("Fabricante"), Faixa(paFabricanteAcesso, paFabricanteDeletar)},
        {QStringLiteral("Fornecedor"), Faixa(paFornecedorAcesso, paFornecedorDeletar)},
        {QStringLiteral("Cliente"), Faixa(paClienteAcesso, paClienteDeletar)},
        {QStringLiteral("Funcionário"), Faixa(paFuncionarioAcesso, paFuncionarioDeletar)},
        {QStringLiteral("Financeiro"), Faixa(paFinanceiroAcesso, paFinanceiroDeletar)},
        {QStringLiteral("Usuários"), Faixa(paUsuarioAlterarSenha, paUsuarioTrocarUsuario)},
        {QStringLiteral("Controle Acesso"), Faixa(paControlePermissaoAcesso, paControlePermissaoDeletar)},
        {QStringLiteral("Informações Empresa"), Faixa(paInfoEmpresaAcesso, paInfoEmpresaAcesso)},
        {QStringLiteral("Sistema"), Faixa(paSistemaConfiguracoes, paSistemaAtualizacoes)},
        {QStringLiteral("Cadastro Terceiros (Categorias, Profissao, ...)"),
         Faixa(paCadastroTercIncluir, paCadastroTercDeletar)},
        {QStringLiteral("Orçamento"), Faixa(paOrcamentoAcesso, paOrcamentoRevisao)},
    };
    return grupos;
}

QString LegendaPermissao(TPermissaoAcesso permissao)
{
    const int i = int(permissao);
    // An int cast to the enum can hold any value, so the index is checked before the array is
    // read; an unknown right has an empty caption.
    if (i < 0 || i >= QtdePermissoesAcesso)
        return QString();
    // Ordinal 36 gives "Trocar Usuário". The area is not part of the caption: "Incluir" repeats
    // across areas and is told apart only by its group's name.
    return QString::fromUtf8(Legendas[size_t(i)]);
}

TAcesso LerPermissao(const QString &permissao)
{
    TAcesso r(QtdePermissoesAcesso, false);
    // Stops at the shorter of the two lengths: "101" sets flags 0 and 2, and the other 45 stay
    // false.
    for (int i = 0; i < QtdePermissoesAcesso && i < permissao.size(); ++i)
        r[i] = permissao.at(i) == QLatin1Char('1');
    return r;
}

TAcesso MarcarDependencias(TAcesso acesso)
{
    // acesso is a copy, so the caller's flags stay as they were. A shorter list is extended first
    // because the loop below indexes it by ordinal.
    if (acesso.size() < QtdePermissoesAcesso)
        acesso.resize(QtdePermissoesAcesso, false);
    // Each right with the right it needs.
    struct TDependencia
    {
        TPermissaoAcesso Direito;
        TPermissaoAcesso Requer;
    };
    // The profile row must stand before the basic details row. With only flag 2 set, the first row
    // sets flag 1 and the second then sets flag 0; swapped, flag 0 would stay false. Rights
    // without a row, such as those of "Sistema" or "Cadastro Terceiros", depend on nothing.
    static const TDependencia dependencias[] = {
        {paAgendaVisualizarPerfil, paAgendaVisualizarDetalheBasico},
        {paAgendaVisualizarDetalheBasico, paAgendaAcesso},
        {paProdutoIncluir, paProdutoAcesso},
        {paProdutoEditar, paProdutoAcesso},
        {paProdutoDeletar, paProdutoAcesso},
        {paServicoIncluir, paServicoAcesso},
        {paServicoEditar, paServicoAcesso},
        {paServicoDeletar, paServicoAcesso},
        {paFabricanteIncluir, paFabricanteAcesso},
        {paFabricanteEditar, paFabricanteAcesso},
        {paFabricanteDeletar, paFabricanteAcesso},
        {paFornecedorIncluir, paFornecedorAcesso},
        {paFornecedorEditar, paFornecedorAcesso},
        {paFornecedorDeletar, paFornecedorAcesso},
        {paClienteIncluir, paClienteAcesso},
        {paClienteEditar, paClienteAcesso},
        {paClienteDeletar, paClienteAcesso},
        {paFuncionarioIncluir, paFuncionarioAcesso},
        {paFuncionarioEditar, paFuncionarioAcesso},
        {paFuncionarioDeletar, paFuncionarioAcesso},
        {paFinanceiroIncluir, paFinanceiroAcesso},
        {paFinanceiroEditar, paFinanceiroAcesso},
        {paFinanceiroDeletar, paFinanceiroAcesso},
        {paControlePermissaoIncluir, paControlePermissaoAcesso},
        {paControlePermissaoEditar, paControlePermissaoAcesso},
        {paControlePermissaoDeletar, paControlePermissaoAcesso},
        {paOrcamentoIncluir, paOrcamentoAcesso},
        {paOrcamentoEditar, paOrcamentoAcesso},
        {paOrcamentoRevisao, paOrcamentoAcesso},
    };
    // In this order a chain (profile -> basic details -> access) is followed in one pass.
    for (const TDependencia &d : dependencias)
        if (acesso[d.Direito])
            acesso[d.Requer] = true;
    // An access right cannot stay off while a right that needs it is on: flag 5 (edit product) set
    // and flag 3 clear comes back with both set. To take an area away, its detailed rights must be
    // cleared too.
    return acesso;
}
