#pragma once

#include "registries/forms/frmCadAuxiliar.h"

// A lookup table of one text per row (professions, phone types, categories, countries,
// operators, nationalities, payment conditions, cities): the text is the main editor and grid
// column 2, duplicates are looked for in the grid, and a row is named by its text on delete.
// The table form sets the members below in its constructor.
class TFormCadTextoSimples : public TFormCadAuxiliar
{
    Q_OBJECT
public:
    explicit TFormCadTextoSimples(QWidget *parent = nullptr);

protected:
    QString PropriedadeTexto; // the entity's text property ("NomeProfissao")
    QString ColunaTexto; // its column ("nomeProfissao")
    QString NomeItem; // the noun of "Digite o item #1."
    int Imagem = 0; // the table's picture in ImgLista24

    // The rows to show, in order; SELECT * of the table unless the form has a parent key.
    virtual TClausulaSQL ConsultaRegistros() const = 0;

    void FormCreate() override;
    void PreencherEntidade(TKVORM &entidade) const override;
    void CarregarRegistros() override;
    bool ValidacaoCampos() override;
    void Edicao() override;
    void Cancelado() override;
};
