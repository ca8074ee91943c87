#pragma once

#include "budgets/uTiposOrcamento.h"

#include <QString>
#include <QVector>

class Report;
class ReportDataset;
class TOrcamentoDocumento;

// The quotation lists sent to manufacturers and suppliers, made from the budget's general list.
enum class TExportacaoCotacao {
    Tudo, // every row in one file
    PorFabricante, // one file per manufacturer
    PorFornecedor, // one file per supplier
    Selecionados, // the ticked rows, in a file the user names
};

// A general-list row as the export reads it: the product row and its tick (NxColSel).
struct TLinhaCotacao
{
    TItemListaGeral Item;
    bool Selecionado = false;
};

// The rows of a general list as the export reads them; Marcados holds the ticks by position (none
// when shorter).
QVector<TLinhaCotacao> LinhasCotacao(const QVector<TItemListaGeral> &Itens, const QVector<bool> &Marcados = {});
// The general list of the document's budget in that order (TOrcamento::ItensListaGeral), none
// ticked: the export without any window.
QVector<TLinhaCotacao> LinhasCotacao(const TOrcamentoDocumento &Documento, int IndiceOrdem = 1);

struct TOpcoesCotacao
{
    bool SemValores = false; // "Exportar apenas itens sem valores": only rows priced 0 (not the ticked rows)
    bool ColunaValores = false; // "Incluir Coluna de Valores": the template with prices
};

// Who asks and for which budget: the number, the revision and the sender printed on every list.
struct TRemetenteCotacao
{
    QString OrcamentoN;
    int Revisao = 0;
    QString ContatoResp; // the responsible employee as the editor shows it
    int FuncionarioRespID = 0; // tb_Pessoa ID of the budget's responsible employee
};

// The sender of the document's lists: its number, revision and responsible employee.
TRemetenteCotacao RemetenteCotacao(const TOrcamentoDocumento &Documento);

// One file of an export: its name (empty for the ticked rows, named by the user) and its rows.
struct TArquivoCotacao
{
    QString NomeArquivo;
    QVector<TItemListaGeral> Itens;
};

// The files an export writes, in order, each with its rows in list order. Per manufacturer or
// supplier the groups go by identifier compared as text ("12" before "7"); a group left without
// rows by the price filter gives no file. Empty when there is nothing to export.
QVector<TArquivoCotacao> ArquivosCotacao(const QVector<TLinhaCotacao> &Linhas, TExportacaoCotacao Exportacao,
                                         const TOpcoesCotacao &Opcoes, const QString &OrcamentoN, int Revisao);

// "COTACAO_" + prefix + number [+ "_RV_" + revision] + ".pdf".
QString NomeArquivoCotacao(const QString &OrcamentoN, int Revisao, const QString &Prefixo = QString());
// "FAB_12_Siemens_" (or "FORN_"); "FAB_AVULSO_" for the identifier 0. The name is made safe.
QString PrefixoCotacao(TExportacaoCotacao Exportacao, int Identificador, const QString &Nome);
// A name fit for a file name inside the quotation folder: path separators, "..", control
// characters and characters Windows refuses become "_".
QString TrechoNomeArquivo(const QString &Texto);
// DiretorioOrcPDF + number + "/cotacao/".
QString PastaCotacao(const QString &OrcamentoN);
// The template: "cotacao_preco.tvx" with the price column, "cotacao.tvx" without.
QString TemplateCotacao(const TOpcoesCotacao &Opcoes);

// Defines the quotation dataset's fields and fills it with the rows numbered from 1; quantities
// keep their fractions (1,60 m of busbar is asked for as 1,60).
void PreencherDatasetCotacao(ReportDataset &Dataset, const QVector<TItemListaGeral> &Itens);
// The variables of the quotation templates. The e-mail is the responsible employee's corporate
// e-mail, or the employee's own when there is none, read from the database (its errors reach the
// caller).
void DefinirVariaveisCotacao(Report &Relatorio, const TRemetenteCotacao &Remetente);
