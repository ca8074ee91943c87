#include "budgets/finance/uFormulariosFinanceiro.h"

#include "budgets/finance/forms/frmMovimentacaoFinanceira.h"
#include "budgets/finance/forms/uPainelNotificacao.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/uFormulariosRegistrados.h"

void RegistrarFormulariosFinanceiro()
{
    RegistrarRotina(QString::fromLatin1(RotinaAbrirNotificacao), [](QWidget *janela) {
        AbrirNotificacao(janela);
        return 0;
    });
    RegistrarRotina(QString::fromLatin1(RotinaFecharNotificacao), [](QWidget *janela) {
        FecharNotificacao(janela);
        return 0;
    });
    RegistrarRotina(QString::fromLatin1(RotinaNotificacaoVisivel),
                    [](QWidget *janela) { return NotificacaoVisivel(janela) ? 1 : 0; });
    RegistrarFormulario<TFormMovimentacaoFinanceira>(QStringLiteral("TFormMovimentacaoFinanceira"));
}
