/*
 * Splits a budget's general list into quotation files and prepares what each one prints.
 * LinhasCotacao pairs the rows with their ticks, ArquivosCotacao sorts them into files and names
 * them, and PastaCotacao and TemplateCotacao give the folder and the template. For the report
 * itself, PreencherDatasetCotacao supplies the rows and DefinirVariaveisCotacao the heading, using
 * the sender from RemetenteCotacao. No state is kept here between calls, and no PDF is written
 * here.
 */
#include "budgets/uCotacao.h"

#include "budgets/uDadosOrcamento.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVSQL.h"
#include "core/uRelogio.h"
#include "core/uVariaveisMontadora.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "registries/uFuncionario.h"

#include <QDir>
#include <QMap>

namespace {

bool Exportada(const TItemListaGeral &Item, const TOpcoesCotacao &Opcoes)
{
    // With SemValores set, a row priced 0 stays and one priced 12.50 is dropped; without it both
    // stay.
    return !Opcoes.SemValores || Item.ValorUnitario == 0;
}

// Meant for the two grouped exports only: whatever is not PorFabricante is read as supplier.
int IdentificadorDe(const TItemListaGeral &Item, TExportacaoCotacao Exportacao)
{
    return Exportacao == TExportacaoCotacao::PorFabricante ? Item.FabricanteID : Item.FornecedorID;
}

// Must choose the same party as IdentificadorDe, or a file would carry one party's number and
// another's name.
QString NomeDe(const TItemListaGeral &Item, TExportacaoCotacao Exportacao)
{
    return Exportacao == TExportacaoCotacao::PorFabricante ? Item.Fabricante : Item.Fornecedor;
}

} // namespace

QVector<TArquivoCotacao> ArquivosCotacao(const QVector<TLinhaCotacao> &Linhas, TExportacaoCotacao Exportacao,
                                         const TOpcoesCotacao &Opcoes, const QString &OrcamentoN, int Revisao)
{
    QVector<TArquivoCotacao> arquivos;
    if (Exportacao == TExportacaoCotacao::Tudo || Exportacao == TExportacaoCotacao::Selecionados) {
        const bool selecionados = Exportacao == TExportacaoCotacao::Selecionados;
        TArquivoCotacao a;
        if (!selecionados)
            a.NomeArquivo = NomeArquivoCotacao(OrcamentoN, Revisao);
        for (const TLinhaCotacao &l : Linhas)
            if (selecionados ? l.Selecionado : Exportada(l.Item, Opcoes))
                a.Itens.append(l.Item);
        if (!a.Itens.isEmpty())
            arquivos.append(a);
        return arquivos;
    }
    // Identifiers as texts, in text order, each once.
    QMap<QString, QPair<int, QString>> grupos;
    // The groups are gathered before the price filter, and the first row of an identifier settles
    // the name used for its file, even if later rows spell it otherwise.
    for (const TLinhaCotacao &l : Linhas) {
        const int id = IdentificadorDe(l.Item, Exportacao);
        if (!grupos.contains(QString::number(id)))
            grupos.insert(QString::number(id), qMakePair(id, NomeDe(l.Item, Exportacao)));
    }
    // Each group goes through the whole list again, which keeps its rows in list order.
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g) {
        TArquivoCotacao a;
        for (const TLinhaCotacao &l : Linhas)
            if (IdentificadorDe(l.Item, Exportacao) == g->first && Exportada(l.Item, Opcoes))
                a.Itens.append(l.Item);
        if (a.Itens.isEmpty())
            continue;
        a.NomeArquivo = NomeArquivoCotacao(OrcamentoN, Revisao, PrefixoCotacao(Exportacao, g->first, g->second));
        arquivos.append(a);
    }
    return arquivos;
}

// Prefixo is inserted as it comes, so it must already be fit for a file name, as PrefixoCotacao
// makes it. Prefix "FAB_AVULSO_", number 1050 and revision 2 give
// "COTACAO_FAB_AVULSO_1050_RV_2.pdf"; revision 0 gets no "_RV_" part.
QString NomeArquivoCotacao(const QString &OrcamentoN, int Revisao, const QString &Prefixo)
{
    QString nome = QStringLiteral("COTACAO_") + Prefixo + TrechoNomeArquivo(OrcamentoN);
    if (Revisao > 0)
        nome += QStringLiteral("_RV_") + QString::number(Revisao);
    return nome + QStringLiteral(".pdf");
}

QString PrefixoCotacao(TExportacaoCotacao Exportacao, int Identificador, const QString &Nome)
{
    const QString tipo
        = Exportacao == TExportacaoCotacao::PorFornecedor ? QStringLiteral("FORN_") : QStringLiteral("FAB_");
    // Identifier 0 ignores the name, so all such rows share one file whatever their names say.
    if (Identificador == 0)
        return tipo + QStringLiteral("AVULSO_");
    return tipo + QString::number(Identificador) + QLatin1Char('_') + TrechoNomeArquivo(PrimeiroNome(Nome))
        + QLatin1Char('_');
}

// Works character by character, then on the dots. "../10" first becomes ".._10" and then "__10",
// so the result can be shorter than the text. An empty text stays empty.
QString TrechoNomeArquivo(const QString &Texto)
{
    // The category test below covers control characters and invisible format characters; these are
    // the visible ones to replace.
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    QString t;
    t.reserve(Texto.size());
    for (const QChar c : Texto)
        t += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || proibidos.contains(c)
            ? QChar(u'_')
            : c;
    // No run of dots may name a parent folder, nor a lone dot this one.
    while (t.contains(QLatin1String("..")))
        t.replace(QLatin1String(".."), QLatin1String("_"));
    if (t == QLatin1String("."))
        t = QStringLiteral("_");
    return t;
}

// DiretorioOrcPDF must end with a separator, since none is added here; otherwise the number would
// run into the folder's last name. The folder is only named, not created.
QString PastaCotacao(const QString &OrcamentoN)
{
    return ConfigSys().DiretorioOrcPDF + TrechoNomeArquivo(OrcamentoN) + QStringLiteral("/cotacao/");
}

// As in PastaCotacao, the configured folder must bring its own trailing separator.
QString TemplateCotacao(const TOpcoesCotacao &Opcoes)
{
    return ConfigSys().DiretorioTemplate
        + (Opcoes.ColunaValores ? QStringLiteral("cotacao_preco.tvx") : QStringLiteral("cotacao.tvx"));
}

void PreencherDatasetCotacao(ReportDataset &Dataset, const QVector<TItemListaGeral> &Itens)
{
    using Tipo = ReportDataset::FieldType;
    Dataset.clear();
    // The rows below are filled by position, so the order of these fields and of the values in
    // appendRow must change together.
    Dataset.addField(QStringLiteral("ITEM"), Tipo::Integer);
    Dataset.addField(QStringLiteral("QTDE"), Tipo::Float);
    Dataset.addField(QStringLiteral("DESCRICAO"), Tipo::Text, 255);
    Dataset.addField(QStringLiteral("FABRICANTE"), Tipo::Text, 255);
    Dataset.addField(QStringLiteral("UND"), Tipo::Text, 5);
    Dataset.addField(QStringLiteral("VUNITARIO"), Tipo::Float);
    Dataset.addField(QStringLiteral("VTOTAL"), Tipo::Float);
    // Incremented before use, so the first row is 1. The unit cost is the total divided by the
    // quantity: 10.00 for 3 pieces shows 3.33 while the total stays 10.00. A quantity of 0 shows 0
    // instead of dividing by zero.
    int item = 0;
    // A quotation asks a supplier for prices: it shows what the items cost us, never our sale
    // price with its margin (a loose product's line holds that).
    for (const TItemListaGeral &i : Itens)
        Dataset.appendRow({++item, i.QtdeTotal, QString(i.Descricao + QLatin1Char(' ') + i.Codigo).trimmed(),
                           i.Fabricante, i.Sigla, i.QtdeTotal == 0 ? 0.0 : ArredondarPar(i.CustoTotal / i.QtdeTotal, 2),
                           i.CustoTotal});
}

void DefinirVariaveisCotacao(Report &Relatorio, const TRemetenteCotacao &Remetente)
{
    TFuncionario responsavel;
    // The employee is looked up by the person's ID, not by the employee record's own. Without a
    // responsible person the record stays blank and EMAIL is still set, with an empty text.
    if (Remetente.FuncionarioRespID > 0)
        responsavel.ObterDadosFK(QStringLiteral("pessoaID"), Remetente.FuncionarioRespID);
    DefinirVariaveisMontadora(Relatorio, ConfigSys());
    Relatorio.setVariable(QStringLiteral("N_COTACAO"),
                          CitarTextoLinhaUnica(NumeroOrcamentoExibicao(Remetente.OrcamentoN, Remetente.Revisao)));
    // The date is that of the export, not of the budget, so exporting an old budget again prints
    // today's date.
    Relatorio.setVariable(QStringLiteral("DATA_COTACAO"),
                          CitarTextoLinhaUnica(Hoje().toString(QStringLiteral("dd/MM/yyyy"))));
    Relatorio.setVariable(QStringLiteral("CONTATO_RESP"), CitarTextoLinhaUnica(Remetente.ContatoResp));
    // Without a corporate e-mail (the first user is registered without one) the employee's own
    // e-mail answers the quotation.
    QString email = responsavel.EmailCorporativo.trimmed();
    if (email.isEmpty() && Remetente.FuncionarioRespID > 0)
        email = TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), QStringLiteral("email"), QStringLiteral("ID"),
                                      QString::number(Remetente.FuncionarioRespID));
    Relatorio.setVariable(QStringLiteral("EMAIL"), CitarTextoLinhaUnica(email));
}

QVector<TLinhaCotacao> LinhasCotacao(const QVector<TItemListaGeral> &Itens, const QVector<bool> &Marcados)
{
    QVector<TLinhaCotacao> linhas;
    linhas.reserve(Itens.size());
    // Three rows with a single true tick give one ticked and two unticked rows; ticks beyond the
    // last row are ignored.
    for (int i = 0; i < Itens.size(); ++i)
        linhas.append({Itens[i], i < Marcados.size() && Marcados[i]});
    return linhas;
}

QVector<TLinhaCotacao> LinhasCotacao(const TOrcamentoDocumento &Documento, int IndiceOrdem)
{
    // Only the budget's ID and the order are passed on. As every row comes out unticked, a
    // Selecionados export of this list gives no file.
    return LinhasCotacao(TOrcamento::ItensListaGeral(Documento.Orcamento.ID, IndiceOrdem));
}

TRemetenteCotacao RemetenteCotacao(const TOrcamentoDocumento &Documento)
{
    const TOrcamento &o = Documento.Orcamento;
    // The responsible employee as the editor shows it, in upper case.
    return {o.OrcamentoN, o.Revisao, NomePessoa(o.FuncionarioRespOrcID).toUpper(), o.FuncionarioRespOrcID};
}
