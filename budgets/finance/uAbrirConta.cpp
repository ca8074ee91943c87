#include "budgets/finance/uAbrirConta.h"

#include "budgets/uFormulariosOrcamentos.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uTiposForm.h"

namespace {

template<class P> bool Abrir(QWidget *pai, const QString &nome, int contaID)
{
    if (!FormularioRegistradoCom<P>(nome)) {
        qCWarning(lcFinance) << "formulário de conta indisponível:" << nome;
        TKVMsgBox::Msg(QStringLiteral("Financeiro"),
                       QStringLiteral("O cadastro de contas não está disponível nesta versão do sistema."),
                       msgAtencao);
        return false;
    }
    P p;
    p.Status = mEditar;
    p.IDAtivo = contaID;
    AbrirFormulario(nome, pai, p);
    return p.RegistroAlterado;
}

} // namespace

QString FormularioConta(const QString &codigo)
{
    return codigo == QLatin1String("CR") ? QStringLiteral("TFormCadCR") : QStringLiteral("TFormCadCP");
}

bool AbrirConta(QWidget *pai, const QString &codigo, int contaID)
{
    if (codigo == QLatin1String("CR"))
        return Abrir<TParamCadCR>(pai, FormularioConta(codigo), contaID);
    return Abrir<TParamCadCP>(pai, FormularioConta(codigo), contaID);
}
