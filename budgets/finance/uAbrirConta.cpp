#include "budgets/finance/uAbrirConta.h"

#include "budgets/uFormulariosOrcamentos.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"

QString FormularioConta(const QString &codigo)
{
    return codigo == QLatin1String("CR") ? QStringLiteral("TFormCadCR") : QStringLiteral("TFormCadCP");
}

bool AbrirConta(QWidget *pai, const QString &codigo, int contaID)
{
    // Every window that opens an account for editing comes here, so the right holds on each.
    if (!PermissaoConcedida(paFinanceiroEditar))
        return false;
    const QString nome = FormularioConta(codigo);
    if (!FormularioRegistradoCom<TParamCadConta>(nome)) {
        qCWarning(lcFinance) << "formulário de conta indisponível:" << nome;
        TKVMsgBox::Msg(QStringLiteral("Financeiro"),
                       QStringLiteral("O cadastro de contas não está disponível nesta versão do sistema."),
                       msgAtencao);
        return false;
    }
    // A key above 0 opens that account for editing.
    TParamCadConta p;
    p.IDAtivo = contaID;
    AbrirFormulario(nome, pai, p);
    return p.RegistroAlterado;
}
