#pragma once

// A budget as the budget editor hands it to the report, for tests and the benchmark.

#include <QString>

class Report;
class TdtmPrincipal;
class TOrcamentoDocumento;
struct TTextosRelatorioOrcamento;

// A small logo drawn on the spot (no picture files in the repository for tests); answers its file.
QString CriarLogoExemplo(const QString &pasta);

// The example budget as a budget object, with the texts the editor shows for its keys.
TOrcamentoDocumento DocumentoOrcamentoExemplo(int linhasExtras = 0);
TTextosRelatorioOrcamento TextosOrcamentoExemplo();

// The example budget in the report's datasets, as the budget editor fills them; linhasExtras
// generated lines after the fixture's five.
void PreencherOrcamentoExemplo(TdtmPrincipal &dtm, int linhasExtras = 0);

// The budget variables as the budget editor sets them (texts quoted as report expressions).
void DefinirVariaveisOrcamento(Report &r, const QString &logo, bool capa = false, const QString &carta = {});
