#pragma once

// The budget report: its three datasets and its variables, filled from the budget object the
// editor holds (with its unsaved edits), and the budget PDF's place.

#include <QString>
#include <functional>

class Report;
class ReportDataset;
class TConfigSys;
class TOrcamentoDocumento;

// What the printed budget shows beside the document's own fields: the names the editor shows for
// the budget's keys. An empty text leaves its condition record out where the key may be unset.
struct TTextosRelatorioOrcamento
{
    QString Cliente;
    QString CPFCNPJ; // as stored: formatted on the way
    QString Contato;
    QString DD;
    QString Telefone;
    QString Email;
    QString PrazoEntrega;
    QString CondicaoPagamento;
    QString Responsavel;
    QString Vendedor;
};

// The three datasets of the budget templates, emptied and defined again.
void DefinirCamposRelatorioOrcamento(ReportDataset &Orcamento, ReportDataset &Itens, ReportDataset &Condicoes);

// Defines and fills the datasets: the budget's one record, one record per line in the document's
// order (numbered from 1) and the commercial conditions in their order. Complemento is the
// complement text with its markers already replaced.
void PreencherRelatorioOrcamento(const TOrcamentoDocumento &Documento, const TTextosRelatorioOrcamento &Textos,
                                 const QString &Complemento, ReportDataset &Orcamento, ReportDataset &Itens,
                                 ReportDataset &Condicoes);

// Every "<grupo_itens>" and "<lista_geral>" replaced by the texts given; each text is asked for
// once, and only when its marker is there.
QString SubstituirMarcadoresComplemento(const QString &Texto, const std::function<QString()> &GruposItens,
                                        const std::function<QString()> &ListaGeral);

// The board lines' item texts in the document's order, one after the other ("<grupo_itens>").
QString TextoGruposItens(const TOrcamentoDocumento &Documento);

// The whole preparation of the budget report from the document, with or without its editor: the
// datasets of the data module filled (the complement's markers replaced), the configured template
// loaded and the variables set (cover letter and cover as the document asks). False when the
// template could not be loaded (the user was told).
bool PrepararRelatorioOrcamento(const TOrcamentoDocumento &Documento);

// The report's variables from the settings (texts quoted as report expressions).
void DefinirVariaveisRelatorioOrcamento(Report &Relatorio, bool IncluirCarta, bool IncluirCapa,
                                        const TConfigSys &Config);

// The budget PDF: n + ".pdf" for revision 0, else n + "_RV_" + r + ".pdf"; the number made safe
// as the quotation files make it (TrechoNomeArquivo), so no number names a file elsewhere.
QString NomeArquivoPDFOrcamento(const QString &OrcamentoN, int Revisao);
// The budget's sub-folder of the budget-PDF folder: its number made safe in the same way.
QString PastaPDFOrcamento(const QString &OrcamentoN);
