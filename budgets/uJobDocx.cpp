/*
 * Gathers a budget's data into one job structure for a DOCX template, without writing any file or
 * changing the document. MontarJobDocx takes figures and lines from the document, names and
 * contact texts already resolved by the caller, and folders and company data from the settings.
 * The small functions before it format single values.
 */
#include "budgets/uJobDocx.h"

#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "budgets/uTemplatesDocx.h"
#include "budgets/uTotaisOrcamento.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"

// Number "1234" gives "1234" at revision 0 and "1234_RV_2" at revision 2; no extension is added.
QString NomeArquivoDocx(const QString &OrcamentoN, int Revisao)
{
    return Revisao == 0 ? OrcamentoN : QStringLiteral("%1_RV_%2").arg(OrcamentoN).arg(Revisao);
}

// The length is counted on the digits alone, so stored punctuation does not matter. Eleven digits
// get the "CPF: " label, another length just a leading space, and a number that formats to nothing
// gives an empty text.
QString CNPJCPFDocx(const QString &Guardado)
{
    const QString formatado = FormatarCPFCNPJ(Guardado);
    if (formatado.isEmpty())
        return QString();
    return SomenteNumeros(Guardado).size() == 11 ? QStringLiteral("CPF: ") + formatado
                                                 : QStringLiteral(" ") + formatado;
}

// Uses the shortest digits that keep the value, without thousands separators: 12.5 becomes
// "12,5%".
QString PorcentagemDocx(double Porcentagem)
{
    return LocaleBR().toString(Porcentagem, 'g', QLocale::FloatingPointShortest).remove(LocaleBR().groupSeparator())
        + QLatin1Char('%');
}

TConfigJSON MontarJobDocx(const TOrcamentoDocumento &Documento, const TTextosRelatorioOrcamento &Textos,
                          const TConfigSys &Config)
{
    const TOrcamento &o = Documento.Orcamento;
    const TTotaisOrcamento totais = Documento.Totais();
    TConfigJSON job;
    job.Template.ArquivoDOCX = PastaTemplatesDocx() + Config.TemplateDocx;
    job.Template.ConverterPDF = Config.ConverterPDFDocx;
    job.Template.DiretorioOrcamento = Config.DiretorioOrcDOCX;
    job.Template.NomeArquivo = NomeArquivoDocx(o.OrcamentoN, o.Revisao);
    job.Empresa.Nome = Config.NomeMontadora;
    job.Empresa.Cabecalho = Config.Cabecalho;
    job.Empresa.Logo = Config.DiretorioImgLogotipo + Config.ImgLogo;

    TJSONOrcamento &j = job.Orcamento;
    j.Numero = o.OrcamentoN;
    // A date that counts as empty is passed as a null QDate instead of its stored filler value.
    j.Data = DataVazia(o.DataOrcamento) ? QDate() : o.DataOrcamento;
    j.Cliente = Textos.Cliente;
    j.Email = Textos.Email;
    j.Responsavel = Textos.Contato;
    j.CNPJCPF = CNPJCPFDocx(Textos.CPFCNPJ);
    if (!Textos.Telefone.isEmpty())
        j.TelefoneComercial = QStringLiteral("(%1) %2").arg(Textos.DD, Textos.Telefone);
    j.Projeto = o.Projeto;
    j.Complementos = o.Complemento;
    // Makes a filled text end with a line break without doubling an existing one; an empty text
    // stays empty.
    if (!j.Complementos.isEmpty() && !j.Complementos.endsWith(QLatin1Char('\n')))
        j.Complementos += QLatin1Char('\n');
    j.Observacao = o.IncluirObs ? o.Observacao : QString();
    j.DescontoPorcentagem = PorcentagemDocx(o.Desconto);
    // The discount in money: a ValorTotal of 2000 at 5 percent gives 100.
    j.ValorDesconto = totais.ValorTotal * o.Desconto / 100.0;
    j.ValorTotal = totais.ValorTotalVenda;
    for (const TLinhaOrcamento &l : Documento.Linhas)
        j.AdicionarItemOrcamento({l.Item.Qtde, l.Item.Descricao, ValorUnitarioLinha(l.Item), l.Item.ValorVenda});

    // The conditions keep the order of these calls. An ID of 0 means no choice was made, so its
    // entry is left out; "RESPONSÁVEL" is added even when its text is empty.
    const auto condicao = [&j](const QString &item, const QString &valor) {
        j.AdicionarItemCondicaoComercial({item, valor});
    };
    if (o.PrazoEntregaID > 0)
        condicao(QStringLiteral("PRAZO DE ENTREGA"), Textos.PrazoEntrega);
    if (!o.Transporte.isEmpty())
        condicao(QStringLiteral("TRANSPORTE"), o.Transporte);
    if (o.PagamentoID > 0)
        condicao(QStringLiteral("CONDIÇÕES DE PAGAMENTO"), Textos.CondicaoPagamento);
    condicao(QStringLiteral("RESPONSÁVEL"), Textos.Responsavel);
    if (o.VendedorRespID > 0)
        condicao(QStringLiteral("VENDEDOR"), Textos.Vendedor);
    // The user's own topics come after the fixed entries but before the validity.
    for (const TTopicoCustom &topico : Documento.Topicos)
        condicao(topico.Titulo, topico.Valor);
    if (o.ValidadeDias > 0)
        condicao(QStringLiteral("VALIDADE ORÇAMENTO"), QString::number(o.ValidadeDias) + QStringLiteral(" DIAS UTÉIS"));
    return job;
}
