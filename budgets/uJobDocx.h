#pragma once

#include "budgets/uConfigJSON.h"

class TConfigSys;
class TOrcamentoDocumento;
struct TTextosRelatorioOrcamento;

// The DOCX job of a budget, from its document (with or without its editor) and the settings.
TConfigJSON MontarJobDocx(const TOrcamentoDocumento &Documento, const TTextosRelatorioOrcamento &Textos,
                          const TConfigSys &Config);
// "2302-15", or "2302-15_RV_2" for revision 2: the name of the job's result, without extension.
QString NomeArquivoDocx(const QString &OrcamentoN, int Revisao);
// The client's number as the job carries it: a company's after a blank, a person's after "CPF: ".
QString CNPJCPFDocx(const QString &Guardado);
// The discount percent as shortest decimal text with a comma: "5%", "2,5%".
QString PorcentagemDocx(double Porcentagem);
