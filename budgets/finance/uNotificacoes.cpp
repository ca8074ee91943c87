/*
 * Collects what needs attention today and words it for the panel. Three queries fill plain
 * structs, three converters turn those into TNotificacao, and ListarNotificacoes chains them in
 * panel order. The SQL decides what is due, late or out of stock through HOJE(), so the converters
 * only choose icons and text. Columns are read by position, which ties each reading loop to the
 * order of its SELECT.
 */
#include "budgets/finance/uNotificacoes.h"

#include "core/uFuncoes.h"
#include "platform/Database.h"

#include <QStringList>

namespace {

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

// Keeps the ten characters of yyyy-mm-dd and drops an hour stored after them; text that is not a
// date gives an invalid QDate.
QDate LerData(const Statement &st, int coluna)
{
    return QDate::fromString(st.cell(coluna).toText().left(10), Qt::ISODate);
}

QString Linhas(const QStringList &linhas)
{
    return linhas.join(QStringLiteral("\r\n"));
}

// The person of an installment comes from its own kind of account; a UNION of one select per
// kind lets each read the open installments' index by due date.
QString SelecaoParcelas(const QString &tipo, const QString &tabela, const QString &pessoa)
{
    // Both account kinds must yield the same eight columns in this order, as they are joined by
    // UNION ALL and read by position. LEFT JOIN keeps an installment whose account or person is
    // not found. The limit is exclusive: with 5 days and today 10/03, the last due date included
    // is 14/03. PC.ID is there for the ordering.
    return QStringLiteral("SELECT PC.contaID, PC.tipoConta, PC.parcela, PC.dataVencimento, PC.valor,"
                          " PC.dataVencimento < HOJE(), P.nome, PC.ID"
                          " FROM tb_Parcelas_Contas PC"
                          " LEFT JOIN %2 C ON C.ID = PC.contaID"
                          " LEFT JOIN tb_Pessoa P ON P.ID = C.%3"
                          " WHERE PC.tipoConta = '%1' AND PC.pago = 0"
                          " AND PC.dataVencimento < date(HOJE(), '+%4 days')")
        .arg(tipo, tabela, pessoa)
        .arg(DiasAntesVencimento);
}

} // namespace

// The limit day counts: on 14/03 with 5 days, a budget of 09/03 is listed and one of 10/03 is not.
// The inner join leaves out a budget whose client has no row in tb_Pessoa.
QVector<TOrcamentoNotificado> OrcamentosNotificados()
{
    // Calendar dates on both sides: a budget of five days ago is due whatever hour it was saved.
    Statement st(BD(),
                 QStringLiteral("SELECT O.ID, O.orcamentoN, O.dataOrcamento, O.valorOrcamento, P.nome"
                                " FROM tb_Orcamento O INNER JOIN tb_Pessoa P ON P.ID = O.clienteID"
                                " WHERE O.statusID = 1 AND date(O.dataOrcamento) <= date(HOJE(), '-%1 days')"
                                " ORDER BY O.ID")
                     .arg(DiasOrcamentoAberto),
                 Statement::Reuse);
    QVector<TOrcamentoNotificado> r;
    while (st.next()) {
        TOrcamentoNotificado o;
        o.ID = int(st.cell(0).toInt());
        o.Numero = st.cell(1).toText();
        o.Data = LerData(st, 2);
        o.Valor = st.cell(3).toDouble();
        o.Cliente = st.cell(4).toText();
        r.append(o);
    }
    return r;
}

// The CASE separates the two situations that the WHERE lets in together: with an alert quantity of
// 5, a stock of 3 is listed as low and a stock of 0 as out. Testing for zero on its own keeps an
// empty product listed even when its alert quantity is negative or null.
QVector<TProdutoNotificado> ProdutosNotificados()
{
    // "+tipoItem": the products are most of the table, so a plain scan beats the name index.
    Statement st(BD(),
                 QStringLiteral("SELECT ID, codigo, nomeItem, CASE WHEN qtdeEstoque > 0 THEN 0 ELSE 1 END"
                                " FROM tb_Prod_Servico"
                                " WHERE +tipoItem = 'P' AND verificaEstoque = 1"
                                " AND (qtdeEstoque <= 0 OR qtdeEstoque <= qtdeMinimaAvisar)"
                                " ORDER BY ID"),
                 Statement::Reuse);
    QVector<TProdutoNotificado> r;
    while (st.next()) {
        TProdutoNotificado p;
        p.ID = int(st.cell(0).toInt());
        p.Codigo = st.cell(1).toText();
        p.Nome = st.cell(2).toText();
        p.ForaEstoque = st.cell(3).toInt() == 1;
        r.append(p);
    }
    return r;
}

// UNION ALL is enough, since the two halves differ in tipoConta and cannot repeat a row. ORDER BY
// 4, 8 refers to positions in SelecaoParcelas, due date and then installment ID, so inserting a
// column there means changing these numbers.
QVector<TParcelaNotificada> ParcelasNotificadas()
{
    Statement st(BD(),
                 SelecaoParcelas(QStringLiteral("CP"), QStringLiteral("tb_Contas_Pagar"),
                                 QStringLiteral("beneficiarioID"))
                     + QStringLiteral(" UNION ALL ")
                     + SelecaoParcelas(QStringLiteral("CR"), QStringLiteral("tb_Contas_Receber"),
                                       QStringLiteral("pagadorID"))
                     + QStringLiteral(" ORDER BY 4, 8"),
                 Statement::Reuse);
    QVector<TParcelaNotificada> r;
    while (st.next()) {
        TParcelaNotificada p;
        p.ContaID = int(st.cell(0).toInt());
        p.Tipo = st.cell(1).toText();
        p.Parcela = int(st.cell(2).toInt());
        p.Vencimento = LerData(st, 3);
        p.Valor = st.cell(4).toDouble();
        // The database compares the due date with HOJE() and returns 1 or 0, so the mark uses the
        // same day as the filter.
        p.Atrasada = st.cell(5).toInt() == 1;
        p.Pessoa = st.cell(6).toText();
        r.append(p);
    }
    return r;
}

// Alerta and SubDetalhe keep their defaults here, so a budget line is not coloured. The status
// text spells out the 5 days, so it has to follow any change to DiasOrcamentoAberto.
TNotificacao NotificacaoOrcamento(const TOrcamentoNotificado &o)
{
    TNotificacao n;
    n.Link = o.ID;
    n.Imagem = ImgNotificacaoOrcamento;
    n.Tipo = QStringLiteral("ORCAMENTO");
    n.Descricao = Linhas({QStringLiteral("ORCAMENTO: ") + o.Numero, QStringLiteral("DATA: ") + FormatarData(o.Data),
                          QStringLiteral("CLIENTE: ") + o.Cliente, QStringLiteral("VALOR: ") + FormatarValor(o.Valor),
                          QStringLiteral("STATUS: Orçamento com 5 dias ou mais em aberto")});
    return n;
}

// The code line is left out when the product has no code, so the description has two or three
// lines.
TNotificacao NotificacaoProduto(const TProdutoNotificado &p)
{
    TNotificacao n;
    n.Link = p.ID;
    n.Imagem = ImgNotificacaoProduto;
    n.Tipo = QStringLiteral("PRODUTO");
    n.Alerta = p.ForaEstoque;
    QStringList linhas;
    if (!p.Codigo.isEmpty())
        linhas << QStringLiteral("CODIGO: ") + p.Codigo;
    linhas << QStringLiteral("PRODUTO: ") + p.Nome;
    linhas << (p.ForaEstoque ? QStringLiteral("STATUS: O produto está fora de estoque")
                             : QStringLiteral("STATUS: O produto está no limite de aviso de estoque"));
    n.Descricao = Linhas(linhas);
    return n;
}

// Link holds the account and not the installment, so several installments of one account lead to
// the same record; the parcel number in the text tells them apart. Any Tipo other than "CR" is
// worded as a payable.
TNotificacao NotificacaoParcela(const TParcelaNotificada &p)
{
    const bool receber = p.Tipo == QLatin1String("CR");
    TNotificacao n;
    n.Link = p.ContaID;
    n.Tipo = QStringLiteral("CONTAS");
    n.Imagem = receber ? ImgNotificacaoReceber : ImgNotificacaoPagar;
    n.SubDetalhe = receber ? QStringLiteral("CR") : QStringLiteral("CP");
    n.Alerta = p.Atrasada;
    n.Descricao = Linhas(
        {QStringLiteral("VENCIMENTO: ") + FormatarData(p.Vencimento),
         receber ? QStringLiteral("CONTA TIPO: RECEBER") : QStringLiteral("CONTA TIPO: PAGAR"),
         (receber ? QStringLiteral("PAGADOR: ") : QStringLiteral("BENEFICIÁRIO: ")) + p.Pessoa,
         QStringLiteral("PARCELA Nº: %1 / VALOR: %2").arg(p.Parcela).arg(FormatarValor(p.Valor)),
         p.Atrasada ? QStringLiteral("STATUS: Conta atrasada")
                    : QStringLiteral("STATUS: Conta com 5 ou menos dias antes do vencimento")});
    return n;
}

// The panel order comes from the order of these loops, and each query's own ORDER BY settles the
// lines inside its group.
QVector<TNotificacao> ListarNotificacoes(bool contas)
{
    QVector<TNotificacao> r;
    for (const TOrcamentoNotificado &o : OrcamentosNotificados())
        r.append(NotificacaoOrcamento(o));
    for (const TProdutoNotificado &p : ProdutosNotificados())
        r.append(NotificacaoProduto(p));
    // Leaving here means the installments are not even queried when the caller does not want them.
    if (!contas)
        return r;
    for (const TParcelaNotificada &p : ParcelasNotificadas())
        r.append(NotificacaoParcela(p));
    return r;
}
