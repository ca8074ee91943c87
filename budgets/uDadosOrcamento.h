#pragma once

// The names and details a budget's keys stand for, read from the database: what the editor shows
// beside its combos and what the report and the quotation lists print, with or without the editor.

#include <QString>

class TOrcamentoDocumento;
struct TTextosRelatorioOrcamento;

// The contact a budget names: an additional contact (its guid, 36 characters) or the client itself
// (its ID), with the first phone of the person in the second case.
struct TInfoContato
{
    QString Nome;
    QString Email;
    QString DD;
    QString Telefone;
    QString TipoTelefone;
    QString Operadora;
};
TInfoContato LerInfoContato(const QString &Valor);

// The person's name; empty for an ID that names no person.
QString NomePessoa(int ID);
// The client's CPF (individual) or CNPJ (legal entity) as stored; Juridica tells which.
QString ObterCPFCNPJ(int ClienteID, bool *Juridica = nullptr);

// The report's texts for the budget's keys: client, its document, contact, delivery, payment,
// responsible employee and seller.
TTextosRelatorioOrcamento TextosRelatorioOrcamento(const TOrcamentoDocumento &Documento);
