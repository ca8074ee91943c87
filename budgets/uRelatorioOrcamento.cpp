/*
 * Fills the report datasets from a budget document and readies the shared report, without showing
 * or exporting it. PrepararRelatorioOrcamento sets the order: complement markers are replaced, the
 * datasets rebuilt, the template loaded and the variables set last. Records are appended by
 * position, so the field lists and the rows built from the document must change together. The
 * datasets and the report belong to the data module, so a new preparation replaces the previous
 * contents.
 */
#include "budgets/uRelatorioOrcamento.h"

#include "budgets/uCotacao.h"
#include "budgets/uDadosOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uVariaveisMontadora.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"

#include <QFileInfo>

namespace {

using Tipo = ReportDataset::FieldType;

// Markers are matched with case, so one typed in capitals stays in the printed text.
const QString MarcadorGrupos = QStringLiteral("<grupo_itens>");
const QString MarcadorLista = QStringLiteral("<lista_geral>");

void Condicao(ReportDataset &c, const QString &propriedade, const QString &valor)
{
    c.appendRow({propriedade, valor});
}

QString Citado(const QString &texto)
{
    return CitarTextoLinhaUnica(texto);
}

} // namespace

// Clearing first lets the same datasets be defined again for each report. The order of the
// addField calls is the column order that the appended rows rely on.
void DefinirCamposRelatorioOrcamento(ReportDataset &Orcamento, ReportDataset &Itens, ReportDataset &Condicoes)
{
    ReportDataset &o = Orcamento;
    o.clear();
    o.addField(QStringLiteral("N_ORCAMENTO"), Tipo::Text, 30);
    o.addField(QStringLiteral("DATA_ORCAMENTO"), Tipo::Text, 30);
    o.addField(QStringLiteral("CLIENTE"), Tipo::Text, 255);
    o.addField(QStringLiteral("CPF_CNPJ"), Tipo::Text, 50);
    o.addField(QStringLiteral("CONTATO_RESP"), Tipo::Text, 255);
    o.addField(QStringLiteral("TEL_COMERCIAL"), Tipo::Text, 50);
    o.addField(QStringLiteral("EMAIL"), Tipo::Text, 255);
    o.addField(QStringLiteral("PROJETO"), Tipo::Text, 255);
    o.addField(QStringLiteral("PORC_DESC"), Tipo::Float);
    o.addField(QStringLiteral("SUBTOTAL"), Tipo::Float);
    o.addField(QStringLiteral("DESCONTO"), Tipo::Float);
    o.addField(QStringLiteral("TOTAL"), Tipo::Float);
    o.addField(QStringLiteral("OBSERVACAO"), Tipo::Memo);
    o.addField(QStringLiteral("COMPLEMENTO"), Tipo::Memo);

    Itens.clear();
    Itens.addField(QStringLiteral("ITEM"), Tipo::Integer);
    Itens.addField(QStringLiteral("QTDE"), Tipo::Integer);
    Itens.addField(QStringLiteral("DESCRICAO"), Tipo::Text, 255);
    Itens.addField(QStringLiteral("V_UNITARIO"), Tipo::Float);
    Itens.addField(QStringLiteral("V_TOTAL"), Tipo::Float);

    Condicoes.clear();
    Condicoes.addField(QStringLiteral("PROPRIEDADE"), Tipo::Text, 255);
    Condicoes.addField(QStringLiteral("VALOR"), Tipo::Text, 255);
}

void PreencherRelatorioOrcamento(const TOrcamentoDocumento &Documento, const TTextosRelatorioOrcamento &Textos,
                                 const QString &Complemento, ReportDataset &Orcamento, ReportDataset &Itens,
                                 ReportDataset &Condicoes)
{
    DefinirCamposRelatorioOrcamento(Orcamento, Itens, Condicoes);
    const TOrcamento &o = Documento.Orcamento;
    const TTotaisOrcamento t = Documento.Totais();
    // Only the number decides: a DD without a Telefone still prints as not informed.
    const QString telefone = Textos.Telefone.isEmpty() ? QStringLiteral("Não Informado")
                                                       : QStringLiteral("(%1) %2").arg(Textos.DD, Textos.Telefone);
    // Values follow the field order from N_ORCAMENTO to COMPLEMENTO. The revision joins the
    // number: budget 120 gives "120" at revision 0 and "120 (RV-2)" at revision 2.
    Orcamento.appendRow({o.Revisao != 0 ? QStringLiteral("%1 (RV-%2)").arg(o.OrcamentoN).arg(o.Revisao) : o.OrcamentoN,
                         DataVazia(o.DataOrcamento) ? QString() : FormatarData(o.DataOrcamento), Textos.Cliente,
                         FormatarCPFCNPJ(Textos.CPFCNPJ), Textos.Contato, telefone, Textos.Email, o.Projeto, o.Desconto,
                         t.ValorTotal, ValorPorcentagem(t.ValorTotal, t.Desconto), t.ValorTotalVenda,
                         o.IncluirObs ? o.Observacao : QString(), Complemento});

    // ITEM is a fresh counter, not a number stored with the line, so gaps in stored numbering do
    // not reach the report.
    int item = 0;
    for (const TLinhaOrcamento &l : Documento.Linhas)
        Itens.appendRow({++item, l.Item.Qtde, l.Item.Descricao, ValorUnitarioLinha(l.Item), l.Item.ValorVenda});

    // Most conditions depend on the budget's own key or value, not on the text looked up for it,
    // so a set key with an empty name still gives a record with a blank value. RESPONSÁVEL is
    // added unconditionally.
    if (o.PrazoEntregaID > 0)
        Condicao(Condicoes, QStringLiteral("PRAZO DE ENTREGA:"), Textos.PrazoEntrega);
    if (!o.Transporte.isEmpty())
        Condicao(Condicoes, QStringLiteral("TRANSPORTE:"), o.Transporte);
    if (o.PagamentoID > 0)
        Condicao(Condicoes, QStringLiteral("CONDIÇÕES DE PAGAMENTO:"), Textos.CondicaoPagamento);
    Condicao(Condicoes, QStringLiteral("RESPONSÁVEL:"), Textos.Responsavel);
    if (o.VendedorRespID > 0)
        Condicao(Condicoes, QStringLiteral("VENDEDOR:"), Textos.Vendedor);
    for (const TTopicoCustom &topico : Documento.Topicos)
        Condicao(Condicoes, topico.Titulo, topico.Valor);
    if (o.ValidadeDias > 0)
        Condicao(Condicoes, QStringLiteral("VALIDADE ORÇAMENTO:"),
                 QString::number(o.ValidadeDias) + QStringLiteral(" DIAS UTÉIS"));
}

QString SubstituirMarcadoresComplemento(const QString &Texto, const std::function<QString()> &GruposItens,
                                        const std::function<QString()> &ListaGeral)
{
    QString texto = Texto;
    // The contains test keeps a callback from running when its marker is absent. The replacements
    // run in sequence: a list marker inside the inserted group text is replaced too, while a group
    // marker brought in by the general list stays as it is.
    if (texto.contains(MarcadorGrupos))
        texto.replace(MarcadorGrupos, GruposItens());
    if (texto.contains(MarcadorLista))
        texto.replace(MarcadorLista, ListaGeral());
    return texto;
}

QString TextoGruposItens(const TOrcamentoDocumento &Documento)
{
    QStringList textos;
    // Lines of other types are skipped. A board whose text is empty still adds an entry, which
    // leaves a blank line between its neighbours.
    for (const TLinhaOrcamento &l : Documento.Linhas)
        if (l.Item.Tipo == QLatin1String("P"))
            textos << TOrcamento::ListaItensQD(l.Item.ID);
    return textos.join(QLatin1Char('\n'));
}

bool PrepararRelatorioOrcamento(const TOrcamentoDocumento &Documento)
{
    const int id = Documento.Orcamento.ID;
    // Both callbacks run before this call returns, so holding Documento by reference is enough.
    const QString complemento = SubstituirMarcadoresComplemento(
        Documento.Orcamento.Complemento, [&Documento] { return TextoGruposItens(Documento); },
        [id] { return TOrcamento::ListaGeralItens(id); });
    TdtmPrincipal &dtm = dtmPrincipal();
    PreencherRelatorioOrcamento(Documento, TextosRelatorioOrcamento(Documento), complemento, dtm.VTOrcamento,
                                dtm.VTOrcamentoItens, dtm.VTOrcamentoCondComercial);
    // The datasets are already refilled at this point, so a false return leaves them with the new
    // budget while the variables are not set.
    if (!dtm.CarregarTemplate(ConfigSys().DiretorioTemplate + ConfigSys().TemplateOrcamento))
        return false;
    DefinirVariaveisRelatorioOrcamento(dtm.FrxGeral, Documento.Orcamento.IncluirCarta, Documento.Orcamento.IncluirCapa,
                                       ConfigSys());
    return true;
}

void DefinirVariaveisRelatorioOrcamento(Report &Relatorio, bool IncluirCarta, bool IncluirCapa,
                                        const TConfigSys &Config)
{
    const QString carta = Config.CartaApresentacaoRTF;
    // The path is passed only if the file exists now; otherwise the template receives an empty
    // quoted text. INCLUIR_CARTA still follows the caller's choice, whether or not the file was
    // found.
    const bool existeCarta = !carta.isEmpty() && QFileInfo(carta).isFile();
    Relatorio.setVariable(QStringLiteral("RTF_APRESENTACAO"), Citado(existeCarta ? carta : QString()));
    Relatorio.setVariable(QStringLiteral("INCLUIR_CARTA"), IncluirCarta);
    Relatorio.setVariable(QStringLiteral("INCLUIR_CAPA"), IncluirCapa);
    DefinirVariaveisMontadora(Relatorio, Config);
}

// With a number that cleaning leaves as 120, revision 0 gives "120.pdf" and revision 2 gives
// "120_RV_2.pdf".
QString NomeArquivoPDFOrcamento(const QString &OrcamentoN, int Revisao)
{
    const QString nome = TrechoNomeArquivo(OrcamentoN);
    if (Revisao == 0)
        return nome + QStringLiteral(".pdf");
    return nome + QStringLiteral("_RV_") + QString::number(Revisao) + QStringLiteral(".pdf");
}

// The revision is not part of the folder name, so all revisions of a budget share one folder.
QString PastaPDFOrcamento(const QString &OrcamentoN)
{
    return TrechoNomeArquivo(OrcamentoN);
}
