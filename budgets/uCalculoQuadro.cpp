/*
 * Works out the length and rating of the main busbar and the approximate size of the enclosure
 * from a board's product list. Each calculation walks the list once and returns the number, a
 * sentence for the user, and a condition and order that select fitting products from the PROD
 * table alias.
 */
#include "budgets/uCalculoQuadro.h"

#include "core/uFuncoes.h"

TResultadoBarramento CalcularBarramentoPrincipal(const QVector<TProdutoCalculo> &Produtos, TModoBarramento Modo)
{
    TResultadoBarramento r;
    int comprimento = 0;
    for (const TProdutoCalculo &p : Produtos) {
        r.Amperagem = qMax(r.Amperagem, p.Amperagem);
        // The last enclosure of the list decides.
        if (p.CategoriaID == CategoriaQuadro)
            comprimento = p.Altura * (Modo == mbTrifasico ? 3 : 2);
    }
    // An 800 mm enclosure in three-phase mode gives 2400 mm, so 2.4 m. Without an enclosure in the
    // list the length is 0.
    r.Metros = comprimento / 1000.0;
    r.Texto = QStringLiteral("Resultado: %1 MT de barramento de cobre, com amperagem aproximada de %2A")
                  .arg(LocaleBR().toString(r.Metros, 'f', 2))
                  .arg(r.Amperagem);
    r.Sugestao.Condicao = TClausulaSQL(QStringLiteral("PROD.categoriaID = 4 AND PROD.amperagem >= :AMPERAGEM"))
                              .Param(QStringLiteral("AMPERAGEM"), r.Amperagem);
    r.Sugestao.Ordem = QStringLiteral("PROD.amperagem ASC, PROD.ID ASC");
    return r;
}

TResultadoTamanho CalcularTamanhoQuadro(const QVector<TProdutoCalculo> &Produtos)
{
    TResultadoTamanho r;
    int soma = 0;
    for (const TProdutoCalculo &p : Produtos) {
        if (p.CalcularMedidas)
            soma += int(p.Qtde) * (p.CategoriaID == CategoriaLargura ? p.Largura : p.Altura);
        // Set inside the loop so that an empty list keeps 0, while a list where no product counts
        // gives 250. Ten pieces 18 mm wide and one 380 mm high sum to 560, so 280 + 250 = 530.
        r.Tamanho = soma / 2 + 250;
    }
    r.Texto = QStringLiteral("Resultado: Tamanho aproximado de %1mm").arg(r.Tamanho);
    r.Sugestao.Condicao = TClausulaSQL(QStringLiteral("PROD.categoriaID = 1 AND PROD.tamanhoAltura >= :TAMANHO"))
                              .Param(QStringLiteral("TAMANHO"), r.Tamanho);
    r.Sugestao.Ordem = QStringLiteral("PROD.tamanhoAltura ASC, PROD.ID ASC");
    return r;
}

bool ExisteCategoria(const QVector<TProdutoCalculo> &Produtos, int CategoriaID)
{
    for (const TProdutoCalculo &p : Produtos)
        if (p.CategoriaID == CategoriaID)
            return true;
    return false;
}
