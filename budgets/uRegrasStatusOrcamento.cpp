/*
 * Turns a budget's two statuses into what the editor may change, and converts between a stored row
 * ID and the editor's value, which is that ID minus 1. One validity test serves both conversions,
 * so loading and saving agree on which stored IDs are usable.
 */
#include "budgets/uRegrasStatusOrcamento.h"

bool StatusOrcamentoValido(int StatusOrc)
{
    return StatusOrc == stAberto || StatusOrc == stCancelado || StatusOrc == StAprovado;
}

TStatusOrcamento StatusOrcamentoDe(int StatusID)
{
    return StatusOrcamentoValido(StatusID - 1) ? TStatusOrcamento(StatusID - 1) : stAberto;
}

int StatusIDGravar(int Escolhido, int Guardado)
{
    if (Escolhido > 0)
        return Escolhido;
    return StatusOrcamentoValido(Guardado - 1) ? Guardado : stAberto + 1;
}

bool OrcamentoBloqueado(int StatusOrc, int StatusMontagem)
{
    return StatusOrc == stCancelado || StatusMontagem == stProjetoCancelado || StatusMontagem == stFinalizado;
}

TRegrasStatus RegrasStatus(int StatusOrc, int StatusMontagem)
{
    TRegrasStatus r;
    r.CombStatus = StatusOrc == stAberto;
    r.CombStatusMont = StatusOrc == StAprovado;
    r.Bloqueado = OrcamentoBloqueado(StatusOrc, StatusMontagem);
    // The lock comes last because it overrides both combos: an approved budget whose project is
    // finished would otherwise keep its assembly combo enabled.
    if (r.Bloqueado) {
        r.CombStatus = false;
        r.CombStatusMont = false;
    }
    return r;
}

const QStringList &ControlesLiberadosNoBloqueio()
{
    static const QStringList nomes {QStringLiteral("BtnEditarItem"),    QStringLiteral("BtnSalvarObs"),
                                    QStringLiteral("BtnGerarPDF"),      QStringLiteral("BtnImpressor"),
                                    QStringLiteral("BtnExportarLista"), QStringLiteral("BtnExportar"),
                                    QStringLiteral("BtnAjuda"),         QStringLiteral("CombTipoOrcamento")};
    return nomes;
}
