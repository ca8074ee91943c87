#include "budgets/uOrcamentoDocumento.h"

#include "core/uErros.h"
#include "core/uLog.h"

#include <QHash>

bool TOrcamentoDocumento::Carregar(int OrcamentoID)
{
    *this = TOrcamentoDocumento();
    try {
        Orcamento.ObterDados(OrcamentoID);
        if (Orcamento.ID != OrcamentoID || OrcamentoID <= 0) {
            m_erro = QStringLiteral("O orçamento %1 não existe.").arg(OrcamentoID);
            Orcamento = TOrcamento();
            return false;
        }
        const auto porOrcamento = [OrcamentoID](const char *ordem) {
            return TClausulaSQL(QStringLiteral("WHERE orcamentoID = :ID ORDER BY ") + QLatin1String(ordem))
                .Param(QStringLiteral("ID"), OrcamentoID);
        };
        const QVector<TOrcamentoItem> itens = TKVORM::ObterLista<TOrcamentoItem>(porOrcamento("ordemItem, ID"));
        QVector<TOrcamentoDetalheItem> detalhes
            = TKVORM::ObterLista<TOrcamentoDetalheItem>(porOrcamento("orcamentoDetalheID, ordemItem, ID"));
        Linhas.reserve(itens.size());
        QHash<int, int> indice;
        for (const TOrcamentoItem &i : itens) {
            indice.insert(i.ID, int(Linhas.size()));
            bool completa = true;
            Linhas.append(TLinhaOrcamento {i, {}, DecodificarCircuitos(i.Circuitos, &completa), !completa});
        }
        for (TOrcamentoDetalheItem &d : detalhes) {
            const auto it = indice.constFind(d.OrcamentoDetalheID);
            if (it != indice.constEnd())
                Linhas[*it].Detalhes.append(std::move(d));
        }
    } catch (const std::exception &e) {
        const QString erro = CausaErro(e);
        *this = TOrcamentoDocumento();
        m_erro = erro;
        RegistrarFalha(lcBudgets(), QStringLiteral("Carga do orçamento %1").arg(OrcamentoID), erro);
        return false;
    }
    bool completa = true;
    CustosAdicionais = DecodificarCustosAdicionais(Orcamento.CustoAdicional, &completa);
    CustoAdicionalGuardado = completa ? QString() : Orcamento.CustoAdicional;
    Topicos = DecodificarTopicos(Orcamento.TopicoCustom, &completa);
    TopicoCustomGuardado = completa ? QString() : Orcamento.TopicoCustom;
    Fotos = DecodificarFotos(Orcamento.ImgFotos, &completa);
    ImgFotosGuardado = completa ? QString() : Orcamento.ImgFotos;
    return true;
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

void TOrcamentoDocumento::CodificarListas()
{
    Orcamento.CustoAdicional = TextoListaGuardado(CustoAdicionalGuardado, CodificarCustosAdicionais(CustosAdicionais));
    Orcamento.TopicoCustom = TextoListaGuardado(TopicoCustomGuardado, CodificarTopicos(Topicos));
    Orcamento.ImgFotos = TextoListaGuardado(ImgFotosGuardado, CodificarFotos(Fotos));
    for (TLinhaOrcamento &l : Linhas)
        if (!l.CircuitosIlegiveis)
            l.Item.Circuitos = CodificarCircuitos(l.Circuitos);
}

const TLinhaOrcamento *TOrcamentoDocumento::Linha(int ItemID) const
{
    for (const TLinhaOrcamento &l : Linhas)
        if (l.Item.ID == ItemID)
            return &l;
    return nullptr;
}
