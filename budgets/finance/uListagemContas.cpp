/*
 * Builds the SQL of the payables and receivables lists and turns result rows into list lines.
 * ConsultaContas supplies the fields, source and key, which PaginaContas and QtdeContas combine
 * with the caller's condition through Onde. Because both use the same source, the page and the
 * count see the same accounts. LinhaListagemConta then reads a row by the aliases given in
 * ConsultaContas, so the two must change together.
 */
#include "budgets/finance/uListagemContas.h"

#include "core/uFuncoes.h"
#include "core/uKVSQL.h"

// The alias CP or CR prefixes the key and fields, so a condition passed to the page or count has
// to use that alias, or P for the person.
TConsultaContas ConsultaContas(TContaTipo Tipo)
{
    const bool pagar = Tipo == cPagar;
    const QString a = pagar ? QStringLiteral("CP") : QStringLiteral("CR"); // alias and code alike
    // Shared tail of the three installment counts. The account type is part of the match because a
    // payable and a receivable can have the same ID.
    const QString daConta = QStringLiteral("FROM tb_Parcelas_Contas WHERE tipoConta = '%1' AND contaID = %1.ID").arg(a);
    TConsultaContas c;
    c.Campos
        = QStringLiteral("%1.ID AS ID, %1.valor AS VALOR, P.nome AS %2, "
                         "(SELECT tituloDescricao FROM tb_Descricao_Contas WHERE ID = %1.descricaoID) AS DESCRICAO, "
                         "(SELECT COUNT(*) %3 AND pago = 0 AND dataVencimento < HOJE()) AS PARC_ATRASADAS, "
                         "(SELECT COUNT(*) %3) AS TOTAL_PARCELAS, "
                         "(SELECT COUNT(*) %3 AND pago = 1) AS PARC_PAGAS")
              .arg(a, CampoPessoaContas(Tipo), daConta);
    // CROSS JOIN keeps the accounts outside: read newest first by key, the page stops after its
    // rows, where a join led by the persons would count the installments of every account first.
    c.Origem = pagar ? QStringLiteral("FROM tb_Contas_Pagar CP CROSS JOIN tb_Pessoa P ON P.ID = CP.beneficiarioID")
                     : QStringLiteral("FROM tb_Contas_Receber CR CROSS JOIN tb_Pessoa P ON P.ID = CR.pagadorID");
    c.Chave = a + QStringLiteral(".ID");
    return c;
}

// Serves both as the SQL alias and as the name the row is read by.
QString CampoPessoaContas(TContaTipo Tipo)
{
    return Tipo == cPagar ? QStringLiteral("BENEFICIARIO") : QStringLiteral("PAGADOR");
}

// The text is trimmed, put in upper case and stripped of accents before the match against
// P.nome_NAOACENTO, so " José " searches for JOSE.
TClausulaSQL BuscaPessoaContas(const QString &Texto)
{
    return TKVSQL::Like(QStringLiteral("P.nome_NAOACENTO"), RemoverAcentos(Texto.trimmed().toUpper()), lkTodos, false,
                        false);
}

namespace {

// Joins the non-empty conditions, and gives an empty clause when there are none. The parentheses
// keep an OR inside one condition from escaping the AND: "A OR B" with "CP.ID < :ANTES_DE" becomes
// WHERE (A OR B) AND (CP.ID < :ANTES_DE).
TClausulaSQL Onde(const TClausulaSQL &Condicao, const TClausulaSQL &Extra = TClausulaSQL())
{
    TClausulaSQL onde;
    for (const TClausulaSQL &parte : {Condicao, Extra})
        if (!parte.isEmpty())
            onde += (onde.isEmpty() ? TClausulaSQL(QStringLiteral(" WHERE (")) : TClausulaSQL(QStringLiteral(" AND (")))
                + parte + QStringLiteral(")");
    return onde;
}

} // namespace

// Pages by key instead of by offset: if a page ends at ID 951, passing 951 as AntesDe continues
// below it, and accounts added meanwhile do not shift the rows.
TKVListItem PaginaContas(TContaTipo Tipo, const TClausulaSQL &Condicao, qint64 AntesDe, int Qtde)
{
    const TConsultaContas c = ConsultaContas(Tipo);
    TClausulaSQL abaixo;
    if (AntesDe > 0)
        abaixo = TClausulaSQL(c.Chave + QStringLiteral(" < :ANTES_DE")).Param(QStringLiteral("ANTES_DE"), AntesDe);
    return TKVSQL::SQLComando(
        QStringLiteral("SELECT ") + c.Campos + QLatin1Char(' ') + c.Origem + Onde(Condicao, abaixo)
        + TClausulaSQL(QStringLiteral(" ORDER BY ") + c.Chave + QStringLiteral(" DESC LIMIT :QTDE"))
              .Param(QStringLiteral("QTDE"), Qtde));
}

int QtdeContas(TContaTipo Tipo, const TClausulaSQL &Condicao)
{
    const TKVListItem r = TKVSQL::SQLComando(QStringLiteral("SELECT COUNT(*) AS TOTAL ") + ConsultaContas(Tipo).Origem
                                             + Onde(Condicao));
    return r.GetItemList(1, QStringLiteral("TOTAL")).toInt();
}

// Paid is tested first, so 0 of 0 installments counts as paid. With 3 installments, 2 paid and 1
// late gives the late icon; 1 paid and none late gives no icon.
TIconeSituacaoConta IconeSituacaoConta(int TotalParcelas, int ParcelasPagas, int ParcelasAtrasadas)
{
    if (TotalParcelas == ParcelasPagas)
        return icContaPaga;
    if (ParcelasAtrasadas > 0)
        return icContaAtrasada;
    return icSemSituacao;
}

TLinhaListagemConta LinhaListagemConta(TContaTipo Tipo, const TKVListItem &Itens, int Linha)
{
    TLinhaListagemConta l;
    l.ID = Itens.GetItemList(Linha, QStringLiteral("ID")).toInt();
    l.Descricao = Itens.GetItemList(Linha, QStringLiteral("DESCRICAO"));
    l.Pessoa = Itens.GetItemList(Linha, CampoPessoaContas(Tipo));
    l.Valor = TextoParaValor(Itens.GetItemList(Linha, QStringLiteral("VALOR")));
    l.Icone = IconeSituacaoConta(Itens.GetItemList(Linha, QStringLiteral("TOTAL_PARCELAS")).toInt(),
                                 Itens.GetItemList(Linha, QStringLiteral("PARC_PAGAS")).toInt(),
                                 Itens.GetItemList(Linha, QStringLiteral("PARC_ATRASADAS")).toInt());
    return l;
}
