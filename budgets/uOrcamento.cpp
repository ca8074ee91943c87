/*
 * Maps TOrcamento to tb_Orcamento and changes or lists the contents of a budget with direct SQL.
 * Figures are stored on three levels: product rows hold valorTotal, lines hold valorCusto and
 * valorVenda, and the budget holds valorOrcamento. A change of prices therefore works upward
 * within one transaction: first the rows or lines, then RecalcularQuadros where product rows
 * changed, and SomarValorOrcamento last. Figures given by the caller are checked before the
 * transaction opens, and an exception inside it undoes the whole change. The reading methods build
 * the item lists, as records or as plain text, from the same tables.
 */
#include "budgets/uOrcamento.h"

#include "budgets/uCopiaOrcamento.h"
#include "budgets/uLimitesOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "core/uErros.h"
#include "core/uFuncoesRTTI.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "core/uOrdemNome.h"
#include "core/uTransacaoSQL.h"
#include "platform/Database.h"

#include <stdexcept>

KVORM_REGISTRAR_ENTIDADE(TOrcamento)

const TEntidade &TOrcamento::Definicao()
{
    using T = TOrcamento;
    // Built on the first call and shared afterwards. Tamanho applies to the Campo just before it,
    // so a new field must not be placed between the two. Some columns are named unlike their
    // members, such as valorOrcamento for Valor, and the SQL further down uses the column names.
    static const TEntidade d
        = TEntidade::Classe<T>(QStringLiteral("TOrcamento"))
              .Tabela(QStringLiteral("tb_Orcamento"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &T::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("OrcamentoN"), &T::OrcamentoN, QStringLiteral("orcamentoN"))
              .Campo(QStringLiteral("Revisao"), &T::Revisao, QStringLiteral("revisao"))
              .Campo(QStringLiteral("DataHoraAlteracao"), &T::DataHoraAlteracao, QStringLiteral("dataHoraAlteracao"))
              .Campo(QStringLiteral("FuncionarioRespOrcID"), &T::FuncionarioRespOrcID, QStringLiteral("funcRespOrcID"))
              .Campo(QStringLiteral("FuncionarioRespOrcEdicaoID"), &T::FuncionarioRespOrcEdicaoID,
                     QStringLiteral("funcRespOrcEdicaoID"))
              .Campo(QStringLiteral("VendedorRespID"), &T::VendedorRespID, QStringLiteral("vendedorRespID"))
              .Campo(QStringLiteral("StatusID"), &T::StatusID, QStringLiteral("statusID"))
              .Campo(QStringLiteral("DataOrcamento"), &T::DataOrcamento, QStringLiteral("dataOrcamento"))
              .Campo(QStringLiteral("ClienteID"), &T::ClienteID, QStringLiteral("clienteID"))
              .Campo(QStringLiteral("ContatoAdicional"), &T::ContatoAdicional, QStringLiteral("contatoAdicional"))
              .Campo(QStringLiteral("Valor"), &T::Valor, QStringLiteral("valorOrcamento"))
              .Campo(QStringLiteral("CustoAdicional"), &T::CustoAdicional, QStringLiteral("custoAdicional"))
              .Campo(QStringLiteral("TopicoCustom"), &T::TopicoCustom, QStringLiteral("topicoCustom"))
              .Campo(QStringLiteral("Projeto"), &T::Projeto, QStringLiteral("projeto"), true)
              // Project fields as the printed budget's header has room for them.
              .Tamanho(150)
              .Campo(QStringLiteral("ProjestistaResponsavel"), &T::ProjestistaResponsavel,
                     QStringLiteral("projetistaResp"))
              .Tamanho(100)
              .Campo(QStringLiteral("ProjetoPaisID"), &T::ProjetoPaisID, QStringLiteral("projetoPaisID"))
              .Campo(QStringLiteral("ProjetoEstadoID"), &T::ProjetoEstadoID, QStringLiteral("projetoEstadoID"))
              .Campo(QStringLiteral("ProjetoCidadeID"), &T::ProjetoCidadeID, QStringLiteral("projetoCidadeID"))
              .Campo(QStringLiteral("ProjetoBairro"), &T::ProjetoBairro, QStringLiteral("projetoBairro"))
              .Tamanho(100)
              .Campo(QStringLiteral("Transporte"), &T::Transporte, QStringLiteral("transporte"))
              .Tamanho(100)
              .Campo(QStringLiteral("ValidadeDias"), &T::ValidadeDias, QStringLiteral("validadeDias"))
              .Campo(QStringLiteral("Complemento"), &T::Complemento, QStringLiteral("complemento"))
              .Campo(QStringLiteral("FatorGeral"), &T::FatorGeral, QStringLiteral("fatorGeral"))
              .Campo(QStringLiteral("Imposto"), &T::Imposto, QStringLiteral("imposto"))
              .Campo(QStringLiteral("Desconto"), &T::Desconto, QStringLiteral("desconto"))
              .Campo(QStringLiteral("Observacao"), &T::Observacao, QStringLiteral("observacao"))
              .Campo(QStringLiteral("PrazoEntregaID"), &T::PrazoEntregaID, QStringLiteral("prazoEntregaID"))
              .Campo(QStringLiteral("Garantia"), &T::Garantia, QStringLiteral("garantia"))
              .Campo(QStringLiteral("PagamentoID"), &T::PagamentoID, QStringLiteral("descricaoPagamentoID"))
              .Campo(QStringLiteral("ImgFotos"), &T::ImgFotos, QStringLiteral("imgFotos"))
              .Campo(QStringLiteral("IncluirObs"), &T::IncluirObs, QStringLiteral("incluirObs"))
              .Campo(QStringLiteral("IncluirCarta"), &T::IncluirCarta, QStringLiteral("incluirCarta"))
              .Campo(QStringLiteral("IncluirCapa"), &T::IncluirCapa, QStringLiteral("incluirCapa"))
              .Campo(QStringLiteral("StatusMontID"), &T::StatusMontID, QStringLiteral("statusMontID"));
    return d;
}

QString NumeroOrcamentoExibicao(const QString &OrcamentoN, int Revisao)
{
    // Revision 0 is shown as the bare number; revision 2 of "2302-15" becomes "2302-15 (RV-2)".
    if (Revisao <= 0)
        return OrcamentoN;
    return QStringLiteral("%1 (RV-%2)").arg(OrcamentoN).arg(Revisao);
}

namespace {

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

// Runs one statement of a script with the values of the script it names.
void Executar(const QString &sql, const TParametrosSQL &parametros)
{
    // Parameters that the statement does not name are passed over. That lets an operation build
    // one list and hand it to each of its statements, including the shared recalculations, which
    // need only ID_ORCAMENTO.
    Statement st(BD(), sql, Statement::Reuse);
    for (const TParametroSQL &p : parametros)
        if (st.hasParameter(p.Nome))
            st.bind(p.Nome, p.Valor);
    st.exec();
}

// A factor or price out of the budget's bounds changes nothing: false, with the cause kept.
bool FiguraValida(double Valor, double Maximo, const QString &Campo)
{
    // The bound holds on both sides of zero, so a negative factor or price within it is accepted.
    const QString erro = ValidarNumero(Valor, -Maximo, Maximo, Campo);
    if (erro.isEmpty())
        return true;
    // Callers return false right after this, before a transaction is opened; the registered text
    // is what explains the refusal.
    RegistrarFalha(lcBudgets(), QStringLiteral("Alteração do orçamento"), erro);
    return false;
}

// Boards take their cost from their product rows and their sale value from cost and factor.
// Two statements: SQLite reads every SET expression against the old row, and the sale value
// needs the new cost.
void RecalcularQuadros(const TParametrosSQL &p)
{
    // Sums the valorTotal stored on the product rows, so those must be up to date before this
    // runs. SUM over no rows is NULL, and COALESCE turns that into a cost of 0 for an empty board.
    Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET valorCusto ="
                            " (SELECT COALESCE(SUM(D.valorTotal), 0) FROM tb_Orcamento_Itens_Detalhe D"
                            " WHERE D.orcamentoDetalheID = tb_Orcamento_Itens_Descricao.ID)"
                            " WHERE orcamentoID = :ID_ORCAMENTO AND tipo = 'P'"),
             p);
    // A cost of 1000 with a factor of 30 gives 1300. Dividing by 100.0 forces real division; with
    // 100 an integer factor of 30 would give 0. ARREDONDAR is not built into SQLite, so the
    // connection must provide it.
    Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao"
                            " SET valorVenda = ARREDONDAR(valorCusto + (COALESCE(fator, 0) / 100.0) * valorCusto, 2)"
                            " WHERE orcamentoID = :ID_ORCAMENTO AND tipo = 'P'"),
             p);
}

void SomarValorOrcamento(const TParametrosSQL &p)
{
    // Adds up the lines, not their product rows, so it belongs after every statement that changes
    // or deletes a line. A budget without lines gets 0 instead of NULL.
    Executar(QStringLiteral("UPDATE tb_Orcamento SET valorOrcamento = (SELECT COALESCE(SUM(valorVenda), 0)"
                            " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = tb_Orcamento.ID)"
                            " WHERE ID = :ID_ORCAMENTO"),
             p);
}

// The product rows' columns copied by DuplicarItem: every one but the key and the two owners.
const QString &ColunasCopiaDetalhe()
{
    // The list is derived from the entity definition, so a column mapped there is copied without a
    // change here. The three names left out get new values in each copy.
    static const QString colunas
        = ColunasCopia(TOrcamentoDetalheItem::Definicao(),
                       {QStringLiteral("ID"), QStringLiteral("orcamentoDetalheID"), QStringLiteral("orcamentoID")});
    return colunas;
}

// One line of the item lists: quantity and "X" right-aligned in 6 and padded to 8, the unit
// padded to 12, then the name, its code and the manufacturer's first name in upper case.
QString LinhaItem(double qtde, const QString &sigla, const QString &nome, const QString &codigo,
                  const QString &fabricante)
{
    // A quantity of 2 in "UN" comes out as four blanks, "2X", two blanks, "UN" and two blanks: 12
    // characters, after which the name begins.
    const QString inicio
        = PreencherDireita(PreencherDireita(PreencherEsquerda(TextoDouble(qtde) + QLatin1Char('X'), 6), 8) + sigla, 12);
    QString descricao = nome;
    if (!codigo.isEmpty())
        descricao += QLatin1Char(' ') + codigo;
    // Products without a manufacturer arrive with an empty text, and the line then ends after the
    // name or code.
    if (!fabricante.isEmpty())
        descricao += QLatin1Char(' ') + LocaleBR().toUpper(PrimeiroNome(fabricante));
    return inicio + descricao + QLatin1Char('\n');
}

QString Regua()
{
    return QString(69, u'-') + QStringLiteral(" \n");
}

QString Texto(const Statement &st, int i)
{
    // Keeps a database NULL as a null string, which the isEmpty tests in LinhaItem treat as
    // nothing to print.
    return st.isNull(i) ? QString() : st.value(i).toString();
}

} // namespace

bool TOrcamento::AlterarFatorGeral(int OrcamentoID, double Fator)
{
    // Checked first, so a refused factor leaves the budget untouched.
    if (!FiguraValida(Fator, PercentualMaximoOrcamento, QStringLiteral("o fator")))
        return false;
    const TParametrosSQL p {{QStringLiteral("ID_ORCAMENTO"), OrcamentoID}, {QStringLiteral("FATOR"), Fator}};
    // Both updates ask for a cost above 0. Lines with a null, zero or negative cost keep their
    // factor and sale value, yet still count in the sum at the end.
    return ExecutarEmTransacao(QStringLiteral("Alteração do fator do orçamento"), lcBudgets(), [&] {
        // The new factor is the parameter itself: SQLite's SET reads the old row.
        Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET fator = :FATOR,"
                                " valorVenda = ARREDONDAR(COALESCE(valorCusto, 0)"
                                " + (:FATOR / 100.0) * COALESCE(valorCusto, 0), 2)"
                                " WHERE orcamentoID = :ID_ORCAMENTO AND valorCusto > 0 AND tipo = 'P'"),
                 p);
        // Services and loose products store a unit cost, so the rounded unit price is multiplied
        // by the quantity: cost 10, factor 25 and quantity 4 give 12,50 times 4, or 50. The board
        // update above has no such multiplication.
        Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET fator = :FATOR,"
                                " valorVenda = ARREDONDAR(COALESCE(valorCusto, 0)"
                                " + (:FATOR / 100.0) * COALESCE(valorCusto, 0), 2) * qtdeItem"
                                " WHERE orcamentoID = :ID_ORCAMENTO AND valorCusto > 0 AND tipo IN ('S', 'A')"),
                 p);
        // Needs the sale values of both updates, so it comes last.
        SomarValorOrcamento(p);
    });
}

bool TOrcamento::AlterarItemLista(int OrcamentoID, int ItemID, int NovoItemID, double NovoValor)
{
    // A price out of bounds is refused before the product is swapped, so product and price change
    // together or not at all.
    if (!FiguraValida(NovoValor, ValorMaximoOrcamento, QStringLiteral("o novo valor")))
        return false;
    const TParametrosSQL p {{QStringLiteral("ID_ORCAMENTO"), OrcamentoID},
                            {QStringLiteral("ITEM_ATUAL"), ItemID},
                            {QStringLiteral("ITEM_NOVO"), NovoItemID},
                            {QStringLiteral("NOVO_VALOR"), NovoValor}};
    return ExecutarEmTransacao(QStringLiteral("Troca de produto no orçamento"), lcBudgets(), [&] {
        // Reaches each row of the old product in this budget, in whatever line it stands. Rows are
        // not merged: if the new product was already in a line, that line then has two rows of it.
        // The total is computed from the parameter because SET would read the old precoUnitario.
        Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = :NOVO_VALOR,"
                                " itemID = :ITEM_NOVO, valorTotal = :NOVO_VALOR * qtdeTotal"
                                " WHERE orcamentoID = :ID_ORCAMENTO AND itemID = :ITEM_ATUAL"),
                 p);
        // Only boards are worked out again from their rows; a loose product's line keeps its own
        // cost and sale value.
        RecalcularQuadros(p);
        SomarValorOrcamento(p);
    });
}

bool TOrcamento::AlterarValorLista(int OrcamentoID, int ItemID, double NovoValor)
{
    if (!FiguraValida(NovoValor, ValorMaximoOrcamento, QStringLiteral("o novo valor")))
        return false;
    const TParametrosSQL p {{QStringLiteral("ID_ORCAMENTO"), OrcamentoID},
                            {QStringLiteral("ID_ITEM"), ItemID},
                            {QStringLiteral("NOVO_VALOR"), NovoValor}};
    return ExecutarEmTransacao(QStringLiteral("Alteração de valor no orçamento"), lcBudgets(), [&] {
        // Sets the price in all rows of the product within this budget. A new value of 12 on a row
        // with qtdeTotal 5 stores a valorTotal of 60.
        Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = :NOVO_VALOR,"
                                " valorTotal = :NOVO_VALOR * qtdeTotal"
                                " WHERE orcamentoID = :ID_ORCAMENTO AND itemID = :ID_ITEM"),
                 p);
        // The order matters: boards read the row totals just written, and the budget's value reads
        // the boards' new sale values.
        RecalcularQuadros(p);
        SomarValorOrcamento(p);
    });
}

bool TOrcamento::DeletarItem(int ItemID)
{
    return ExecutarEmTransacao(QStringLiteral("Exclusão de linha do orçamento"), lcBudgets(), [&] {
        TOrcamentoItem linha;
        // Only the key is filled in, as the line is deleted without being loaded first.
        linha.ID = ItemID;
        TOrcamentoDetalheItem detalhes;
        if (!linha.Deletar())
            throw std::runtime_error(linha.UltimoErro().toStdString());
        // Throwing here also brings back the line deleted just before, so its product rows are
        // never left half removed. The budget's value is not summed again by this method.
        if (!detalhes.DeletarTodosFK(QStringLiteral("orcamentoDetalheID"), ItemID))
            throw std::runtime_error(detalhes.UltimoErro().toStdString());
    });
}

bool TOrcamento::DeletarItemLista(int OrcamentoID, int ItemID)
{
    const TParametrosSQL p {{QStringLiteral("ID_ORCAMENTO"), OrcamentoID}, {QStringLiteral("ID_ITEM"), ItemID}};
    // The first delete finds its lines through the product's rows, so it must run while those rows
    // still exist. Its IS NOT comparison counts a row with a NULL itemID as another product, which
    // keeps that line; with <> the comparison would yield NULL and the row would be overlooked.
    return ExecutarEmTransacao(QStringLiteral("Remoção de produto do orçamento"), lcBudgets(), [&] {
        // A line whose only rows are this product's is left with nothing to sell, whatever its
        // stored value (a loose product keeps its own price).
        Executar(QStringLiteral("DELETE FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :ID_ORCAMENTO"
                                " AND ID IN (SELECT orcamentoDetalheID FROM tb_Orcamento_Itens_Detalhe"
                                " WHERE orcamentoID = :ID_ORCAMENTO AND itemID = :ID_ITEM)"
                                " AND NOT EXISTS (SELECT 1 FROM tb_Orcamento_Itens_Detalhe D"
                                " WHERE D.orcamentoDetalheID = tb_Orcamento_Itens_Descricao.ID"
                                " AND D.itemID IS NOT :ID_ITEM)"),
                 p);
        // Takes the product out of the lines that survive as well: a board with products A and B
        // loses only A's rows, and the recalculation below then costs it from B alone.
        Executar(QStringLiteral("DELETE FROM tb_Orcamento_Itens_Detalhe"
                                " WHERE orcamentoID = :ID_ORCAMENTO AND itemID = :ID_ITEM"),
                 p);
        // Must precede the deletes below, since a board's sale value may only now have become 0.
        RecalcularQuadros(p);
        // Lines now worth 0 go, and their product rows with them.
        Executar(QStringLiteral("DELETE FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID IN"
                                " (SELECT ID FROM tb_Orcamento_Itens_Descricao"
                                " WHERE valorVenda = 0 AND orcamentoID = :ID_ORCAMENTO)"),
                 p);
        // The product rows were deleted first because their statement looks up these lines. Both
        // statements cover the whole budget, so a line worth 0 goes even if it never held this
        // product; a NULL sale value does not match.
        Executar(QStringLiteral("DELETE FROM tb_Orcamento_Itens_Descricao"
                                " WHERE valorVenda = 0 AND orcamentoID = :ID_ORCAMENTO"),
                 p);
        // Runs after the last delete, so the sum covers just the lines that remain.
        SomarValorOrcamento(p);
    });
}

bool TOrcamento::DuplicarItem(int OrcamentoID, int ItemID, int OrdemItem)
{
    return ExecutarEmTransacao(QStringLiteral("Duplicação de linha do orçamento"), lcBudgets(), [&] {
        TOrcamentoItem linha;
        linha.ObterDados(ItemID);
        // The loaded key is compared with the requested one to detect a missing line; without this
        // an empty line would be saved as the copy.
        if (linha.ID != ItemID)
            throw std::runtime_error("A linha a duplicar não existe.");
        // A positive order marks a copy placed at a chosen position, and its description gets the
        // suffix. With 0 the description and the source position stay as they are, which
        // ImportarLinhasOrcamento relies on before it sets its own positions.
        if (OrdemItem > 0) {
            linha.Descricao += QStringLiteral("_Copia");
            linha.OrdemItem = OrdemItem;
        }
        // The target may be another budget than the source's, so the owner is replaced before the
        // insert.
        linha.OrcamentoID = OrcamentoID;
        // A failed insert leaves the key of the source line: nothing may be copied onto it.
        if (!linha.Salvar(false))
            throw std::runtime_error(linha.UltimoErro().toStdString());
        // Both column lists come from the same function, so values and columns stay aligned, and
        // the new line and budget fill the two leading owner columns. Inserting in ID order keeps
        // the first row first, which matters to ItemDaLinha, as it reads the lowest ID. The
        // budget's value is not summed here.
        Executar(QStringLiteral("INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, ")
                     + ColunasCopiaDetalhe() + QStringLiteral(") SELECT :NOVA_LINHA, :ID_ORCAMENTO, ")
                     + ColunasCopiaDetalhe()
                     + QStringLiteral(" FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = :ITEM ORDER BY ID"),
                 {{QStringLiteral("NOVA_LINHA"), linha.ID},
                  {QStringLiteral("ID_ORCAMENTO"), OrcamentoID},
                  {QStringLiteral("ITEM"), ItemID}});
    });
}

QVector<TItemListaGeral> TOrcamento::ItensListaGeral(int OrcamentoID, int IndiceOrdem)
{
    // Names in the reader's order (accents and case aside), the figures as numbers.
    const QStringList ordens = {QStringLiteral("QTDE_TOTAL ASC"),      OrdemNome(QStringLiteral("PROD_SERV.nomeItem")),
                                OrdemNome(QStringLiteral("FAB.nome")), OrdemNome(QStringLiteral("FORN.nome")),
                                QStringLiteral("VALOR_UNITARIO ASC"),  QStringLiteral("VALOR_TOTAL ASC")};
    // An index outside 0 to 5 falls back to 1, the product name. The limit must follow the length
    // of the list above. Only these fixed texts reach the ORDER BY, never the caller's value
    // itself.
    const QString ordem = ordens.at(IndiceOrdem >= 0 && IndiceOrdem < 6 ? IndiceOrdem : 1);
    // Rows are grouped by product and unit price, so 3 pieces at 10 and 2 at 12 of one product
    // give two entries, worth 30 and 24. A product without a matching unit is left out by the
    // inner join, while one without manufacturer or supplier stays. CUSTO_TOTAL uses the line's
    // own cost for loose products: 4 pieces priced at 12,50 on a line costing 10 count 50 as value
    // and 40 as cost.
    Statement st(
        BD(),
        QStringLiteral(
            "SELECT QD_ITEM.itemID AS ID_PRODUTO, PROD_SERV.codigo AS CODIGO, SUM(QD_ITEM.qtdeTotal) AS QTDE_TOTAL,"
            " UM.siglaUnidade AS SIGLA, PROD_SERV.nomeItem AS DESCRICAO, FAB.nome AS FABRICANTE,"
            " FORN.nome AS FORNECEDOR, COALESCE(FAB.ID, 0) AS FAB_ID, COALESCE(FORN.ID, 0) AS FORN_ID,"
            " QD_ITEM.precoUnitario AS VALOR_UNITARIO, SUM(QD_ITEM.qtdeTotal) * QD_ITEM.precoUnitario AS VALOR_TOTAL,"
            " PROD_SERV.imgReferencia AS IMG,"
            " SUM(QD_ITEM.qtdeTotal * CASE WHEN LINHA.tipo = :AVULSO THEN LINHA.valorCusto"
            " ELSE QD_ITEM.precoUnitario END) AS CUSTO_TOTAL"
            " FROM tb_Orcamento_Itens_Detalhe QD_ITEM"
            " INNER JOIN tb_Prod_Servico PROD_SERV ON PROD_SERV.ID = QD_ITEM.itemID"
            " LEFT JOIN tb_Orcamento_Itens_Descricao LINHA ON LINHA.ID = QD_ITEM.orcamentoDetalheID"
            " INNER JOIN tb_Unidade_Medida UM ON UM.ID = PROD_SERV.unidadeID"
            " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD_SERV.fabricanteID"
            " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD_SERV.fornecedorID"
            " WHERE QD_ITEM.orcamentoID = :ID_ORCAMENTO"
            " GROUP BY ID_PRODUTO, FORN_ID, FAB_ID, CODIGO, SIGLA, DESCRICAO, FABRICANTE, FORNECEDOR,"
            " VALOR_UNITARIO, IMG ORDER BY ")
            + ordem,
        Statement::Reuse);
    st.bind(QStringLiteral("ID_ORCAMENTO"), OrcamentoID);
    st.bind(QStringLiteral("AVULSO"), QStringLiteral("A"));
    QVector<TItemListaGeral> r;
    // Columns are read by position, so a change in the SELECT list must be repeated in the indexes
    // here.
    while (st.next()) {
        TItemListaGeral i;
        i.ProdutoID = st.value(0).toInt();
        i.Codigo = Texto(st, 1);
        i.QtdeTotal = st.value(2).toDouble();
        i.Sigla = Texto(st, 3);
        i.Descricao = Texto(st, 4);
        i.Fabricante = Texto(st, 5);
        i.Fornecedor = Texto(st, 6);
        // The query answers 0 for a missing manufacturer or supplier, so 0 here means none.
        i.FabricanteID = st.value(7).toInt();
        i.FornecedorID = st.value(8).toInt();
        i.ValorUnitario = st.value(9).toDouble();
        i.ValorTotal = st.value(10).toDouble();
        i.Img = Texto(st, 11);
        i.CustoTotal = st.value(12).toDouble();
        r << i;
    }
    return r;
}

QString TOrcamento::ListaGeralItens(int OrcamentoID)
{
    QString texto = QStringLiteral("LISTA GERAL DE ITENS DO ORÇAMENTO\n") + Regua();
    // Order 1 sorts by product name. A product used at two prices appears on two lines, since the
    // entries are grouped by price and the text does not show it.
    for (const TItemListaGeral &i : ItensListaGeral(OrcamentoID, 1))
        texto += LinhaItem(i.QtdeTotal, i.Sigla, i.Descricao, i.Codigo, i.Fabricante);
    return texto;
}

QString TOrcamento::ListaItensQD(int QDID)
{
    TOrcamentoItem quadro;
    quadro.ObterDados(QDID);
    QString texto
        = QString::number(quadro.Qtde) + QStringLiteral("X - ") + quadro.Descricao + QLatin1Char('\n') + Regua();
    // Quantities come from qtde here, not from the qtdeTotal that the general list adds up.
    // Nothing is grouped: a product entered twice in the board is printed twice, following
    // ordemItem.
    Statement st(BD(),
                 QStringLiteral("SELECT QD.qtde AS QTDE, UM.siglaUnidade AS SIGLA, PROD.nomeItem AS NOME_PRODUTO,"
                                " PROD.codigo AS CODIGO, FAB.nome AS FABRICANTE"
                                " FROM tb_Orcamento_Itens_Detalhe QD"
                                " INNER JOIN tb_Prod_Servico PROD ON PROD.ID = QD.itemID"
                                " INNER JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID"
                                " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                " WHERE QD.orcamentoDetalheID = :QD_ID ORDER BY QD.ordemItem ASC"),
                 Statement::Reuse);
    st.bind(QStringLiteral("QD_ID"), QDID);
    while (st.next())
        texto += LinhaItem(st.value(0).toDouble(), Texto(st, 1), Texto(st, 2), Texto(st, 3), Texto(st, 4));
    return texto;
}

int TOrcamento::NRevisaoProxima(const QString &NOrcamento)
{
    // With revisions 0 and 1 stored the answer is 2. For a number not yet in the table MAX is
    // NULL, NULL plus 1 stays NULL, and COALESCE gives 0. The revision is only computed, not
    // reserved.
    return TKVSQL::SQLComando(TClausulaSQL(QStringLiteral("SELECT COALESCE(MAX(revisao) + 1, 0) AS N_REVISAO"
                                                          " FROM tb_Orcamento WHERE orcamentoN = :N_ORC"))
                                  .Param(QStringLiteral("N_ORC"), NOrcamento))
        .GetItemList(1, QStringLiteral("N_REVISAO"))
        .toInt();
}

bool TOrcamento::ProdutoAvulsoExiste(int OrcamentoID, int ProdutoID)
{
    // Counts product rows whose line is of type "A", so the same product inside a board does not
    // make this true.
    return TKVSQL::SQLComando(
               TClausulaSQL(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Orcamento_Itens_Descricao"
                                           " INNER JOIN tb_Orcamento_Itens_Detalhe PROD_AVULSO"
                                           " ON PROD_AVULSO.orcamentoDetalheID = tb_Orcamento_Itens_Descricao.ID"
                                           " WHERE PROD_AVULSO.itemID = :PRODUTO_ID"
                                           " AND PROD_AVULSO.orcamentoID = :ORCAMENTO_ID"
                                           " AND tb_Orcamento_Itens_Descricao.tipo = :AVULSO"))
                   .Param(QStringLiteral("PRODUTO_ID"), ProdutoID)
                   .Param(QStringLiteral("AVULSO"), QStringLiteral("A"))
                   .Param(QStringLiteral("ORCAMENTO_ID"), OrcamentoID))
               .GetItemList(1, QStringLiteral("TOTAL"))
               .toInt()
        > 0;
}

bool SalvarObservacaoEm(const QString &Tabela, int ID, const QString &Obs)
{
    return ExecutarEmTransacao(QStringLiteral("Gravação da observação"), lcBudgets(), [&] {
        // A table name cannot be a bound parameter, so it is joined into the text: callers must
        // pass a fixed name, of a table with the columns ID and observacao. An empty observation
        // is stored as NULL, not as an empty text.
        TKVSQL::SQLComando(TClausulaSQL(QStringLiteral("UPDATE ") + Tabela
                                        + QStringLiteral(" SET observacao = :OBS WHERE ID = :ORC_ID"))
                               .Param(QStringLiteral("OBS"), Obs.isEmpty() ? QVariant() : QVariant(Obs))
                               .Param(QStringLiteral("ORC_ID"), ID));
    });
}

bool TOrcamento::SalvarObservacao(int OrcID, const QString &Obs)
{
    return SalvarObservacaoEm(QStringLiteral("tb_Orcamento"), OrcID, Obs);
}
