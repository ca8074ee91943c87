/*
 * Builds transport labels and readies their report. Data moves one way: board lines become one row
 * per unit, the selected rows become numbered labels, and the labels become dataset records for
 * the template. Rows start selected and with an empty invoice, so a caller can adjust them before
 * asking for labels. The footer is built separately and reaches the report through the options.
 */
#include "budgets/uRotulosTransporte.h"

#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uMontadoraQD.h"
#include "core/uTelefoneMontadora.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"

namespace {

// A text as a report literal, quotes doubled, whatever its lines: a text of several lines that
// begins and ends with a quote then prints as typed too.
QString Literal(const QString &texto)
{
    // Doubling keeps an inner quote from ending the literal early: D'Ouro becomes 'D''Ouro'. The
    // copy is needed because replace works in place.
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QList<TLinhaRotulo> LinhasRotulosTransporte(const TOrcamentoDocumento &Documento)
{
    QList<TLinhaRotulo> r;
    for (const TLinhaOrcamento &l : Documento.Linhas) {
        if (l.Item.Tipo != QLatin1String("P"))
            continue;
        for (int i = 0; i < l.Item.Qtde; ++i)
            r.append({l.Item.Descricao, QString(), true});
    }
    return r;
}

QList<TRotuloTransporte> RotulosTransporte(const QList<TLinhaRotulo> &Linhas)
{
    int n = 0;
    // Each bool adds 1 or 0. The total must be known before the first label is built, since every
    // label prints it.
    for (const TLinhaRotulo &l : Linhas)
        n += l.Selecionado;
    QList<TRotuloTransporte> r;
    r.reserve(n);
    // The size before the append gives the position: with the first and third of three rows
    // ticked, the labels read "1 DE 2" and "2 DE 2".
    for (const TLinhaRotulo &l : Linhas)
        if (l.Selecionado)
            r.append({l.NotaFiscal, l.Nome, QStringLiteral("%1 DE %2").arg(r.size() + 1).arg(n)});
    return r;
}

QString RodapeRotulo(const TMontadoraQD &Empresa, const TTelefoneMontadora *Telefone)
{
    QString r = Empresa.NomeFantasia.isEmpty() ? Empresa.RazaoSocial : Empresa.NomeFantasia;
    const bool email = !Empresa.Email.isEmpty();
    // This extra break leaves a blank line after the name when both contacts follow; a single
    // contact sits directly under it.
    if (email && Telefone)
        r += QLatin1Char('\n');
    if (email)
        r += QStringLiteral("\nEmail: ") + Empresa.Email;
    if (Telefone)
        r += QStringLiteral("\nTelefone: (%1) - %2").arg(Telefone->DD, Telefone->Telefone);
    // A name, an e-mail or a phone alone is enough to suppress the hint.
    if (r.isEmpty())
        r = QStringLiteral("Preencha as informações da empresa como razão social, nome Fantasia, email e telefone na "
                           "Aba Empresa, no botão Inf.Empresa.");
    return r;
}

QString RodapeRotuloEmpresa()
{
    TMontadoraQD empresa;
    if (const int id = empresa.UnicoID(); id > 0)
        empresa.ObterDados(id);
    TTelefoneMontadora telefone;
    const int telefoneID = telefone.UnicoID();
    if (telefoneID > 0)
        telefone.ObterDados(telefoneID);
    // Passing null instead of an empty object keeps a bare phone line off the label.
    return RodapeRotulo(empresa, telefoneID > 0 ? &telefone : nullptr);
}

bool PrepararRelatorioRotulos(const QList<TRotuloTransporte> &Rotulos, const TOpcoesRotulo &Opcoes)
{
    TdtmPrincipal &dtm = dtmPrincipal();
    ReportDataset &ds = dtm.VTEtiquetasTransp;
    ds.clear();
    ds.addField(QStringLiteral("NOTA"), ReportDataset::FieldType::Text, 100);
    ds.addField(QStringLiteral("TAG"), ReportDataset::FieldType::Text, 100);
    ds.addField(QStringLiteral("ITEM"), ReportDataset::FieldType::Text, 50);
    for (const TRotuloTransporte &r : Rotulos)
        ds.appendRow({r.Nota, r.Tag, r.Item});
    if (!dtm.CarregarTemplate(ComSeparador(ConfigSys().DiretorioTemplate)
                              + QStringLiteral("template_impressao_rotulo.tvx")))
        return false;
    Report &r = dtm.FrxGeral;
    // Texts go in as quoted literals, while the two switches are passed as plain booleans.
    r.setVariable(QStringLiteral("CLIENTE"), Literal(Opcoes.Cliente));
    r.setVariable(QStringLiteral("PEDIDO"), Literal(Opcoes.Pedido));
    r.setVariable(QStringLiteral("RODAPE"), Literal(Opcoes.Rodape));
    r.setVariable(QStringLiteral("GUIA"), Opcoes.GuiaCorte);
    r.setVariable(QStringLiteral("MOSTRAR_ITEM"), Opcoes.MostrarItem);
    r.setVariable(QStringLiteral("IMG_LOGO"), Literal(Opcoes.Logo));
    return true;
}
