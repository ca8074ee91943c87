/*
 * Loads, checks, prices and stores one board line of a budget together with its products. Carregar
 * fills the object from the line and a joined product query; Gravar validates, takes the totals,
 * then writes the line and replaces its product rows in one transaction. The same quantity and
 * price functions serve CalcularTotaisQuadro and the stored rows, so both reckon a product alike.
 * Circuits that did not decode whole are carried as stored text in CircuitosGuardados and written
 * back from there.
 */
#include "budgets/uQuadro.h"

#include "budgets/uBuscaProdutos.h"
#include "budgets/uLimitesOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "core/uErros.h"
#include "core/uLog.h"
#include "core/uTransacaoSQL.h"
#include "platform/Database.h"

// Qtde may be fractional: 1.5 per board on 4 boards gives 6.
double QtdeTotalItem(double Qtde, int QtdeQuadros)
{
    return QtdeQuadros * Qtde;
}

double ValorTotalItem(double Qtde, int QtdeQuadros, double Preco)
{
    return QtdeTotalItem(Qtde, QtdeQuadros) * Preco;
}

// Custo covers all the boards, not one. With 2 boards, 3 units in each at 10.00 and a factor of
// 25, the cost is 6 x 10 = 60 and the sale value 60 + 15 = 75. Nothing is rounded here.
TTotaisQuadro CalcularTotaisQuadro(const QVector<TItemQuadro> &Itens, int QtdeQuadros, double Fator)
{
    TTotaisQuadro t;
    for (const TItemQuadro &i : Itens)
        t.Custo += ValorTotalItem(i.Qtde, QtdeQuadros, i.Preco);
    t.Venda = t.Custo + t.Custo * Fator / 100.0;
    return t;
}

int TQuadro::IndiceProduto(int ProdutoID) const
{
    for (int i = 0; i < Itens.size(); ++i)
        if (Itens.at(i).ProdutoID == ProdutoID)
            return i;
    return -1;
}

bool TQuadro::Carregar(int QDID, QString &Erro)
{
    try {
        TOrcamentoItem linha;
        linha.ObterDados(QDID);
        // linha starts with ID 0, so asking for 0 would match it without a row; the first test
        // excludes that.
        if (QDID <= 0 || linha.ID != QDID) {
            Erro = QStringLiteral("O quadro/painel %1 não existe.").arg(QDID);
            return false;
        }
        ID = linha.ID;
        OrcamentoID = linha.OrcamentoID;
        OrdemItem = linha.OrdemItem;
        Nome = linha.Descricao;
        Folha = linha.FolhaQD;
        Qtde = linha.Qtde;
        Fator = linha.Fator;
        Observacao = linha.Observacao;
        bool completa = true;
        Circuitos = DecodificarCircuitos(linha.Circuitos, &completa);
        CircuitosGuardados = completa ? QString() : linha.Circuitos;

        // The columns are read by position below, so the SELECT list and the st.value numbers must
        // change together. The inner join leaves out rows without a matching product, while a
        // missing unit, manufacturer or supplier keeps the row; COALESCE turns a missing size or
        // amperage into 0.
        Statement st(Database::named(QStringLiteral("BD")),
                     QStringLiteral("SELECT PROD.ID, QD.qtde, UM.siglaUnidade, PROD.nomeItem,"
                                    " COALESCE(PROD.tamanhoAltura, 0), COALESCE(PROD.tamanhoLargura, 0),"
                                    " COALESCE(PROD.tamanhoProfundidade, 0), COALESCE(PROD.amperagem, 0),"
                                    " PROD.categoriaID, QD.precoUnitario, PROD.imgReferencia, PROD.codigo,"
                                    " FAB.nome, FORN.nome"
                                    " FROM tb_Orcamento_Itens_Detalhe QD"
                                    " INNER JOIN tb_Prod_Servico PROD ON PROD.ID = QD.itemID"
                                    " LEFT JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID"
                                    " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                    " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID"
                                    " WHERE QD.orcamentoDetalheID = :QD_ID ORDER BY QD.ordemItem, QD.ID"),
                     Statement::Reuse);
        st.bind(QStringLiteral("QD_ID"), QDID);
        Itens.clear();
        while (st.next()) {
            TItemQuadro i;
            i.ProdutoID = st.value(0).toInt();
            i.Qtde = st.value(1).toDouble();
            i.Sigla = st.value(2).toString();
            i.Nome = st.value(3).toString();
            i.Altura = st.value(4).toInt();
            i.Largura = st.value(5).toInt();
            i.Profundidade = st.value(6).toInt();
            i.Amperagem = st.value(7).toInt();
            i.CategoriaID = st.value(8).toInt();
            i.Preco = st.value(9).toDouble();
            i.Img = st.value(10).toString();
            // Used only to compose the display text from name, manufacturer and supplier;
            // DescricaoComCodigo then takes that text with the product code.
            TProdutoEncontrado produto;
            produto.Nome = i.Nome;
            produto.Fabricante = st.value(12).toString();
            produto.Fornecedor = st.value(13).toString();
            i.Texto = TInfoProduto::DescricaoComCodigo(st.value(11).toString(), produto.TextoProduto());
            Itens.append(std::move(i));
        }
    } catch (const std::exception &e) {
        Erro = CausaErro(e);
        RegistrarFalha(lcBudgets(), QStringLiteral("Carga do quadro/painel %1").arg(QDID), Erro);
        return false;
    }
    return true;
}

// Returns the first problem found, or an empty text when there is none: once r is filled, later
// checks are skipped. Quantities start at 0, while the factor and the prices may be negative.
QString TQuadro::Validar() const
{
    QString r = ValidarNumero(Qtde, 0, QtdeMaximaOrcamento, QStringLiteral("a quantidade de quadros"));
    if (r.isEmpty())
        r = ValidarNumero(Fator, -PercentualMaximoOrcamento, PercentualMaximoOrcamento, QStringLiteral("o fator"));
    for (const TItemQuadro &i : Itens) {
        if (r.isEmpty())
            r = ValidarNumero(i.Qtde, 0, QtdeMaximaOrcamento, QStringLiteral("a quantidade de %1").arg(i.Nome));
        if (r.isEmpty())
            r = ValidarNumero(i.Preco, -ValorMaximoOrcamento, ValorMaximoOrcamento,
                              QStringLiteral("o preço de %1").arg(i.Nome));
    }
    return r;
}

bool TQuadro::Gravar(QString &Erro)
{
    Erro = Validar();
    if (!Erro.isEmpty()) {
        RegistrarFalha(lcBudgets(), QStringLiteral("Gravação do quadro/painel"), Erro);
        return false;
    }
    const TTotaisQuadro totais = Totais();
    TOrcamentoItem linha;
    linha.ID = ID;
    linha.OrcamentoID = OrcamentoID;
    linha.OrdemItem = OrdemItem;
    linha.Qtde = Qtde;
    linha.ValorCusto = totais.Custo;
    linha.ValorVenda = totais.Venda;
    linha.Fator = Fator;
    linha.Descricao = Nome;
    linha.FolhaQD = Folha;
    linha.Circuitos = CircuitosGuardados.isEmpty() ? CodificarCircuitos(Circuitos) : CircuitosGuardados;
    linha.Observacao = Observacao;
    linha.Tipo = QStringLiteral("P");

    const bool ok = ExecutarEmTransacao(QStringLiteral("Gravação do quadro/painel"), lcBudgets(), [&] {
        // ID 0 means a new board, which is inserted; otherwise the existing line is updated. The
        // block reports failure by throwing.
        if (!(linha.ID == 0 ? linha.Salvar() : linha.Atualizar()))
            throw std::runtime_error(linha.UltimoErro().toStdString());
        if (linha.ID <= 0)
            throw std::runtime_error("O quadro/painel não recebeu um código ao ser incluído.");
        // An existing board loses its old product rows first, so removed products disappear and
        // the loop can insert the list afresh. The test uses ID, which still tells new from
        // existing after linha has received its key.
        TOrcamentoDetalheItem limpar;
        if (ID != 0 && !limpar.DeletarTodosFK(QStringLiteral("orcamentoDetalheID"), linha.ID))
            throw std::runtime_error(limpar.UltimoErro().toStdString());
        int ordem = 0;
        for (const TItemQuadro &i : Itens) {
            TOrcamentoDetalheItem d;
            d.OrcamentoDetalheID = linha.ID;
            d.OrcamentoID = OrcamentoID;
            d.ItemID = i.ProdutoID;
            d.OrdemItem = ++ordem;
            d.Qtde = i.Qtde;
            d.QtdeTotal = QtdeTotalItem(i.Qtde, Qtde);
            d.Preco = i.Preco;
            d.ValorTotal = ValorTotalItem(i.Qtde, Qtde, i.Preco);
            if (!d.Salvar())
                throw std::runtime_error(d.UltimoErro().toStdString());
        }
    });
    if (!ok) {
        Erro = UltimaFalha();
        return false;
    }
    // Set only after success: a failed insert leaves ID at 0, so a second Gravar inserts again
    // instead of updating a row that was never stored.
    ID = linha.ID;
    return true;
}
