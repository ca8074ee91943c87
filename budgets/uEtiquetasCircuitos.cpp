/*
 * Turns a board's circuits into label rows and makes the label report ready to show or print.
 * RegistrosEtiquetasQuadro only builds records in memory, so the rows of several boards can be
 * joined before PrepararRelatorioEtiquetas receives them. The latter works on the data module's
 * shared dataset and report object, so each preparation replaces the one before it.
 */
#include "budgets/uEtiquetasCircuitos.h"

#include "budgets/uEtiqueta.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"

QList<TRegistroEtiqueta> RegistrosEtiquetasQuadro(const QString &NomeQuadro, const QList<TCircuito> &Circuitos,
                                                  bool Cabecalho)
{
    QList<TRegistroEtiqueta> r;
    // Room for the circuits plus the optional heading.
    r.reserve(Circuitos.size() + 1);
    if (Cabecalho)
        r.append({NomeQuadro, 8, 1});
    for (const TCircuito &c : Circuitos)
        r.append(
            {c.Circuito.isEmpty() ? c.Descricao : c.Circuito + QStringLiteral(" - ") + c.Descricao, c.TamanhoFonte, 0});
    return r;
}

bool PrepararRelatorioEtiquetas(const QList<TRegistroEtiqueta> &Registros, const TEtiqueta &Modelo)
{
    TdtmPrincipal &dtm = dtmPrincipal();
    ReportDataset &ds = dtm.VTEtiqueta;
    ds.clear();
    ds.addField(QStringLiteral("DESCRICAO"), ReportDataset::FieldType::Text, 255);
    ds.addField(QStringLiteral("FONTE"), ReportDataset::FieldType::Integer);
    ds.addField(QStringLiteral("TAG_QUADRO"), ReportDataset::FieldType::Integer);
    for (const TRegistroEtiqueta &e : Registros)
        ds.appendRow({e.Descricao, e.Fonte, e.TagQuadro});
    // A failed load leaves the dataset already refilled with these records but sets none of the
    // variables, so the report must not be used after false.
    if (!dtm.CarregarTemplate(ComSeparador(ConfigSys().DiretorioTemplate) + QStringLiteral("etiqueta.tvx")))
        return false;
    Report &r = dtm.FrxGeral;
    r.setVariable(QStringLiteral("QTDE_COLUNAS"), Modelo.QtdeColunas);
    r.setVariable(QStringLiteral("MODO_PAISAGEM"), CitarTextoLinhaUnica(Modelo.ModoImpressao));
    r.setVariable(QStringLiteral("LARGURA_COLUNA"), ConverterParaPixel(1, Modelo.Largura));
    r.setVariable(QStringLiteral("ALTURA_COLUNA"), ConverterParaPixel(1, Modelo.Altura));
    return true;
}
