/*
 * Holds one budget in memory and moves it between its database rows and the decoded lists the
 * editor works on. Carregar reads the row, the lines and the drawings, keeps a copy of the row in
 * Lido and decodes the list columns; CodificarListas goes the other way before a save. Status and
 * locking are answered from Lido, while edits go to Orcamento. A list that did not decode whole
 * keeps its stored text, and that text wins when the lists are encoded.
 */
#include "budgets/uOrcamentoDocumento.h"

#include "budgets/uRegrasStatusOrcamento.h"
#include "core/uErros.h"
#include "core/uLog.h"

#include <QHash>

// Reads the lines and the product rows in one query each and joins them in memory through a hash
// from line ID to position. Product rows arrive sorted within their line, so appending keeps their
// order; a row whose line was not read is dropped.
QVector<TLinhaOrcamento> TOrcamentoDocumento::LerLinhas(int OrcamentoID) const
{
    const auto porOrcamento = [OrcamentoID](const char *ordem) {
        return TClausulaSQL(QStringLiteral("WHERE orcamentoID = :ID ORDER BY ") + QLatin1String(ordem))
            .Param(QStringLiteral("ID"), OrcamentoID);
    };
    const QVector<TOrcamentoItem> itens = TKVORM::ObterLista<TOrcamentoItem>(porOrcamento("ordemItem, ID"));
    QVector<TOrcamentoDetalheItem> detalhes
        = TKVORM::ObterLista<TOrcamentoDetalheItem>(porOrcamento("orcamentoDetalheID, ordemItem, ID"));
    QVector<TLinhaOrcamento> linhas;
    linhas.reserve(itens.size());
    QHash<int, int> indice;
    for (const TOrcamentoItem &i : itens) {
        indice.insert(i.ID, int(linhas.size()));
        bool completa = true;
        linhas.append(TLinhaOrcamento {i, {}, DecodificarCircuitos(i.Circuitos, &completa), !completa});
    }
    for (TOrcamentoDetalheItem &d : detalhes) {
        const auto it = indice.constFind(d.OrcamentoDetalheID);
        if (it != indice.constEnd())
            linhas[*it].Detalhes.append(std::move(d));
    }
    return linhas;
}

bool TOrcamentoDocumento::Carregar(int OrcamentoID)
{
    *this = TOrcamentoDocumento();
    try {
        Orcamento.ObterDados(OrcamentoID);
        // A new TOrcamento has ID 0, so a request for 0 would pass the first comparison without
        // any row; the second one rejects it.
        if (Orcamento.ID != OrcamentoID || OrcamentoID <= 0) {
            m_erro = QStringLiteral("O orçamento %1 não existe.").arg(OrcamentoID);
            Orcamento = TOrcamento();
            return false;
        }
        Linhas = LerLinhas(OrcamentoID);
        Desenhos = TKVORM::ObterLista<TProjetoDesenho>(
            TClausulaSQL(QStringLiteral("WHERE orcamentoID = :ID ORDER BY ID")).Param(QStringLiteral("ID"), OrcamentoID));
    } catch (const std::exception &e) {
        // Kept in a local because the reset below also clears m_erro.
        const QString erro = CausaErro(e);
        *this = TOrcamentoDocumento();
        m_erro = erro;
        RegistrarFalha(lcBudgets(), QStringLiteral("Carga do orçamento %1").arg(OrcamentoID), erro);
        return false;
    }
    Lido = Orcamento;
    bool completa = true;
    CustosAdicionais = DecodificarCustosAdicionais(Orcamento.CustoAdicional, &completa);
    CustoAdicionalGuardado = completa ? QString() : Orcamento.CustoAdicional;
    Topicos = DecodificarTopicos(Orcamento.TopicoCustom, &completa);
    TopicoCustomGuardado = completa ? QString() : Orcamento.TopicoCustom;
    Fotos = DecodificarFotos(Orcamento.ImgFotos, &completa);
    ImgFotosGuardado = completa ? QString() : Orcamento.ImgFotos;
    return true;
}

bool TOrcamentoDocumento::CarregarLinhas()
{
    try {
        // Assigned only once LerLinhas has returned, so an exception leaves the old lines in
        // place.
        Linhas = LerLinhas(Orcamento.ID);
    } catch (const std::exception &e) {
        m_erro = CausaErro(e);
        RegistrarFalha(lcBudgets(), QStringLiteral("Carga dos itens do orçamento %1").arg(Orcamento.OrcamentoN),
                       m_erro);
        return false;
    }
    return true;
}

bool TOrcamentoDocumento::MoverLinha(int De, int Para)
{
    if (De < 0 || Para < 0 || De >= Linhas.size() || Para >= Linhas.size())
        return false;
    // The lines between shift: moving 0 to 2 turns A, B, C into B, C, A. OrdemItem is not touched
    // here.
    Linhas.move(De, Para);
    return true;
}

TStatusOrcamento TOrcamentoDocumento::StatusOrc() const
{
    return StatusOrcamentoDe(Lido.StatusID);
}

TStatusMontagem TOrcamentoDocumento::StatusMontagem() const
{
    // The stored number is one above the enum value: 1 becomes 0, the 0 of a new budget becomes -1
    // and the -1 of a copy becomes -2.
    return TStatusMontagem(Lido.StatusMontID - 1);
}

bool TOrcamentoDocumento::Bloqueado() const
{
    return OrcamentoBloqueado(StatusOrc(), StatusMontagem());
}

QStringList TOrcamentoDocumento::ListasIlegiveis() const
{
    QStringList r;
    if (!CustoAdicionalGuardado.isEmpty())
        r << QStringLiteral("custos adicionais");
    if (!TopicoCustomGuardado.isEmpty())
        r << QStringLiteral("tópicos das condições comerciais");
    if (!ImgFotosGuardado.isEmpty())
        r << QStringLiteral("fotos da montagem");
    for (const TLinhaOrcamento &l : Linhas)
        if (l.CircuitosIlegiveis)
            r << QStringLiteral("circuitos de %1").arg(l.Item.Descricao);
    return r;
}

QString TextoListaGuardado(const QString &Guardado, const QString &Codificado)
{
    return Guardado.isEmpty() ? Codificado : Guardado;
}

void TOrcamentoDocumento::AplicarTotais(const TTotaisOrcamento &Totais)
{
    Orcamento.Valor = Totais.ValorTotalVenda;
    CustosAdicionais = Totais.CustosAdicionais;
}

// Run after AplicarTotais, which replaces CustosAdicionais; encoded earlier, the column would hold
// the previous values.
void TOrcamentoDocumento::CodificarListas()
{
    Orcamento.CustoAdicional = TextoListaGuardado(CustoAdicionalGuardado, CodificarCustosAdicionais(CustosAdicionais));
    Orcamento.TopicoCustom = TextoListaGuardado(TopicoCustomGuardado, CodificarTopicos(Topicos));
    Orcamento.ImgFotos = TextoListaGuardado(ImgFotosGuardado, CodificarFotos(Fotos));
    for (TLinhaOrcamento &l : Linhas)
        if (!l.CircuitosIlegiveis)
            l.Item.Circuitos = CodificarCircuitos(l.Circuitos);
}

// The pointer goes into Linhas, so it must not be kept across CarregarLinhas or MoverLinha.
const TLinhaOrcamento *TOrcamentoDocumento::Linha(int ItemID) const
{
    for (const TLinhaOrcamento &l : Linhas)
        if (l.Item.ID == ItemID)
            return &l;
    return nullptr;
}

TOrcamentoDoQuadro OrcamentoDoQuadro(const TOrcamentoDocumento &Documento)
{
    return {Documento.Orcamento.ID, Documento.StatusOrc(), Documento.StatusMontagem()};
}
