#pragma once

class Report;
class TConfigSys;

// The company's header every report prints (budgets, quotations, phone book, statement, labels):
// IMG_LOGO, NOME_MONTADORA, INFO_MONTADORA from the settings given; texts quoted as report
// variables are.
void DefinirVariaveisMontadora(Report &Relatorio, const TConfigSys &Config);
