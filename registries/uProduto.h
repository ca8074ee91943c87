#pragma once

#include "core/uKVORM.h"

#include <QString>
#include <QVariant>
#include <QVector>

// Kind of a product search, in the order of the search-kind combos.
enum TTipoBuscaProd { bpCodigo, bpNome, bpFabricante, bpFornecedor };

// Which products a search reaches: all of them (the product list marks the inactive ones) or the
// active ones alone (the budget pickers).
enum TAlcanceBuscaProd { abTodos, abAtivos };

// The columns a bulk change of the product list sets, in the order of its commands' kinds.
enum TCampoProduto { cpFabricante, cpFornecedor, cpCategoria, cpImagem, cpValor };

// Table and deletion guard shared by products and services: an item that a budget detail line
// names cannot be deleted.
template<class T> TEntidade::Construtor<T> DeclararItemCatalogo(TEntidade::Construtor<T> &&c)
{
    return std::move(c)
        .Tabela(QStringLiteral("tb_Prod_Servico"), QStringLiteral("ID"))
        .Relacionamento(QStringLiteral("tb_Orcamento_Itens_Detalhe"), QStringLiteral("itemID"));
}

// A product: one tb_Prod_Servico row of tipoItem "P". Services share the table (uServico).
class TProduto : public TKVORM
{
public:
    int ID = 0;
    QString Codigo; // the maker's or the company's reference; not unique
    bool Ativo = true;
    QString Descricao; // nomeItem, with its accent-free twin
    QString TipoItem = QStringLiteral("P");
    double Valor = 0; // sale price
    double PrecoCompra = 0;
    int UnidadeMedidaID = 0;
    double QtdeEstoque = 0; // may become negative
    double QtdeMinimaAvisar = 0;
    int FabricanteID = 0; // tb_Pessoa ID, -1 when none
    int FornecedorID = 0; // tb_Pessoa ID, -1 when none
    int CategoriaID = 0;
    int TamanhoAltura = 0; // millimetres
    int TamanhoLargura = 0;
    int TamanhoProfundidade = 0;
    int Amperagem = 0;
    bool VerificaEstoque = false; // stock tracked: decreased on approval, tested and warned about
    bool CalcularMedidas = true; // counts in the board-size calculation
    QString Observacao;
    QString ImgReferencia; // image base name in the product-image folder
    QString Tags; // upper-case keywords joined by ","

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Decreases the stock of the budget's stock-tracked products by what the budget uses, in
    // one statement inside the caller's transaction. False (cause in UltimaFalha()) when it
    // failed; then no stock changed.
    static bool BaixaEstoque(int OrcamentoID);
    // Whether the product has enough stock for its use in the budget: stock - need >= 0, or
    // stock >= 0 once the budget is approved (its need is already decreased). True for items
    // not tracked, services and items the budget does not use. QtdeSolicitada is not used.
    static bool TemEstoque(int OrcamentoID, int ItemID, double QtdeSolicitada);
    // A product (services left out) of exactly this code; IDProduto 0 when none. False on an
    // error, IDProduto untouched.
    static bool ExisteCodigo(const QString &Codigo, int &IDProduto);
    static int QtdeProdutos();
    // Products a search of that kind finds (accent-free, anywhere in the text).
    static int QtdeProdutosBusca(const QString &Buscar, TTipoBuscaProd TipoBusca);
    // The condition of such a search over PROD (the table), FAB and FORN (its manufacturer and
    // supplier in tb_Pessoa), the text bound. By name, "name = manufacturer" finds that
    // manufacturer's products of that name or tag; a name of three characters or more is looked
    // up in the trigram index of names and tags (tb_Prod_Servico_Busca), with the same rows as a
    // plain LIKE. Lists, pickers and counts use this one condition.
    static TClausulaSQL CondicaoBusca(const QString &Buscar, TTipoBuscaProd TipoBusca);
    // The rows of PROD a product search walks: products (services share the table), the active
    // ones alone when asked.
    static QString FiltroProdutos(TAlcanceBuscaProd Alcance);
    // Sets that column of every product of IDs to Valor in one transaction: all change or none.
    // False (cause in UltimaFalha()) on the first failing product, whose index goes to Falha.
    static bool AlterarCampoProdutos(TCampoProduto Campo, const QVector<int> &IDs, const QVariant &Valor, int &Falha);
};
