#pragma once

// What the payables and receivables lists read: the pieces their list form pages by key, the one
// search kind, a page and its count, and the status icon of a row.

#include "budgets/finance/uParcelasContas.h"
#include "core/uClausulaSQL.h"
#include "core/uKVListItem.h"

#include <QString>

// Fields ID, DESCRICAO, the person (BENEFICIARIO or PAGADOR), VALOR, PARC_ATRASADAS,
// TOTAL_PARCELAS and PARC_PAGAS; the key orders the rows newest first.
struct TConsultaContas
{
    QString Campos;
    QString Origem; // FROM with the person's join
    QString Chave;
};
TConsultaContas ConsultaContas(TContaTipo Tipo);
// "BENEFICIARIO" or "PAGADOR".
QString CampoPessoaContas(TContaTipo Tipo);

// The search by "Beneficiário" / "Pagador": the person's accent-free name contains the text
// (bound, its own % and _ matching themselves; case and accents ignored).
TClausulaSQL BuscaPessoaContas(const QString &Texto);

// Up to Qtde accounts matching Condicao (empty: every one), newest first, with a key below
// AntesDe (0: from the newest). Engine failures reach the caller as DatabaseError.
TKVListItem PaginaContas(TContaTipo Tipo, const TClausulaSQL &Condicao, qint64 AntesDe = 0, int Qtde = 50);
int QtdeContas(TContaTipo Tipo, const TClausulaSQL &Condicao);

// Icons of the 24-pixel list: every installment paid (also when there is none), an open one
// due before today (one due today is not late yet), or neither.
enum TIconeSituacaoConta { icSemSituacao = -1, icContaPaga = 9, icContaAtrasada = 10 };
TIconeSituacaoConta IconeSituacaoConta(int TotalParcelas, int ParcelasPagas, int ParcelasAtrasadas);

// One row of a page as the list shows it.
struct TLinhaListagemConta
{
    int ID = 0;
    QString Descricao;
    QString Pessoa;
    double Valor = 0;
    TIconeSituacaoConta Icone = icSemSituacao;
};
TLinhaListagemConta LinhaListagemConta(TContaTipo Tipo, const TKVListItem &Itens, int Linha);
