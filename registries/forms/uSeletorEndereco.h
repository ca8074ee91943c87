#pragma once

#include <QString>

class QWidget;

// The address the user chose in the address picker.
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
bool EscolherEndereco(QWidget *pai, TEnderecoEscolhido &endereco);
