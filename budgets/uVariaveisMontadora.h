#pragma once

class Report;

// The company's data every report of budgets prints (IMG_LOGO, NOME_MONTADORA, INFO_MONTADORA),
// from the settings as last loaded; texts quoted as report variables are.
void DefinirVariaveisMontadora(Report &Relatorio);
