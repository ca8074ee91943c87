/*
 * Ties names to code so that finance windows and the notification panel can be reached by string
 * alone. The list and movement windows register without parameters, while both account editors go
 * through one template that carries TParamCadConta in and the change flag back out. The panel's
 * routines take the window they act on and answer an int.
 */
#include "budgets/finance/uFormulariosFinanceiro.h"

#include "budgets/finance/forms/frmCadCP.h"
#include "budgets/finance/forms/frmCadCR.h"
#include "budgets/finance/forms/frmListagemCP.h"
#include "budgets/finance/forms/frmListagemCR.h"
#include "budgets/finance/forms/frmMovimentacaoFinanceira.h"
#include "budgets/finance/forms/uPainelNotificacao.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/uFormulariosRegistrados.h"

namespace {

// TForm has to offer Status, IDAtivo, PreencherNovaConta and RegistroAlterado, since payables and
// receivables share these two lambdas.
template<class TForm> void RegistrarCadastroConta(const QString &nome)
{
    RegistrarFormulario<TForm, TParamCadConta>(
        nome,
        [](TForm &f, const TParamCadConta &p) {
            // An ID above zero wins and opens that account for editing, ignoring the prefill
            // values; with no ID and nothing to prefill, the form is left untouched.
            if (p.IDAtivo > 0) {
                f.Status = mEditar;
                f.IDAtivo = p.IDAtivo;
            } else if (!p.EdtOrcamento.isEmpty() || p.CombBeneficiario > 0 || p.EdtNValor != 0) {
                f.PreencherNovaConta(p.EdtOrcamento, p.CombBeneficiario, p.EdtNValor);
            }
        },
        [](const TForm &f, TParamCadConta &p) { p.RegistroAlterado = f.RegistroAlterado; });
}

} // namespace

void RegistrarFormulariosFinanceiro()
{
    RegistrarFormulario<TFormListagemCP>(QStringLiteral("TFormListagemCP"));
    RegistrarFormulario<TFormListagemCR>(QStringLiteral("TFormListagemCR"));
    RegistrarCadastroConta<TFormCadCP>(QStringLiteral("TFormCadCP"));
    RegistrarCadastroConta<TFormCadCR>(QStringLiteral("TFormCadCR"));
    RegistrarFormulario<TFormMovimentacaoFinanceira>(QStringLiteral("TFormMovimentacaoFinanceira"));
    RegistrarRotina(QString::fromLatin1(RotinaAbrirNotificacao), [](QWidget *janela) {
        AbrirNotificacao(janela);
        return 0;
    });
    RegistrarRotina(QString::fromLatin1(RotinaFecharNotificacao), [](QWidget *janela) {
        FecharNotificacao(janela);
        return 0;
    });
    // Routines return int, so visibility travels as 1 or 0.
    RegistrarRotina(QString::fromLatin1(RotinaNotificacaoVisivel),
                    [](QWidget *janela) { return NotificacaoVisivel(janela) ? 1 : 0; });
}
