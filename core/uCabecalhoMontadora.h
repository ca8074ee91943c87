#pragma once

#include <QString>
#include <QStringList>

class TMontadoraQD;
class TTelefoneMontadora;

// The report header made from the company data ("Auto Completar" of the settings dialog).
struct TCabecalhoMontadora
{
    QString Nome; // the trade name, or the company name when it has none
    QStringList Linhas; // address, district and city, postal code, e-mail, phone
};

// The address parts the header prints.
struct TEnderecoCabecalho
{
    QString Logradouro; // street type and street
    QString Bairro;
    QString Cidade;
    QString Estado; // "name - UF"
    QString CEP;
};

// The header of that company, address and first phone (a phone whose ID is 0: none).
TCabecalhoMontadora MontarCabecalhoMontadora(const TMontadoraQD &empresa, const TEnderecoCabecalho &endereco,
                                             const TTelefoneMontadora &telefone);
// The header of the stored company (an empty record when there is none), its address and its
// first phone. Engine errors reach the caller.
TCabecalhoMontadora CabecalhoMontadoraGravada();
