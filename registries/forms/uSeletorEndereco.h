#pragma once

#include <QString>

class QWidget;

// The address the user chose in the address picker: what "TFormCEP" gives back (its result
// keys ENDERECO_ID, ENDERECO_CEP, ENDERECO_BAIRRO, ENDERECO_PAIS, ENDERECO_COMPLETO,
// ENDERECO_ESTADO and ENDERECO_CIDADE). The picker is registered with this struct.
struct TEnderecoEscolhido
{
    int ID = -1; // tb_Endereco
    QString CEP;
    QString Bairro;
    QString Pais;
    QString Completo; // street type and street
    QString Estado; // state name " - " sigla
    QString Cidade;
};

// Opens the address picker ("TFormCEP", reached by its registered name) modally; true with the
// address chosen, false when the user cancelled. Without the picker the user is told so.
// The one place that opens the picker: it changes here alone when the picker's own API is used.
bool EscolherEndereco(QWidget *pai, TEnderecoEscolhido &endereco);
