/*
 * Holds the main window's commands, toolbar pages and background menu as constant data, apart from
 * the widgets that show them. Each list is a static local of its accessor, built at the first call
 * and handed out by const reference, so pointers into it stay valid while the program runs.
 * TFaixaComandos makes a tab per entry of PaginasPrincipal and fills it with the commands whose
 * Pagina equals the tab's text. Menu items name a button, and ComandoPrincipal turns such a name
 * back into the full command. Names and page texts are therefore keys, and must agree letter for
 * letter between the lists.
 */
#include "core/forms/uComandosPrincipal.h"

#include "core/uPermissaoAcesso.h"

namespace {

using A = TAcaoComando;

// Arguments go by position. Imagem and permissao are both plain int and stand side by side, so
// swapping them still compiles: "Novo Orçamento" passes 13 as its image and paOrcamentoAcesso as
// its right. A permissao of -1 makes ChecaPermissao() false.
TComandoPrincipal Cmd(const char *nome, const char *legenda, const char *pagina, const char *grupo, int imagem,
                      int permissao, bool cabecalho, TAcaoComando acao, const char *alvo, const char *dica)
{
    // The braces fill TComandoPrincipal in the order its fields are declared, so a field added or
    // moved there has to be added or moved here too. The texts are decoded as UTF-8 because they
    // hold accents: read as Latin-1, the "ç" of "Orçamento" would become two characters and the
    // command would no longer match its page.
    return {QString::fromUtf8(nome),
            QString::fromUtf8(legenda),
            QString::fromUtf8(pagina),
            QString::fromUtf8(grupo),
            imagem,
            permissao,
            cabecalho,
            acao,
            QString::fromUtf8(alvo),
            QString::fromUtf8(dica)};
}

} // namespace

// The position in this list is the tab's index in the toolbar, and the first entry is the page
// built at start-up. A command whose Pagina is not listed here gets no button, though
// ComandoPrincipal still finds it.
const QStringList &PaginasPrincipal()
{
    // Renaming a page means changing the text here and in each of its commands below.
    static const QStringList paginas {
        QStringLiteral("Orçamento"),  QStringLiteral("Cadastro"), QStringLiteral("Empresa"),
        QStringLiteral("Financeiro"), QStringLiteral("Usuário"),  QStringLiteral("Utilitários"),
        QStringLiteral("Sistema"),    QStringLiteral("Ajuda"),
    };
    return paginas;
}

// The order of the entries is the order on screen: buttons follow it inside a group, and groups
// follow the first command that names them. On "Cadastro", for example, "Pessoas" comes first with
// three buttons, then "Produtos e Serviços" with two. A Nome should occur once, since it is the
// key for finding both the command and its button. The Alvo of a Formulario entry has to equal the
// name under which that form is registered, as "TFormBackup" does.
const QVector<TComandoPrincipal> &ComandosPrincipal()
{
    // Images are indexes of ImgLista64.
    static const QVector<TComandoPrincipal> comandos {
        Cmd("AdvBtnNovoOrc", "Novo Orçamento", "Orçamento", "Orçamentos", 13, paOrcamentoAcesso, true, A::Formulario,
            "TFormWizardOrc", "Cria um novo orçamento de quadros e painéis"),
        Cmd("AdvBtnAbrirOrc", "Abrir Orçamento", "Orçamento", "Orçamentos", 12, paOrcamentoAcesso, true, A::Formulario,
            "TFormListagemOrcamento", "Lista, abre e revisa os orçamentos"),

        Cmd("AdvBtnCadCliente", "Cliente", "Cadastro", "Pessoas", 0, paClienteAcesso, false, A::Formulario,
            "TFormListagemClientes", "Cadastro de clientes"),
        Cmd("AdvBtnCadFornecedores", "Fornecedor", "Cadastro", "Pessoas", 4, paFornecedorAcesso, false, A::Formulario,
            "TFormListagemFornecedores", "Cadastro de fornecedores"),
        Cmd("AdvBtnCadFabricante", "Fabricante", "Cadastro", "Pessoas", 3, paFabricanteAcesso, false, A::Formulario,
            "TFormListagemFabricantes", "Cadastro de fabricantes"),
        Cmd("AdvBtnCadProduto", "Produto", "Cadastro", "Produtos e Serviços", 5, paProdutoAcesso, false, A::Formulario,
            "TFormListagemProdutos", "Cadastro de produtos"),
        Cmd("AdvBtnCadServico", "Serviço", "Cadastro", "Produtos e Serviços", 19, paServicoAcesso, false, A::Formulario,
            "TFormListagemServicos", "Cadastro de serviços"),

        Cmd("AdvBtnEmpInfo", "Inf. Empresa", "Empresa", "Empresa", 20, paInfoEmpresaAcesso, false, A::Formulario,
            "TFormCadEmpresa", "Dados da empresa"),
        Cmd("AdvBtnCadFuncionario", "Funcionário", "Empresa", "Empresa", 1, -1, false, A::Formulario,
            "TFormListagemFuncionario", "Cadastro de funcionários"),

        Cmd("AdvBtnFinancPagar", "Contas Pagar", "Financeiro", "Contas", 8, paFinanceiroAcesso, false, A::Formulario,
            "TFormListagemCP", "Contas a pagar"),
        Cmd("AdvBtnFinancReceber", "Contas Receber", "Financeiro", "Contas", 9, paFinanceiroAcesso, false,
            A::Formulario, "TFormListagemCR", "Contas a receber"),
        Cmd("AdvBtnMovFinanceira", "Extrato / Movimentação", "Financeiro", "Movimentação", 26, paFinanceiroAcesso, true,
            A::Formulario, "TFormMovimentacaoFinanceira", "Extrato e movimentação financeira"),

        Cmd("AdvBtnUsuarioTrocar", "Trocar Usuário", "Usuário", "Sessão", 7, paUsuarioTrocarUsuario, false,
            A::Formulario, "TFormTrocarUsuario", "Troca o usuário logado por outro"),
        Cmd("AdvBtnUsuarioAlterar", "Alterar Senha", "Usuário", "Sessão", 6, paUsuarioAlterarSenha, false,
            A::Formulario, "TFormAlterarSenha", "Altera a senha do usuário logado"),
        Cmd("AdvBtnEmpAcesso", "Controle de Acesso", "Usuário", "Administração", 21, paControlePermissaoAcesso, false,
            A::Formulario, "TFormControleAcesso", "Logins e permissões dos usuários"),
        Cmd("AdvBtnTransfAdmin", "Transf. AdminMaster", "Usuário", "Administração", 23, -1, false, A::Formulario,
            "TFormTransferenciaAdmin", "Transfere a titularidade de AdminMaster"),

        Cmd("AdvBtnUtilCalculadora", "Calculadora", "Utilitários", "Ferramentas", 11, -1, false, A::Janela, "",
            "Calculadora"),
        Cmd("AdvBtnUtilBlocoNotas", "Bloco de Anotações", "Utilitários", "Ferramentas", 10, -1, false, A::Formulario,
            "TFormBlocoNotas", "Anotações pessoais"),
        Cmd("AdvBtnUtilAgendaTel", "Agenda Telefônica", "Utilitários", "Ferramentas", 2, paAgendaAcesso, true,
            A::Formulario, "TFormAgenda", "Agenda telefônica"),

        Cmd("AdvBtnConfig", "Configurações", "Sistema", "Sistema", 16, paSistemaConfiguracoes, false, A::Formulario,
            "TFormConfiguracoes", "Configurações do sistema"),
        Cmd("AdvBtnAtualizar", "Verificar Atualizações", "Sistema", "Sistema", 25, -1, false, A::Rotina,
            RotinaVerificarAtualizacao, "Procura uma versão mais nova do Tavolite"),
        Cmd("AdvBtnSair", "Sair", "Sistema", "Sistema", 15, -1, false, A::Janela, "", "Sai do sistema"),
        Cmd("AdvBtnBackup", "Backup", "Sistema", "Banco de Dados", 22, paSistemaBackup, false, A::Formulario,
            "TFormBackup", "Faz uma cópia de segurança dos dados"),
        // Restoring and repairing replace the company's data: the backup right, as for the backup.
        Cmd("AdvBtnRestaurar", "Restaurar Backup", "Sistema", "Banco de Dados", 24, paSistemaBackup, false,
            A::Formulario, "TFormRestaurarBackup", "Restaura uma cópia de segurança"),
        Cmd("AdvBtnReparar", "Reparar BD", "Sistema", "Banco de Dados", 29, paSistemaBackup, false, A::Formulario,
            "TFormRepararBD", "Repara o arquivo do banco de dados"),

        Cmd("AdvBtnAjuda", "Manual", "Ajuda", "Ajuda", 18, -1, false, A::Janela, "", "Manual do sistema"),
        Cmd("AdvBtnAjudaPDF", "Manual PDF", "Ajuda", "Ajuda", 27, -1, false, A::Janela, "", "Manual do sistema em PDF"),
        Cmd("AdvBtnSobre", "Sobre Sistema", "Ajuda", "Ajuda", 28, -1, false, A::Formulario, "TFormSobre",
            "Sobre o Tavolite"),
    };
    // A reference, not a copy: the toolbar and ComandoPrincipal keep or return addresses of these
    // elements, which would dangle if they pointed into a temporary vector.
    return comandos;
}

// A linear search by exact, case-sensitive name; with a repeated name the first entry wins. The
// pointer refers to the shared table, so the caller must not delete it and has to test it for
// nullptr before use.
const TComandoPrincipal *ComandoPrincipal(const QString &nome)
{
    // The loop variable must stay a reference: its address is what gets returned, and the address
    // of a loop copy would be dead on return.
    for (const TComandoPrincipal &c : ComandosPrincipal())
        if (c.Nome == nome)
            return &c;
    return nullptr;
}

// The list is flat, and Submenu does the nesting: items with the same caption there belong to one
// submenu. The order of entries is the order of items, so the separator carrying "Cadastro" falls
// between "Serviço" and "Fabricante" inside that submenu, while one with no Submenu divides the
// top level.
const QVector<TItemMenuPrincipal> &MenuTelaInicial()
{
    // Fields go in the order Nome, Legenda, Submenu, Botao. "P1", for example, names
    // AdvBtnCadProduto, which leads to TFormListagemProdutos and the right paProdutoAcesso, so
    // neither is repeated here. A1 and A3 name no button and depend on the main window knowing
    // their names.
    static const QVector<TItemMenuPrincipal> itens {
        {QStringLiteral("A1"), QStringLiteral("Mostrar Alerta de Notificação"), {}, {}},
        {QStringLiteral("A3"), QStringLiteral("Ativar Qtde Usuários Conectados (Tempo Real)"), {}, {}},
        {{}, {}, {}, {}},
        {QStringLiteral("N2"), QStringLiteral("Novo Orçamento"), QStringLiteral("Orçamento"),
         QStringLiteral("AdvBtnNovoOrc")},
        {QStringLiteral("A2"), QStringLiteral("Abrir Orçamento"), QStringLiteral("Orçamento"),
         QStringLiteral("AdvBtnAbrirOrc")},
        {QStringLiteral("P1"), QStringLiteral("Produto"), QStringLiteral("Cadastro"),
         QStringLiteral("AdvBtnCadProduto")},
        {QStringLiteral("MIS1"), QStringLiteral("Serviço"), QStringLiteral("Cadastro"),
         QStringLiteral("AdvBtnCadServico")},
        {{}, {}, QStringLiteral("Cadastro"), {}},
        {QStringLiteral("MIF1"), QStringLiteral("Fabricante"), QStringLiteral("Cadastro"),
         QStringLiteral("AdvBtnCadFabricante")},
        {QStringLiteral("MIF2"), QStringLiteral("Fornecedor"), QStringLiteral("Cadastro"),
         QStringLiteral("AdvBtnCadFornecedores")},
        {QStringLiteral("MIC2"), QStringLiteral("Cliente"), QStringLiteral("Cadastro"),
         QStringLiteral("AdvBtnCadCliente")},
        {{}, {}, {}, {}},
        {QStringLiteral("MIS2"), QStringLiteral("Sobre"), {}, QStringLiteral("AdvBtnSobre")},
    };
    return itens;
}
